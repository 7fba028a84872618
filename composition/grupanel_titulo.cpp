// Groups titled by a static text or by the caller's component.
#include "composition/grupanel_estilos.h"
#include "composition/grupanel_interno.h"
#include "support/check.h"
#include "support/text.h"

#include "vormika/grupanel.h"

#include "platform/velkit.h"

VK_MODULO("grupanel (VORMIKA.DLL)")

namespace {

using vk::grupanel::estilos;

/// The text-title family's options beside those of the group.
struct Titulo
{
    const WCHAR* titulo = nullptr;
    uint32_t ancho_maximo = 0;
    Imagen_t* icono = nullptr;
    Panel_t* panel = nullptr;
    grupanel_posicion_datos_t posicion_datos = grupanel_posicion::debajo;
    vk::grupanel::Derecha derecha{};
    qzbool* bloqueado = nullptr;
    const WCHAR* tooltip_bloqueo = nullptr;
    grupanel_modo_bloqueo_t modo_bloqueo = grupanel_bloqueo::solo_icono;
    qzbool desplegable = FALSO;
    const char* clave = nullptr;
    qzbool desplegado_por_defecto = CIERTO;
    grupanel_estilo_t estilo = 0;
};

Componente_t* texto_titulo(const WCHAR* titulo, grupanel_estilo_t estilo, uint32_t ancho_maximo)
{
    if (titulo == nullptr)
        return nullptr;
    Componente_t* texto =
        estilos[estilo].negrita ? sttext_creaNegrita_u(titulo) : sttext_crea_u(titulo, vk_justifica::izquierda);
    if (ancho_maximo != 0)
        sttext_establaceAnchoMaximo(sttext_getStText(texto), ancho_maximo);
    return texto;
}

Panel_t* crea_con_texto(Titulo t)
{
    // An out-of-range style is reported by the builder, which then frees
    // what it was handed; the title follows the plain style meanwhile.
    const grupanel_estilo_t estilo_texto = t.estilo < estilos.size() ? t.estilo : 0;
    t.derecha.titulo = t.titulo;
    return vk::grupanel::grupanel_crea({.icono = t.icono,
                                        .titulo = texto_titulo(t.titulo, estilo_texto, t.ancho_maximo),
                                        .alineacion_titulo = vk_alinea::izquierda,
                                        .derecha = vk::grupanel::crea_derecha(t.derecha),
                                        .panel = t.panel,
                                        .posicion_datos = t.posicion_datos,
                                        .bloqueado = t.bloqueado,
                                        .tooltip_bloqueo = t.tooltip_bloqueo,
                                        .modo_bloqueo = t.modo_bloqueo,
                                        .desplegable = t.desplegable,
                                        .clave = t.clave,
                                        .desplegado_por_defecto = t.desplegado_por_defecto,
                                        .estilo = t.estilo});
}

} // namespace

