// Option group panels: each export is one row over the two builders.
#include "options/radiogru_interno.h"

#include "images/imagbot_interno.h"
#include "support/check.h"
#include "support/text.h"

using namespace vk::radiogru;

VK_MODULO("radiogru (VORMIKA.DLL)")

namespace {

/// Rows of a group laid out as asked: R is the automatic count.
uint32_t filas_r(radiogru_t* grupo)
{
    return grupo != nullptr ? filas_automaticas(grupo) : 1;
}

/// Rows of the options in `columnas` columns. No columns is reported and
/// gives the automatic rows, so that the group is built and not lost.
uint32_t filas_de_columnas(radiogru_t* grupo, uint32_t columnas)
{
    if (grupo == nullptr)
        return 1;
    REQUIRE_TEXT_OR(columnas != 0, "num_columnas > 0", filas_r(grupo));
    return std::max<uint32_t>(1, radiogru_num_filas_a_partir_de_num_columnas(grupo, columnas));
}

/// Columns of a row-by-row grid; none is reported and gives one row of all
/// the options.
uint32_t columnas_fijas(uint32_t columnas)
{
    REPORT_TEXT_UNLESS(columnas != 0, "num_columnas > 0");
    return columnas;
}

/// Sets the title first. A group that has one already keeps it (the setter
/// reports the second) and is built all the same, so that it is not lost.
bool con_titulo(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo)
{
    if (!valido(grupo, __LINE__))
        return false;
    radiogru_set_titulo_u(grupo, titulo, tipo);
    return true;
}

Panel_t* imagenes(radiogru_t* grupo, uint32_t filas, uint32_t aspecto, Panel_t** capas)
{
    if (!valido(grupo, __LINE__))
        return nullptr;
    grupo->tipo_aspecto_boton_imagen = aspecto;
    return radiogru_panel_generico(
        grupo, {.presentacion = presentacion::botones_imagen, .num_filas = filas, .panel_capas = capas});
}

Panel_t* boton_seleccion(radiogru_t* grupo, const WCHAR* titulo, uint32_t columnas, Panel_t** capas, bool tamano)
{
    return radiogru_panel_generico(grupo, {.presentacion = presentacion::boton_seleccion_imagen,
                                           .num_filas = filas_r(grupo),
                                           .panel_capas = capas,
                                           .titulo_dialogo = titulo,
                                           .columnas_dialogo = columnas,
                                           .con_tamano_iconos = tamano});
}

Panel_t* con_capas(radiogru_t* grupo, uint32_t presentacion, uint32_t filas, uint32_t tipo, uint32_t linea,
                   uint32_t posicion)
{
    return radiogru_crea_panel_con_capas(grupo, {.presentacion = presentacion,
                                                 .num_filas = filas,
                                                 .contenedor = tipo,
                                                 .tipo_linea = linea,
                                                 .posicion = posicion});
}

} // namespace

// Builder A.

Panel_t* radiogru_panel_vertical(radiogru_t* grupo)
{
    return radiogru_panel_generico(grupo, {.num_filas = filas_r(grupo)});
}

Panel_t* radiogru_panel_vertical_con_capas(radiogru_t* grupo, Panel_t** panel_capas)
{
    return radiogru_panel_generico(
        grupo, {.num_filas = filas_r(grupo), .panel_capas = panel_capas, .exige_panel_capas = true});
}

Panel_t* radiogru_panel_vertical_con_titulo_u(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo)
{
    return con_titulo(grupo, titulo, tipo_titulo) ? radiogru_panel_vertical(grupo) : nullptr;
}

Panel_t* radiogru_panel_vertical_con_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo)
{
    return radiogru_panel_vertical_con_titulo_u(grupo, vk::Wide{titulo}, tipo_titulo);
}

Panel_t* radiogru_panel_vertical_con_capas_y_titulo_u(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo,
                                                      Panel_t** panel_capas)
{
    return con_titulo(grupo, titulo, tipo_titulo) ? radiogru_panel_vertical_con_capas(grupo, panel_capas) : nullptr;
}

Panel_t* radiogru_panel_vertical_con_capas_y_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo,
                                                    Panel_t** panel_capas)
{
    return radiogru_panel_vertical_con_capas_y_titulo_u(grupo, vk::Wide{titulo}, tipo_titulo, panel_capas);
}

Panel_t* radiogru_panel_vertical_gruvormika(radiogru_t* grupo)
{
    return radiogru_panel_generico(grupo, {.presentacion = presentacion::lista_grupanel, .num_filas = filas_r(grupo)});
}

Panel_t* radiogru_panel_horizontal(radiogru_t* grupo)
{
    return radiogru_panel_generico(grupo, {.num_filas = 1});
}

