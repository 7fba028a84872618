// Groups titled by a check that governs the data panel by its mode.
#include "composition/grupanel_estilos.h"
#include "composition/grupanel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/image.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

VK_MODULO("grupanel (VORMIKA.DLL)")

namespace {

using vk::grupanel::estilos;

namespace capa {
inline constexpr uint32_t sin_marcar = 0;
inline constexpr uint32_t marcado = 1;
} // namespace capa

constexpr const char* tipo_imagen = "struct Imagen_t *";
constexpr uint16_t margen_check_arriba = 1;
constexpr uint16_t margen_check_abajo = 2;

bool por_capas(grupanel_modo_check_t modo)
{
    return modo == grupanel_check::capa_si_marcado || modo == grupanel_check::capa_si_no_marcado;
}

void aplica_modo_check(Componente_t* check, grupanel_modo_check_t modo, Panel_t* panel,
                       i_datos_boton_bloquear_t* bloqueo)
{
    const bool marcado = comp_estaMarcado(check) == CIERTO;
    switch (modo) {
    case grupanel_check::activa_si_marcado:
    case grupanel_check::activa_si_no_marcado: {
        const bool permite = modo == grupanel_check::activa_si_marcado ? marcado : !marcado;
        const bool por_bloqueo = bloqueo == nullptr || vk::grupanel::bloqueo_permite(bloqueo);
        panel_setActivo(panel, permite && por_bloqueo ? CIERTO : FALSO);
        break;
    }
    case grupanel_check::capa_si_marcado:
        dispcapa_muestraCapa(panel, marcado ? capa::marcado : capa::sin_marcar);
        break;
    case grupanel_check::capa_si_no_marcado:
        dispcapa_muestraCapa(panel, marcado ? capa::sin_marcar : capa::marcado);
        break;
    case grupanel_check::visible_si_marcado: panel_set_visible_and_resize(panel, marcado ? CIERTO : FALSO); break;
    case grupanel_check::visible_si_no_marcado: panel_set_visible_and_resize(panel, marcado ? FALSO : CIERTO); break;
    default: REPORT_UNHANDLED(); break;
    }
}

void receptor_check(Evento_t*, Componente_t* check, grupanel_modo_check_t modo, Panel_t* panel,
                    i_datos_boton_bloquear_t* bloqueo)
{
    REQUIRE_NOT_NULL(check);
    REQUIRE_NOT_NULL(panel);
    aplica_modo_check(check, modo, panel, bloqueo);
}

void destruye_panel(Panel_t** panel)
{
    if (*panel == nullptr)
        return;
    Componente_t* c = panel_getComp(*panel);
    comp_destruye(&c);
    *panel = nullptr;
}

/// The check family's options beside those of the group.
struct Check
{
    const WCHAR* titulo = nullptr;
    uint32_t alineacion_titulo = vk_alinea::izquierda;
    Imagen_t* icono = nullptr;
    qzbool* marcado = nullptr;
    Panel_t* panel = nullptr;
    Panel_t* panel_falso = nullptr;
    grupanel_posicion_datos_t posicion_datos = grupanel_posicion::debajo;
    vk::grupanel::Derecha derecha{};
    Panel_t* ayuda = nullptr;
    uint32_t posicion_ayuda = 0;
    // A help text placed by its kind; it replaces `ayuda` when it has text.
    const WCHAR* texto_ayuda = nullptr;
    uint32_t ancho_ayuda = 0;
    grupanel_tipo_ayuda_t tipo_ayuda = grupanel_ayuda::panel_encima;
    grupanel_modo_check_t modo = grupanel_check::sin_efecto;
    qzbool* bloqueado = nullptr;
    const WCHAR* tooltip_bloqueo = nullptr;
    grupanel_modo_bloqueo_t modo_bloqueo = grupanel_bloqueo::solo_icono;
    grupanel_estilo_t estilo = 0;
    Componente_t** check = nullptr;
};

bool valido(const Check& c)
{
    REQUIRE_OR(c.estilo < estilos.size(), false);
    REQUIRE_OR(c.modo <= grupanel_check::visible_si_no_marcado, false);
    REQUIRE_NOT_NULL_OR(c.marcado, false);
    REQUIRE_OR(c.panel_falso == nullptr || (por_capas(c.modo) && c.panel != nullptr), false);
    REQUIRE_TEXT_OR(widestr_nousar_hay_texto(c.texto_ayuda) == FALSO || c.tipo_ayuda <= grupanel_ayuda::en_titulo,
                    "tipo_ayuda <= grupanel_ayuda::en_titulo", false);
    return true;
}

Panel_t* crea_con_check(Check c)
{
    if (c.check != nullptr)
        *c.check = nullptr;
    if (!valido(c)) {
        imagen_destruye_opcional(&c.icono);
        destruye_panel(&c.panel);
        destruye_panel(&c.panel_falso);
        destruye_panel(&c.ayuda);
        if (Componente_t* derecha = vk::grupanel::crea_derecha(c.derecha); derecha != nullptr)
            comp_destruye(&derecha);
        return nullptr;
    }

    Componente_t* check = nousar_check_crea_u("check", c.titulo, c.marcado);
    check_setNegrita(check_getCheck(check), estilos[c.estilo].negrita ? CIERTO : FALSO);
    Panel_t* capsula = pnpanel_encapsula(check, vk_alinea::izquierda);
    panel_alinearPegado(capsula, vk_alinea::centro_vertical);
    panel_setMargenVertical(capsula, margen_check_arriba, margen_check_abajo);
    if (widestr_nousar_hay_texto(c.texto_ayuda) == CIERTO) {
        // The capsule is the title: its help covers the check and its margins.
        if (c.tipo_ayuda == grupanel_ayuda::en_titulo) {
            comp_setAyuda_u(panel_getComp(capsula), c.texto_ayuda);
        } else {
            c.ayuda = vk::grupanel::crea_panel_ayuda_texto(c.texto_ayuda, c.ancho_ayuda);
            c.posicion_ayuda = c.tipo_ayuda == grupanel_ayuda::panel_encima ? grupanel_posicion_ayuda::encima
                                                                            : grupanel_posicion_ayuda::debajo;
        }
    }

    Panel_t* gobernado = c.panel;
    if (c.panel != nullptr && por_capas(c.modo)) {
        // Only the layer shown takes part in OK, so the hidden panel's data
        // are neither checked nor written.
        gobernado =
            panel_creaConDisposicion("capas_para_check", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
        panel_anadePanel(gobernado, c.panel_falso != nullptr ? c.panel_falso : panel_crea_vacio());
        panel_anadePanel(gobernado, c.panel);
    }

    vk::grupanel::Grupo g{.icono = c.icono,
                          .titulo = panel_getComp(capsula),
                          .alineacion_titulo = c.alineacion_titulo,
                          .derecha = vk::grupanel::crea_derecha(c.derecha),
                          .panel = gobernado,
                          .posicion_datos = c.posicion_datos,
                          .ayuda = c.ayuda,
                          .posicion_ayuda = c.posicion_ayuda,
                          .bloqueado = c.bloqueado,
                          .tooltip_bloqueo = c.tooltip_bloqueo,
                          .modo_bloqueo = c.modo_bloqueo,
                          .estilo = c.estilo};
    if (c.bloqueado != nullptr) {
        g.bloqueo = vk::make<i_datos_boton_bloquear_t>();
        *g.bloqueo = {c.modo_bloqueo, c.bloqueado, *c.bloqueado, nullptr, check, gobernado, c.modo};
    }
    if (gobernado != nullptr && c.modo != grupanel_check::sin_efecto) {
        aplica_modo_check(check, c.modo, gobernado, g.bloqueo);
        vk::follow_check<receptor_check>(check, check, c.modo, gobernado, g.bloqueo);
    }
    if (c.check != nullptr)
        *c.check = check;
    return vk::grupanel::grupanel_crea(g);
}

// A refused call keeps nothing it was handed and gives no check.
void rechaza(Panel_t* panel, Imagen_t* icono, Componente_t** check)
{
    if (check != nullptr)
        *check = nullptr;
    vk::grupanel::descarta_entregado(panel, nullptr, icono);
}

} // namespace

Panel_t* grupanel_panel_con_check_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                    grupanel_modo_check_t modo_check, grupanel_estilo_t estilo, Componente_t** check)
{
    return crea_con_check(
        {.titulo = titulo, .marcado = marcado, .panel = panel, .modo = modo_check, .estilo = estilo, .check = check});
}

