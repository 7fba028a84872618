// Option groups: the looks set before the build.
#include "options/radiogru_interno.h"

#include "support/check.h"
#include "support/text.h"

using namespace vk::radiogru;

// Stores the choices about how an option group looks and behaves in fields of radiogru_t, which
// the builders read when they lay the panel out. Each setter, directly or through the one it
// forwards to, first passes the group through valido and leaves it untouched when that fails. Some
// setters only switch a flag on, others overwrite the field on every call, and a few accept a
// value once and report a second one. Cells already laid out are not rearranged by a later call,
// so the setters come first.
VK_MODULO("radiogru (VORMIKA.DLL)")

#define RADIOGRU_SETTER(grupo)                                                                                         \
    if (!valido(grupo, __LINE__))                                                                                      \
    return

void radiogru_set_aceptar_solo_capa_visible(radiogru_t* grupo, qzbool aceptar_solo_capa_visible)
{
    RADIOGRU_SETTER(grupo);
    // Comparing with CIERTO stores a plain bool, so a value that is neither CIERTO nor FALSO
    // counts as false. The other qzbool setters do the same.
    grupo->aceptar_solo_capa_visible = aceptar_solo_capa_visible == CIERTO;
}

void radiogru_set_alineacion_botones_imagenes(radiogru_t* grupo, uint32_t alineacion_a, uint32_t alineacion_b)
{
    RADIOGRU_SETTER(grupo);
    // The two alignments are applied one after the other, index 0 first, to the panel of the
    // picture buttons and again to its wrapper.
    grupo->alineacion_botones_imagenes[0] = alineacion_a;
    grupo->alineacion_botones_imagenes[1] = alineacion_b;
}

void radiogru_set_alineacion_panel_imagen_asociada(radiogru_t* grupo, uint32_t alineacion)
{
    RADIOGRU_SETTER(grupo);
    grupo->alineacion_panel_imagen_asociada = alineacion;
}

void radiogru_set_alineacion_radios(radiogru_t* grupo, uint32_t alineacion)
{
    RADIOGRU_SETTER(grupo);
    // Stored without a range check. alinea_radios clamps a larger value to the last alignment when
    // it picks the horizontal one, but its test for vertical centring compares the value as given.
    grupo->alineacion_radios = alineacion;
}

void radiogru_set_ancho_max_texto(radiogru_t* grupo, uint32_t caracteres)
{
    RADIOGRU_SETTER(grupo);
    // The width can be set once, because ninguno marks it as unset. A second call is reported and
    // the first width stays.
    REQUIRE_TEXT_OR(grupo->atributo_ancho_maximo_caracteres_texto_radio == ninguno,
                    "radio_grupo->atributo_ancho_maximo_caracteres_texto_radio == ULONG_MAX", );
    grupo->atributo_ancho_maximo_caracteres_texto_radio = caracteres;
}

void radiogru_set_ancho_maximo_pixels_popup(radiogru_t* grupo, uint16_t pixeles)
{
    RADIOGRU_SETTER(grupo);
    grupo->ancho_maximo_pixels_popup = pixeles;
}

void radiogru_set_ancho_minimo_pixels_popup(radiogru_t* grupo, uint16_t pixeles)
{
    RADIOGRU_SETTER(grupo);
    grupo->ancho_minimo_pixels_popup = pixeles;
}

void radiogru_set_atributo_permitir_finalizar_con_seleccion_incorrecta(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    grupo->atributo_permitir_finalizar_con_seleccion_incorrecta = true;
}

void radiogru_set_color_fondo_panel_imagen_asociada(radiogru_t* grupo, uint32_t rgb)
{
    RADIOGRU_SETTER(grupo);
    grupo->color_fondo_panel_imagen_asociada = rgb;
}

void radiogru_set_con_borde_en_panel_imagen_asociada(radiogru_t* grupo, qzbool con_borde, qzbool con_margen_doble)
{
    RADIOGRU_SETTER(grupo);
    // Both flags are replaced on each call, so a caller that changes one must pass the other
    // again.
    grupo->con_borde_en_panel_imagen_asociada = con_borde == CIERTO;
    grupo->con_margen_doble_panel_imagen_asociada = con_margen_doble == CIERTO;
}