Panel_t* radiogru_panel_horizontal_con_capas(radiogru_t* grupo, Panel_t** panel_capas)
{
    return radiogru_panel_generico(grupo, {.num_filas = 1, .panel_capas = panel_capas, .exige_panel_capas = true});
}

Panel_t* radiogru_panel_horizontal_con_titulo_u(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo)
{
    return con_titulo(grupo, titulo, tipo_titulo) ? radiogru_panel_horizontal(grupo) : nullptr;
}

Panel_t* radiogru_panel_horizontal_con_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo)
{
    return radiogru_panel_horizontal_con_titulo_u(grupo, vk::Wide{titulo}, tipo_titulo);
}

Panel_t* radiogru_panel_horizontal_con_capas_y_titulo_u(radiogru_t* grupo, const WCHAR* titulo, Panel_t** panel_capas)
{
    return con_titulo(grupo, titulo, titulo::texto) ? radiogru_panel_horizontal_con_capas(grupo, panel_capas) : nullptr;
}

Panel_t* radiogru_panel_horizontal_con_capas_y_titulo(radiogru_t* grupo, const char* titulo, Panel_t** panel_capas)
{
    return radiogru_panel_horizontal_con_capas_y_titulo_u(grupo, vk::Wide{titulo}, panel_capas);
}

Panel_t* radiogru_panel_grid_horizontal(radiogru_t* grupo, uint32_t num_columnas)
{
    return radiogru_panel_generico(grupo, {.num_filas = 1, .columnas_fijas = columnas_fijas(num_columnas)});
}

Panel_t* radiogru_panel_grid_horizontal_con_capas(radiogru_t* grupo, uint32_t num_columnas, Panel_t** panel_capas)
{
    return radiogru_panel_generico(
        grupo, {.num_filas = 1, .panel_capas = panel_capas, .columnas_fijas = columnas_fijas(num_columnas)});
}

Panel_t* radiogru_panel_columnas_con_capas(radiogru_t* grupo, uint32_t num_columnas, Panel_t** panel_capas)
{
    return radiogru_panel_generico(
        grupo,
        {.num_filas = filas_de_columnas(grupo, num_columnas), .panel_capas = panel_capas, .exige_panel_capas = true});
}

Panel_t* radiogru_panel_popup(radiogru_t* grupo)
{
    return radiogru_panel_generico(grupo, {.presentacion = presentacion::desplegable});
}

Panel_t* radiogru_panel_popup_con_capas(radiogru_t* grupo, Panel_t** panel_capas)
{
    return radiogru_panel_generico(grupo, {.presentacion = presentacion::desplegable, .panel_capas = panel_capas});
}

Panel_t* radiogru_panel_popup_con_titulo_u(radiogru_t* grupo, const WCHAR* titulo)
{
    return con_titulo(grupo, titulo, titulo::texto) ? radiogru_panel_popup(grupo) : nullptr;
}

Panel_t* radiogru_panel_popup_con_titulo(radiogru_t* grupo, const char* titulo)
{
    return radiogru_panel_popup_con_titulo_u(grupo, vk::Wide{titulo});
}

Panel_t* radiogru_panel_boton_seleccion_imagen_con_capas_u(radiogru_t* grupo, const WCHAR* titulo_dialogo,
                                                           uint32_t num_columnas, Panel_t** panel_capas)
{
    return boton_seleccion(grupo, titulo_dialogo, num_columnas, panel_capas, true);
}

Panel_t* radiogru_panel_boton_seleccion_imagen_sin_tamanyo_dado_con_capas_u(radiogru_t* grupo,
                                                                            const WCHAR* titulo_dialogo,
                                                                            uint32_t num_columnas,
                                                                            Panel_t** panel_capas)
{
    return boton_seleccion(grupo, titulo_dialogo, num_columnas, panel_capas, false);
}

Panel_t* radiogru_panel_imagenes_aspecto_ex(radiogru_t* grupo, uint32_t num_filas, uint32_t aspecto,
                                            Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, aspecto, panel_capas);
}

Panel_t* radiogru_panel_imagenes_aspecto_foto_con_capas(radiogru_t* grupo, uint32_t num_filas, Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::foto, panel_capas);
}

Panel_t* radiogru_panel_imagenes_aspecto_foto_con_sombra_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                                   Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::foto_con_sombra, panel_capas);
}

Panel_t* radiogru_panel_imagenes_aspecto_foto_gris_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                             Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::foto_gris, panel_capas);
}

Panel_t* radiogru_panel_imagenes_aspecto_boton_xp_con_capas(radiogru_t* grupo, uint32_t num_filas,
                                                            Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::boton_xp, panel_capas);
}