Panel_t* grupanel_panel_con_titulo_u(const WCHAR* titulo, Panel_t* panel, grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo, .panel = panel, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo(const char* titulo, Panel_t* panel, grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_u(vk::Wide{titulo}, panel, estilo);
}

Panel_t* grupanel_panel_con_titulo_ancho_maximo_u(const WCHAR* titulo, uint32_t ancho_maximo, Panel_t* panel,
                                                  grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo, .ancho_maximo = ancho_maximo, .panel = panel, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_ancho_maximo(const char* titulo, uint32_t ancho_maximo, Panel_t* panel,
                                                grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_ancho_maximo_u(vk::Wide{titulo}, ancho_maximo, panel, estilo);
}

Panel_t* grupanel_panel_con_titulo_e_icono_u(const WCHAR* titulo, Imagen_t* icono, Panel_t* panel,
                                             grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo, .icono = icono, .panel = panel, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_ex_u(const WCHAR* titulo, Imagen_t* icono, Panel_t* panel,
                                        grupanel_posicion_datos_t posicion_datos, grupanel_estilo_t estilo)
{
    return crea_con_texto(
        {.titulo = titulo, .icono = icono, .panel = panel, .posicion_datos = posicion_datos, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_con_ayuda_y_posicion_datos_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                                grupanel_posicion_datos_t posicion_datos,
                                                                grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo,
                           .panel = panel,
                           .posicion_datos = posicion_datos,
                           .derecha = {.texto_ayuda = ayuda},
                           .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_boton_texto_ayuda_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                         grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo, .panel = panel, .derecha = {.texto_ayuda = ayuda}, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_boton_texto_ayuda(const char* titulo, const char* ayuda, Panel_t* panel,
                                                       grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_y_boton_texto_ayuda_u(vk::Wide{titulo}, vk::Wide{ayuda}, panel, estilo);
}

Panel_t* grupanel_panel_con_titulo_y_boton_panel_ayuda_u(const WCHAR* titulo, Panel_t* panel,
                                                         grupanel_func_panel_ayuda_t func_panel,
                                                         grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo, .panel = panel, .derecha = {.func_panel = func_panel}, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_boton_panel_ayuda(const char* titulo, Panel_t* panel,
                                                       grupanel_func_panel_ayuda_t func_panel, grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_y_boton_panel_ayuda_u(vk::Wide{titulo}, panel, func_panel, estilo);
}

Panel_t* grupanel_nousar_panel_con_titulo_y_boton_panel_ayuda_1extra_u(const WCHAR* titulo, Panel_t* panel,
                                                                       grupanel_func_panel_ayuda_1extra_t func_panel,
                                                                       void* extra, grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo,
                           .panel = panel,
                           .derecha = {.func_panel_1extra = func_panel, .extra = extra},
                           .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_boton_panel_ayuda_ex_u(const WCHAR* titulo, Panel_t* panel, Imagen_t* icono_ayuda,
                                                          grupanel_func_panel_ayuda_t func_panel,
                                                          grupanel_posicion_datos_t posicion_datos,
                                                          grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo,
                           .panel = panel,
                           .posicion_datos = posicion_datos,
                           .derecha = {.func_panel = func_panel, .icono_ayuda = icono_ayuda},
                           .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_boton_dialogo_ayuda_u(const WCHAR* titulo, Panel_t* panel,
                                                           grupanel_func_dialogo_ayuda_t func_dialogo,
                                                           grupanel_estilo_t estilo)
{
    return crea_con_texto(
        {.titulo = titulo, .panel = panel, .derecha = {.func_dialogo = func_dialogo}, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_boton_dialogo_ayuda(const char* titulo, Panel_t* panel,
                                                         grupanel_func_dialogo_ayuda_t func_dialogo,
                                                         grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_y_boton_dialogo_ayuda_u(vk::Wide{titulo}, panel, func_dialogo, estilo);
}

Panel_t* grupanel_panel_con_titulo_y_con_ayuda_imagen_u(const WCHAR* titulo, Panel_t* panel, Imagen_t* imagen,
                                                        grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo, .panel = panel, .derecha = {.imagen_ayuda = imagen}, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_con_ayuda_imagen(const char* titulo, Panel_t* panel, Imagen_t* imagen,
                                                      grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_y_con_ayuda_imagen_u(vk::Wide{titulo}, panel, imagen, estilo);
}

Panel_t* grupanel_panel_con_titulo_y_boton_ex_u(const WCHAR* titulo, Imagen_t* icono, const WCHAR* tooltip,
                                                callback_t** callback, Panel_t* panel, grupanel_estilo_t estilo)
{
    if (callback == nullptr) {
        vk::grupanel::descarta_entregado(panel, nullptr, icono);
        REQUIRE_NOT_NULL_OR(callback, nullptr);
    }
    return crea_con_texto(
        {.titulo = titulo,
         .panel = panel,
         .derecha = {.icono_boton = icono, .tooltip_boton = tooltip, .callback_boton = callback, .con_boton = true},
         .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_bloqueo_u(const WCHAR* titulo, Panel_t* panel, qzbool* bloqueado,
                                               const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                               grupanel_estilo_t estilo)
{
    if (bloqueado == nullptr || modo_bloqueo > grupanel_bloqueo::activo_si_no_bloqueado) {
        vk::grupanel::descarta_entregado(panel);
        REQUIRE_NOT_NULL_OR(bloqueado, nullptr);
        REQUIRE_OR(modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    }
    return crea_con_texto({.titulo = titulo,
                           .panel = panel,
                           .bloqueado = bloqueado,
                           .tooltip_bloqueo = tooltip,
                           .modo_bloqueo = modo_bloqueo,
                           .estilo = estilo});
}

Panel_t* grupanel_desplegable_con_titulo_u(const WCHAR* titulo, Panel_t* panel, const char* clave,
                                           qzbool desplegado_por_defecto, grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo,
                           .panel = panel,
                           .desplegable = CIERTO,
                           .clave = clave,
                           .desplegado_por_defecto = desplegado_por_defecto,
                           .estilo = estilo});
}

Panel_t* grupanel_desplegable_con_titulo_e_icono_u(const WCHAR* titulo, Imagen_t* icono, Panel_t* panel,
                                                   const char* clave, qzbool desplegado_por_defecto,
                                                   grupanel_estilo_t estilo)
{
    return crea_con_texto({.titulo = titulo,
                           .icono = icono,
                           .panel = panel,
                           .desplegable = CIERTO,
                           .clave = clave,
                           .desplegado_por_defecto = desplegado_por_defecto,
                           .estilo = estilo});
}

Panel_t* grupanel_panel_comp(Componente_t* titulo, Panel_t* panel, grupanel_estilo_t estilo)
{
    return vk::grupanel::grupanel_crea(
        {.titulo = titulo, .alineacion_titulo = vk_alinea::expandido_horizontal, .panel = panel, .estilo = estilo});
}

Panel_t* grupanel_panel_comp_con_ayuda_u(Componente_t* titulo, Panel_t* panel, const WCHAR* ayuda, uint32_t ancho,
                                         grupanel_estilo_t estilo)
{
    return vk::grupanel::grupanel_crea({.titulo = titulo,
                                        .alineacion_titulo = vk_alinea::expandido_horizontal,
                                        .panel = panel,
                                        .ayuda = vk::grupanel::crea_panel_ayuda_texto(ayuda, ancho),
                                        .posicion_ayuda = grupanel_posicion_ayuda::debajo,
                                        .estilo = estilo});
}

Panel_t* grupanel_panel_comp_y_bloqueo(Componente_t* titulo, Panel_t* panel, qzbool* bloqueado, const WCHAR* tooltip,
                                       grupanel_modo_bloqueo_t modo_bloqueo, grupanel_estilo_t estilo)
{
    if (bloqueado == nullptr || modo_bloqueo > grupanel_bloqueo::activo_si_no_bloqueado) {
        vk::grupanel::descarta_entregado(panel, titulo);
        REQUIRE_NOT_NULL_OR(bloqueado, nullptr);
        REQUIRE_OR(modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    }
    return vk::grupanel::grupanel_crea({.titulo = titulo,
                                        .alineacion_titulo = vk_alinea::expandido_horizontal,
                                        .panel = panel,
                                        .bloqueado = bloqueado,
                                        .tooltip_bloqueo = tooltip,
                                        .modo_bloqueo = modo_bloqueo,
                                        .estilo = estilo});
}