void radiogru_set_con_botones_juntos(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    grupo->con_botones_juntos = true;
}

void radiogru_set_con_celdas_mismo_tamano_boton_imagen(radiogru_t* grupo, qzbool mismo_tamano)
{
    RADIOGRU_SETTER(grupo);
    // Has an effect only together with con_texto_en_boton_imagen, and only when the group makes
    // its own grid.
    grupo->con_celdas_mismo_tamano_boton_imagen = mismo_tamano == CIERTO;
}

void radiogru_set_con_cuadro_tooltip(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    // The box is built only if at least one option has a tooltip or a text to show in it.
    grupo->con_cuadro_tooltip = true;
}

void radiogru_set_con_linea_separadora_entre_cada_radio(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    // Also reserves a prefix column before each column of radios, even the first, where no
    // separator is drawn.
    grupo->con_linea_separadora_entre_cada_radio = true;
}

void radiogru_set_con_marco_panel_botones(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    grupo->con_marco_panel_botones = true;
}

void radiogru_set_con_margen_extra_boton_imagen(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    grupo->con_margen_extra_boton_imagen = true;
}

void radiogru_set_con_margen_izquierdo_panel_capas(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    // Adds to the left margin already stored, so two calls widen it twice, and a later
    // radiogru_set_margenes_panel_capas discards the addition. The sum is computed as int, hence
    // the cast back to 16 bits.
    grupo->margenes_panel_capas[2] = static_cast<uint16_t>(grupo->margenes_panel_capas[2] + incremento_margen_capas);
}

void radiogru_set_con_vormika_asociados_debajo_de_cada_boton(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    // Works with one option per row and without a shared container; calcula_celdas reports other
    // combinations.
    grupo->atributo_con_vormika_asociados_debajo_de_cada_boton = true;
}

void radiogru_set_con_scroll_vertical_vormika_asociados(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    // Copied into the container's record when the build starts, and used only for a container of
    // layers.
    grupo->con_scroll_vertical_vormika_asociados = true;
}

void radiogru_set_con_texto_en_boton_imagen(radiogru_t* grupo, qzbool con_texto)
{
    RADIOGRU_SETTER(grupo);
    grupo->con_texto_en_boton_imagen = con_texto == CIERTO;
}

void radiogru_set_contenedor_radios_panel_grid(radiogru_t* grupo, Panel_t* panel_grid)
{
    RADIOGRU_SETTER(grupo);
    auto& c = grupo->contenedor_panel_radios;
    // The container can be chosen once, and choosing a grid also rules out a table. The null check
    // comes before both writes, so the type never says grid without a panel to go with it.
    REQUIRE_TEXT_OR(
        c.tipo_contenedor_panel_radios == contenedor_radios::creado_por_radiogru,
        "radio_grupo->contenedor_panel_radios.tipo_contenedor_panel_radios == i_PANEL_CREADO_POR_RADIOGRU", );
    REQUIRE_NOT_NULL(panel_grid);
    c.tipo_contenedor_panel_radios = contenedor_radios::grid_usuario;
    c.panel_grid_usuario = panel_grid;
}

void radiogru_set_contenedor_radios_panel_tabla(radiogru_t* grupo, Panel_t* panel_tabla)
{
    RADIOGRU_SETTER(grupo);
    auto& c = grupo->contenedor_panel_radios;
    REQUIRE_TEXT_OR(
        c.tipo_contenedor_panel_radios == contenedor_radios::creado_por_radiogru,
        "radio_grupo->contenedor_panel_radios.tipo_contenedor_panel_radios == i_PANEL_CREADO_POR_RADIOGRU", );
    REQUIRE_NOT_NULL(panel_tabla);
    c.tipo_contenedor_panel_radios = contenedor_radios::tabla_usuario;
    c.panel_tabla_usuario = panel_tabla;
}