Panel_t* grupanel_panel_con_check(const char* titulo, qzbool* marcado, Panel_t* panel, grupanel_modo_check_t modo_check,
                                  grupanel_estilo_t estilo, Componente_t** check)
{
    return grupanel_panel_con_check_u(vk::Wide{titulo}, marcado, panel, modo_check, estilo, check);
}

Panel_t* grupanel_panel_con_check_ex_u(const WCHAR* titulo, Imagen_t* icono, qzbool* marcado, Panel_t* panel,
                                       grupanel_posicion_datos_t posicion_datos, const WCHAR* ayuda,
                                       grupanel_func_panel_ayuda_t func_panel, grupanel_modo_check_t modo_check,
                                       grupanel_estilo_t estilo, Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .icono = icono,
                           .marcado = marcado,
                           .panel = panel,
                           .posicion_datos = posicion_datos,
                           .derecha = {.titulo = titulo, .texto_ayuda = ayuda, .func_panel = func_panel},
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_ex(const char* titulo, Imagen_t* icono, qzbool* marcado, Panel_t* panel,
                                     grupanel_posicion_datos_t posicion_datos, const WCHAR* ayuda,
                                     grupanel_func_panel_ayuda_t func_panel, grupanel_modo_check_t modo_check,
                                     grupanel_estilo_t estilo, Componente_t** check)
{
    return grupanel_panel_con_check_ex_u(vk::Wide{titulo}, icono, marcado, panel, posicion_datos, ayuda, func_panel,
                                         modo_check, estilo, check);
}

Panel_t* grupanel_panel_con_check_ex_con_alineacion_titulo_u(const WCHAR* titulo, uint32_t alineacion_titulo,
                                                             Imagen_t* icono, qzbool* marcado, Panel_t* panel,
                                                             grupanel_posicion_datos_t posicion_datos,
                                                             grupanel_func_panel_ayuda_t func_panel,
                                                             grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                             Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .alineacion_titulo = alineacion_titulo,
                           .icono = icono,
                           .marcado = marcado,
                           .panel = panel,
                           .posicion_datos = posicion_datos,
                           .derecha = {.titulo = titulo, .func_panel = func_panel},
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_y_boton_texto_ayuda_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                        const WCHAR* ayuda, grupanel_modo_check_t modo_check,
                                                        grupanel_estilo_t estilo, Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .marcado = marcado,
                           .panel = panel,
                           .derecha = {.titulo = titulo, .texto_ayuda = ayuda},
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_y_boton_panel_ayuda_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                        grupanel_func_panel_ayuda_t func_panel,
                                                        grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                        Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .marcado = marcado,
                           .panel = panel,
                           .derecha = {.titulo = titulo, .func_panel = func_panel},
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_con_ayuda_texto_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                    const WCHAR* ayuda, uint32_t ancho,
                                                    grupanel_tipo_ayuda_t tipo_ayuda, grupanel_modo_check_t modo_check,
                                                    grupanel_estilo_t estilo, Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .marcado = marcado,
                           .panel = panel,
                           .texto_ayuda = ayuda,
                           .ancho_ayuda = ancho,
                           .tipo_ayuda = tipo_ayuda,
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_con_ayuda_texto(const char* titulo, qzbool* marcado, Panel_t* panel,
                                                  const char* ayuda, uint32_t ancho, grupanel_tipo_ayuda_t tipo_ayuda,
                                                  grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                  Componente_t** check)
{
    return grupanel_panel_con_check_con_ayuda_texto_u(vk::Wide{titulo}, marcado, panel, vk::Wide{ayuda}, ancho,
                                                      tipo_ayuda, modo_check, estilo, check);
}

Panel_t* grupanel_panel_con_check_con_ayuda_imagen_u(const WCHAR* titulo, Imagen_t* icono, qzbool* marcado,
                                                     Panel_t* panel, Imagen_t* imagen, grupanel_modo_check_t modo_check,
                                                     grupanel_estilo_t estilo, Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .icono = icono,
                           .marcado = marcado,
                           .panel = panel,
                           .derecha = {.titulo = titulo, .imagen_ayuda = imagen},
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_con_ayuda_imagen_inferior_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                                              Imagen_t* imagen, double escala,
                                                              grupanel_modo_check_t modo_check,
                                                              grupanel_estilo_t estilo, Componente_t** check)
{
    Panel_t* ayuda = nullptr;
    if (imagen != nullptr) {
        ayuda = pnfondo_panel_imagen_escalada(imagen, escala);
        comp_destruyeDato(panel_getComp(ayuda), tipo_imagen, imagen, &vk::destroy_image);
    }
    return crea_con_check({.titulo = titulo,
                           .marcado = marcado,
                           .panel = panel,
                           .ayuda = ayuda,
                           .posicion_ayuda = grupanel_posicion_ayuda::debajo,
                           .modo = modo_check,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_con_ayuda_imagen_inferior(const char* titulo, qzbool* marcado, Panel_t* panel,
                                                            Imagen_t* imagen, double escala,
                                                            grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                                            Componente_t** check)
{
    return grupanel_panel_con_check_con_ayuda_imagen_inferior_u(vk::Wide{titulo}, marcado, panel, imagen, escala,
                                                                modo_check, estilo, check);
}

Panel_t* grupanel_panel_con_check_y_bloqueo_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel, qzbool* bloqueado,
                                              const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                              grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                              Componente_t** check)
{
    if (bloqueado == nullptr || modo_bloqueo > grupanel_bloqueo::activo_si_no_bloqueado) {
        rechaza(panel, nullptr, check);
        REQUIRE_NOT_NULL_OR(bloqueado, nullptr);
        REQUIRE_OR(modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    }
    return crea_con_check({.titulo = titulo,
                           .marcado = marcado,
                           .panel = panel,
                           .modo = modo_check,
                           .bloqueado = bloqueado,
                           .tooltip_bloqueo = tooltip,
                           .modo_bloqueo = modo_bloqueo,
                           .estilo = estilo,
                           .check = check});
}

Panel_t* grupanel_panel_con_check_y_boton_ex_u(const WCHAR* titulo, qzbool* marcado, Imagen_t* icono,
                                               const WCHAR* tooltip, callback_t** callback, Panel_t* panel,
                                               grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                               Componente_t** check)
{
    if (callback == nullptr) {
        rechaza(panel, icono, check);
        REQUIRE_NOT_NULL_OR(callback, nullptr);
    }
    return crea_con_check(
        {.titulo = titulo,
         .marcado = marcado,
         .panel = panel,
         .derecha = {.icono_boton = icono, .tooltip_boton = tooltip, .callback_boton = callback, .con_boton = true},
         .modo = modo_check,
         .estilo = estilo,
         .check = check});
}

Panel_t* grupanel_panel_con_check_y_panel_datos_cierto_falso_u(const WCHAR* titulo, qzbool* marcado,
                                                               Panel_t* panel_cierto, Panel_t* panel_falso,
                                                               grupanel_estilo_t estilo, Componente_t** check)
{
    return crea_con_check({.titulo = titulo,
                           .marcado = marcado,
                           .panel = panel_cierto,
                           .panel_falso = panel_falso,
                           .modo = grupanel_check::capa_si_marcado,
                           .estilo = estilo,
                           .check = check});
}