Panel_t* radiogru_panel_imagenes_aspecto_boton_con_capas(radiogru_t* grupo, uint32_t num_filas, Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::boton, panel_capas);
}

Panel_t* radiogru_panel_imagenes_aspecto_boton_seleccionado_en_fondo_blanco_con_capas(radiogru_t* grupo,
                                                                                      uint32_t num_filas,
                                                                                      Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::boton_seleccionado_en_fondo_blanco, panel_capas);
}

Panel_t* radiogru_panel_aspecto_seleccion_texto_con_capas(radiogru_t* grupo, uint32_t num_filas, Panel_t** panel_capas)
{
    return imagenes(grupo, num_filas, imagbot_aspecto::seleccion_texto, panel_capas);
}

// Builder B.

Panel_t* radiogru_panel_grid(radiogru_t* grupo, uint32_t num_filas)
{
    return con_capas(grupo, presentacion::radios, num_filas, contenedor::capas, linea::simple, posicion::abajo);
}

Panel_t* radiogru_panel_grid_con_capas_derecha_en_borde(radiogru_t* grupo, uint32_t num_filas)
{
    return con_capas(grupo, presentacion::radios, num_filas, contenedor::capas, linea::simple,
                     posicion::derecha_en_bordes);
}

Panel_t* radiogru_panel_columnas_con_capas_abajo(radiogru_t* grupo, uint32_t num_columnas)
{
    return con_capas(grupo, presentacion::radios, filas_de_columnas(grupo, num_columnas), contenedor::capas,
                     linea::simple, posicion::abajo);
}

Panel_t* radiogru_panel_horizontal_con_filas_con_panel_capas_abajo_sin_linea_separacion(radiogru_t* grupo,
                                                                                        uint32_t num_filas)
{
    return con_capas(grupo, presentacion::radios, num_filas, contenedor::capas, linea::sin_linea, posicion::abajo);
}

Panel_t* radiogru_panel_horizontal_con_panel_capas_abajo(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, 1, contenedor::capas, linea::con_linea, posicion::abajo);
}

Panel_t* radiogru_panel_horizontal_con_panel_capas_abajo_en_bordes(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, 1, contenedor::capas, linea::con_linea, posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_horizontal_con_panel_capas_abajo_sin_linea_separacion(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, 1, contenedor::capas, linea::sin_linea, posicion::abajo);
}

Panel_t* radiogru_panel_horizontal_con_panel_capas_derecha(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, 1, contenedor::capas, linea::sin_linea, posicion::derecha);
}

Panel_t* radiogru_panel_horizontal_con_panel_capas_sin_linea_separacion_abajo_en_bordes(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, 1, contenedor::capas, linea::sin_linea, posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_horizontal_con_solapas(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo)
{
    if (!con_titulo(grupo, titulo, tipo_titulo))
        return nullptr;
    return con_capas(grupo, presentacion::radios, 1, contenedor::solapas, linea::sin_linea, posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_horizontal_con_solapas_botones(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo)
{
    if (!con_titulo(grupo, vk::Wide{titulo}, tipo_titulo))
        return nullptr;
    return con_capas(grupo, presentacion::radios, 1, contenedor::botones, linea::sin_linea, posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_abajo(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, linea::simple, posicion::abajo);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_abajo_en_bordes(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, linea::simple,
                     posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_abajo_sin_linea_separacion(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, linea::sin_linea, posicion::abajo);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_derecha(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, linea::simple, posicion::derecha);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_derecha_en_bordes(radiogru_t* grupo, uint32_t tipo_linea_separacion)
{
    // A line type out of range is reported and the group built without a
    // line, so that it is not lost with the caller.
    if (tipo_linea_separacion > linea::sin_linea_b) {
        REPORT_UNHANDLED();
        tipo_linea_separacion = linea::sin_linea;
    }
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, tipo_linea_separacion,
                     posicion::derecha_en_bordes);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_derecha_sin_linea_separacion(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, linea::sin_linea,
                     posicion::derecha);
}

Panel_t* radiogru_panel_vertical_con_panel_capas_sin_linea_separacion_abajo_en_bordes(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::radios, filas_r(grupo), contenedor::capas, linea::sin_linea,
                     posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_popup_con_capas_abajo(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::desplegable, 1, contenedor::capas, linea::sin_linea, posicion::abajo);
}

Panel_t* radiogru_panel_popup_con_capas_abajo_en_bordes(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::desplegable, 1, contenedor::capas, linea::sin_linea,
                     posicion::abajo_en_bordes);
}

Panel_t* radiogru_panel_popup_con_capas_derecha(radiogru_t* grupo)
{
    return con_capas(grupo, presentacion::desplegable, 1, contenedor::capas, linea::sin_linea, posicion::derecha);
}