void radiogru_set_disponer_botones_en_horizontal_en_lugar_de_vertical(radiogru_t* grupo)
{
    RADIOGRU_SETTER(grupo);
    grupo->disponer_botones_en_horizontal = true;
}

void radiogru_set_margenes_panel_capas(radiogru_t* grupo, uint16_t arriba, uint16_t abajo, uint16_t izquierda,
                                       uint16_t derecha)
{
    RADIOGRU_SETTER(grupo);
    // The order top, bottom, left, right is fixed: readers take indexes 2 and 3 as the horizontal
    // margins and 0 and 1 as the vertical ones.
    const uint16_t m[4] = {arriba, abajo, izquierda, derecha};
    std::copy(std::begin(m), std::end(m), grupo->margenes_panel_capas);
}

void radiogru_set_margenes_panel_radios(radiogru_t* grupo, uint16_t arriba, uint16_t abajo, uint16_t izquierda,
                                        uint16_t derecha)
{
    RADIOGRU_SETTER(grupo);
    const uint16_t m[4] = {arriba, abajo, izquierda, derecha};
    std::copy(std::begin(m), std::end(m), grupo->margenes_panel_radios);
}

void radiogru_set_num_columnas_radios(radiogru_t* grupo, uint32_t num_columnas)
{
    RADIOGRU_SETTER(grupo);
    // Zero and ninguno both mean no fixed number of columns; filas_automaticas then gives each
    // option its own row.
    grupo->num_columnas_radios = num_columnas;
}

void radiogru_set_num_lineas_visibles_popup(radiogru_t* grupo, uint32_t num_lineas)
{
    RADIOGRU_SETTER(grupo);
    grupo->num_lineas_visibles_popup = num_lineas;
}

void radiogru_set_puede_tener_foco_popup(radiogru_t* grupo, qzbool puede_tener_foco)
{
    RADIOGRU_SETTER(grupo);
    grupo->puede_tener_foco_popup = puede_tener_foco == CIERTO;
}

void radiogru_set_tipo_visibilidad_vormika_asociados(radiogru_t* grupo, uint32_t tipo_visibilidad)
{
    RADIOGRU_SETTER(grupo);
    // ocultar_y_redimensionar must stay the highest constant for this range test to hold. A
    // rejected value leaves the previous one in place.
    if (tipo_visibilidad > visibilidad::ocultar_y_redimensionar) {
        REPORT_UNHANDLED();
        return;
    }
    grupo->tipo_visibilidad_vormika_asociados = tipo_visibilidad;
}

void radiogru_set_titulo_u(radiogru_t* grupo, const WCHAR* titulo, uint32_t tipo_titulo)
{
    RADIOGRU_SETTER(grupo);
    // The title can be set once; a second one is reported and the first is kept.
    REQUIRE_TEXT_OR(!grupo->titulo_radiogrupo_opcional, "radio_grupo->titulo_radiogrupo_opcional == NULL", );
    // Checked before anything is stored, so a call with a bad type leaves the title free to be set
    // by a later one.
    if (tipo_titulo > titulo::grupo_indentado) {
        REPORT_UNHANDLED();
        return;
    }
    grupo->titulo_radiogrupo_opcional = copia(titulo);
    grupo->tipo_titulo = tipo_titulo;
}

void radiogru_set_titulo(radiogru_t* grupo, const char* titulo, uint32_t tipo_titulo)
{
    // The temporary wide text lives only until this call returns, so radiogru_set_titulo_u must
    // keep a copy and not the pointer.
    radiogru_set_titulo_u(grupo, vk::Wide{titulo}, tipo_titulo);
}

void radiogru_set_tooltip_popup(radiogru_t* grupo, const WCHAR* tooltip)
{
    RADIOGRU_SETTER(grupo);
    // Shown on the drop-down while no option is selected or the selected one has no tooltip of its
    // own.
    grupo->tooltip_popup = copia(tooltip);
}
