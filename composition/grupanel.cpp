// Group panels: one builder for the whole family, the title bar, the check
// that governs the data, the lock and the fold arrow.
#include "composition/grupanel_estilos.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <cstdlib>

VK_MODULO("grupanel (VORMIKA.DLL)")

namespace {

constexpr const char* tipo_wchar = "WCHAR *";

namespace capa {
inline constexpr uint32_t sin_marcar = 0;
inline constexpr uint32_t marcado = 1;
} // namespace capa

constexpr grupanel_modo_check_t ultimo_modo_check = grupanel_check::visible_si_no_marcado;
constexpr grupanel_modo_redisposicion_t ultimo_modo_redisposicion = 2;

} // namespace

struct i_datos_boton_bloquear_t
{
    grupanel_modo_bloqueo_t modo = grupanel_bloqueo::solo_icono;
    qzbool* bloqueado = nullptr;
    qzbool estado = FALSO;
    Componente_t* icono = nullptr;
    Componente_t* check = nullptr;
    Panel_t* panel = nullptr;
    // The title check's mode, when it enables the data too.
    grupanel_modo_check_t modo_check = grupanel_check::sin_efecto;
};

struct i_datos_boton_plegar_desplegar_t
{
    Panel_t* panel = nullptr;
    char* clave = nullptr;
    qzbool desplegado = CIERTO;
    grupanel_modo_redisposicion_t modo_redisposicion = 0;
    Componente_t* icono = nullptr;

    ~i_datos_boton_plegar_desplegar_t() { qzarstr_destruye(&clave); }
};

VK_TYPE_TAG(i_datos_boton_bloquear_t);
VK_TYPE_TAG(i_datos_boton_plegar_desplegar_t);

namespace {

using grupanel::estilos;

// Governing the data.

bool check_permite(Componente_t* check, grupanel_modo_check_t modo)
{
    const bool marcado = comp_estaMarcado(check) == CIERTO;
    switch (modo) {
    case grupanel_check::activa_si_marcado: return marcado;
    case grupanel_check::activa_si_no_marcado: return !marcado;
    default: return true;
    }
}

bool bloqueo_permite(const i_datos_boton_bloquear_t* b)
{
    switch (b->modo) {
    case grupanel_bloqueo::activo_si_bloqueado: return b->estado == CIERTO;
    case grupanel_bloqueo::activo_si_no_bloqueado: return b->estado != CIERTO;
    default: return true;
    }
}

bool check_activa(grupanel_modo_check_t modo)
{
    return modo == grupanel_check::activa_si_marcado || modo == grupanel_check::activa_si_no_marcado;
}

// The lock and an enabling check both govern the data: they are enabled
// only while both allow, whichever changed last.
void aplica_bloqueo(i_datos_boton_bloquear_t* b)
{
    if (b->modo == grupanel_bloqueo::solo_icono)
        return;
    const bool permite = bloqueo_permite(b);
    const bool por_check =
        b->check == nullptr || !check_activa(b->modo_check) || check_permite(b->check, b->modo_check);
    if (b->panel != nullptr)
        panel_setActivo(b->panel, permite && por_check ? CIERTO : FALSO);
    if (b->check != nullptr)
        comp_setActivo(b->check, permite ? CIERTO : FALSO);
}

void aplica_modo_check(Componente_t* check, grupanel_modo_check_t modo, Panel_t* panel,
                       i_datos_boton_bloquear_t* bloqueo)
{
    const bool marcado = comp_estaMarcado(check) == CIERTO;
    switch (modo) {
    case grupanel_check::activa_si_marcado:
    case grupanel_check::activa_si_no_marcado: {
        const bool por_bloqueo = bloqueo == nullptr || bloqueo_permite(bloqueo);
        panel_setActivo(panel, check_permite(check, modo) && por_bloqueo ? CIERTO : FALSO);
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

void grupanel_receptor_check(Evento_t*, Componente_t* check, grupanel_modo_check_t modo, Panel_t* panel,
                             i_datos_boton_bloquear_t* bloqueo)
{
    REQUIRE_NOT_NULL(check);
    REQUIRE_NOT_NULL(panel);
    aplica_modo_check(check, modo, panel, bloqueo);
}

void grupanel_receptor_bloqueo_aceptado(Evento_t*, i_datos_boton_bloquear_t* b)
{
    REQUIRE_NOT_NULL(b);
    *b->bloqueado = b->estado;
}

// The fold arrow.

void aplica_plegado(i_datos_boton_plegar_desplegar_t* p)
{
    if (p->panel == nullptr)
        return;
    panel_set_visible_and_resize(p->panel, p->desplegado);
    if (panel_esta_creado(p->panel) == CIERTO)
        comp_redisponeDialogoComponente(panel_getComp(p->panel), 0);
}

void grupanel_receptor_plegado_destruido(Evento_t*, i_datos_boton_plegar_desplegar_t* p)
{
    REQUIRE_NOT_NULL(p);
    if (p->clave != nullptr)
        toolkit_anotaConfiguracionVisiblidadPanel(p->clave, p->desplegado);
}

Componente_t* icono_compartido(vk_func_icono_t builder, const char* nombre)
{
    return sttext_creaIcono(imagen_nousar_carga_recurso(builder, 0, vk_modulo, nombre));
}

// `panel` may be null (a fold with no body): the arrow is made, nothing folds.
Componente_t* crea_boton_plegar(Panel_t* panel, const char* clave, qzbool desplegado_por_defecto,
                                grupanel_modo_redisposicion_t modo)
{
    REQUIRE_OR(modo <= ultimo_modo_redisposicion, nullptr);
    qzbool desplegado = desplegado_por_defecto;
    if (clave != nullptr) {
        qzbool recordado = desplegado;
        if (toolkit_dameConfiguracionVisiblidadPanel(clave, &recordado) != FALSO)
            desplegado = recordado;
    }
    Componente_t* icono = desplegado == CIERTO ? icono_compartido(icono_recurso_pn_f_down, "pn_f_down")
                                               : icono_compartido(icono_recurso_pn_f_up, "pn_f_up");
    auto* p = vk::make<i_datos_boton_plegar_desplegar_t>();
    p->panel = panel;
    p->clave = clave != nullptr ? cad_copia_cadena(clave) : nullptr;
    p->desplegado = desplegado;
    p->modo_redisposicion = modo;
    p->icono = icono;
    aplica_plegado(p);
    vk::on_event<grupanel_receptor_plegado_destruido>(icono, vk_evento::destruido, p);
    vk::tie(icono, p);
    return icono;
}

Componente_t* crea_boton_bloqueo(i_datos_boton_bloquear_t* b, const WCHAR* tooltip)
{
    Componente_t* icono = b->estado == CIERTO ? icono_compartido(icono_recurso_candado1, "candado1")
                                              : icono_compartido(icono_recurso_candado0, "candado0");
    if (tooltip != nullptr)
        comp_setToolTip_u(icono, tooltip);
    b->icono = icono;
    aplica_bloqueo(b);
    vk::on_event<grupanel_receptor_bloqueo_aceptado>(icono, vk_evento::aceptado, b);
    vk::tie(icono, b);
    return icono;
}

// The builder.

struct Grupo
{
    Componente_t* titulo = nullptr;
    uint32_t alineacion_titulo = vk_alinea::izquierda;
    Panel_t* panel = nullptr;
    qzbool* bloqueado = nullptr;
    const WCHAR* tooltip_bloqueo = nullptr;
    grupanel_modo_bloqueo_t modo_bloqueo = grupanel_bloqueo::solo_icono;
    i_datos_boton_bloquear_t* bloqueo = nullptr; // made early when a check needs it
    qzbool desplegable = FALSO;
    const char* clave = nullptr;
    qzbool desplegado_por_defecto = CIERTO;
    grupanel_estilo_t estilo = 0;
};

uint32_t color_titulo(const grupanel::Estilo& e)
{
    return e.nivel_color_titulo == grupanel::sin_color
               ? VK_NINGUNO
               : pnpaleta_color_rgbe_tema_fondo_grupanel(nullptr, static_cast<uint32_t>(e.nivel_color_titulo), 0);
}

void trata_cuerpo(Panel_t* cuerpo, const grupanel::Estilo& e, bool con_barra, bool crece)
{
    switch (e.cuerpo) {
    case grupanel::nada: break;
    case grupanel::marco_1: panel_setMarco(cuerpo, pnpaleta_tamano(vk_tamano::marco_pequeno)); break;
    case grupanel::marco_0: panel_setMarco(cuerpo, pnpaleta_tamano(vk_tamano::margen_celdas)); break;
    case grupanel::margen_arriba: panel_setMargenVertical(cuerpo, pnpaleta_tamano(vk_tamano::marco_pequeno), 0); break;
    case grupanel::indentado:
        panel_setMargen(cuerpo, pnpaleta_tamano(vk_tamano::indentacion), 0);
        if (con_barra && !crece)
            panel_setMargenVertical(cuerpo, pnpaleta_tamano(vk_tamano::marco_pequeno), 0);
        break;
    }
}

Panel_t* crea_barra_titulo(const Grupo& g, const grupanel::Estilo& e, Panel_t* plegable)
{
    Panel_t* titulo = panel_creaConDisposicion("titulo", dispborde_creaDisposicionEnBordes());
    const uint32_t color = color_titulo(e);
    if (color != VK_NINGUNO)
        comp_setColorFondo(panel_getComp(titulo), color);

    Panel_t* ico_y_tit = panel_creaConDisposicion("ico_y_tit", dispcaja_creaCajaHorizontal());
    if (g.titulo != nullptr)
        panel_anade(ico_y_tit, g.titulo);
    panel_alinear(ico_y_tit, g.alineacion_titulo);
    panel_alinearPegado(ico_y_tit, vk_alinea::expandido_vertical);
    const uint16_t margen = pnpaleta_tamano(vk_tamano::marco_pequeno);
    panel_setMargen(ico_y_tit, margen, margen);

    Panel_t* izq = panel_creaConDisposicion("izq", dispcaja_creaCajaHorizontal());
    panel_anadePanel(izq, ico_y_tit);
    panel_alinear(izq, vk_alinea::expandido_horizontal);
    panel_alinearPegado(izq, vk_alinea::centro_vertical);
    panel_setEnBorde(titulo, izq, vk_borde::centro);

    if (g.bloqueado != nullptr || g.desplegable == CIERTO) {
        Panel_t* der = panel_creaConDisposicion("der", dispcaja_creaCajaHorizontal());
        const uint16_t m = pnpaleta_tamano(vk_tamano::margen_celdas);
        if (g.bloqueado != nullptr) {
            Panel_t* p = pnpanel_encapsula_pegado(crea_boton_bloqueo(g.bloqueo, g.tooltip_bloqueo));
            panel_setMargen(p, m, m);
            panel_anadePanel(der, p);
        }
        if (g.desplegable == CIERTO) {
            Panel_t* p = pnpanel_encapsula_pegado(crea_boton_plegar(plegable, g.clave, g.desplegado_por_defecto, 0));
            panel_setMargen(p, m, m);
            panel_anadePanel(der, p);
        }
        panel_alinearPegado(der, vk_alinea::derecha);
        panel_alinearPegado(der, vk_alinea::centro_vertical);
        panel_setEnBorde(titulo, der, vk_borde::este);
    }

    if (e.barra == grupanel::linea_debajo) {
        Panel_t* linea = pnpanel_encapsula_panel_en_bordes(pnfondo_panel_linea_horizontal(2, 1));
        panel_setMargenVertical(linea, pnpaleta_tamano(vk_tamano::marco_pequeno), 0);
        Panel_t* con_linea = panel_creaConDisposicion("tit_y_lhor", dispborde_creaDisposicionEnBordes());
        panel_setEnBorde(con_linea, titulo, vk_borde::centro);
        panel_setEnBorde(con_linea, linea, vk_borde::sur);
        return con_linea;
    }
    if (e.barra == grupanel::tintada) {
        panel_alinearPegado(titulo, vk_alinea::centro_vertical);
        comp_setColorFondo(panel_getComp(titulo), pnpaleta_color_rgbe_tema_fondo_grupanel(nullptr, 0, 0));
    }
    return titulo;
}

Panel_t* grupanel_crea(Grupo g)
{
    REQUIRE_OR(g.estilo < estilos.size(), nullptr);
    const grupanel::Estilo& e = estilos[g.estilo];
    const bool con_barra = g.titulo != nullptr || g.bloqueado != nullptr;
    const bool crece = e.crece_siempre || (g.panel != nullptr && panel_esRedimensionable(g.panel) == CIERTO);
    if (g.bloqueado != nullptr && g.bloqueo == nullptr) {
        g.bloqueo = vk::make<i_datos_boton_bloquear_t>();
        *g.bloqueo = {g.modo_bloqueo, g.bloqueado, *g.bloqueado, nullptr, nullptr, g.panel};
    }
    if (g.desplegable != CIERTO && con_barra && g.panel != nullptr &&
        g.estilo == grupanel::estilo_desplegable_en_pruebas &&
        std::getenv("ENPRUEBA_GRUPANEL_DESPLEGABLE") != nullptr) {
        g.desplegable = CIERTO;
        g.clave = nullptr;
        g.desplegado_por_defecto = CIERTO;
    }

    Panel_t* cuerpo = g.panel;
    if (cuerpo != nullptr && grupanel::es_caja_sombreada(g.estilo)) {
        cuerpo = panel_creaConDisposicion("datos",
                                          crece ? dispborde_creaDisposicionEnBordes() : dispcaja_creaCajaVertical());
        if (crece)
            panel_setEnBorde(cuerpo, g.panel, vk_borde::centro);
        else
            panel_anadePanel(cuerpo, g.panel);
        if (!crece) {
            panel_alinearPegado(cuerpo, vk_alinea::arriba);
            panel_alinearPegado(cuerpo, vk_alinea::expandido_horizontal);
        }
    }
    if (cuerpo != nullptr)
        trata_cuerpo(cuerpo, e, con_barra, crece);

    Panel_t* barra = nullptr;
    if (con_barra) {
        if (g.desplegable == CIERTO && cuerpo != nullptr)
            cuerpo = crece ? pnpanel_encapsula_panel_pegado(cuerpo) : pnpanel_encapsula_panel_en_bordes(cuerpo);
        barra = crea_barra_titulo(g, e, g.desplegable == CIERTO ? cuerpo : nullptr);
    }

    Panel_t* grupo = crece ? pnpanel_crea_en_bordes_2_norte_centro("grupanel", barra, cuerpo, 0)
                           : pnpanel_crea_en_vertical_2("grupanel", barra, cuerpo, pnpanel_alineacion::arriba_ancho);
    if (e.exterior == grupanel::caja_sombreada) {
        comp_setColorFondo(panel_getComp(grupo), pnpaleta_color_rgbe_tema_fondo_grupanel(grupo, 2, 0));
        return pnpanel_encapsula_panel_segun_redimensionable(grupo);
    }
    return grupo;
}

// The check title: a bound check that governs the data panel by its mode.
struct Check
{
    const WCHAR* titulo = nullptr;
    qzbool* marcado = nullptr;
    Panel_t* panel = nullptr;
    Panel_t* panel_falso = nullptr;
    grupanel_modo_check_t modo = grupanel_check::sin_efecto;
    qzbool* bloqueado = nullptr;
    const WCHAR* tooltip_bloqueo = nullptr;
    grupanel_modo_bloqueo_t modo_bloqueo = grupanel_bloqueo::solo_icono;
    grupanel_estilo_t estilo = 0;
    Componente_t** check = nullptr;
};

Panel_t* grupanel_crea_con_check(Check c)
{
    if (c.check != nullptr)
        *c.check = nullptr;
    REQUIRE_OR(c.estilo < estilos.size(), nullptr);
    REQUIRE_OR(c.modo <= ultimo_modo_check, nullptr);
    REQUIRE_NOT_NULL_OR(c.marcado, nullptr);
    const bool por_capas = c.modo == grupanel_check::capa_si_marcado || c.modo == grupanel_check::capa_si_no_marcado;
    REQUIRE_OR(c.panel_falso == nullptr || (por_capas && c.panel != nullptr), nullptr);

    Componente_t* check = nousar_check_crea_u("check", c.titulo, c.marcado);
    Panel_t* capsula = pnpanel_encapsula(check, vk_alinea::izquierda);
    panel_alinearPegado(capsula, vk_alinea::centro_vertical);
    panel_setMargenVertical(capsula, 1, 2);

    Grupo g{.titulo = panel_getComp(capsula),
            .panel = c.panel,
            .bloqueado = c.bloqueado,
            .tooltip_bloqueo = c.tooltip_bloqueo,
            .modo_bloqueo = c.modo_bloqueo,
            .estilo = c.estilo};
    if (c.bloqueado != nullptr) {
        g.bloqueo = vk::make<i_datos_boton_bloquear_t>();
        *g.bloqueo = {c.modo_bloqueo, c.bloqueado, *c.bloqueado, nullptr, check, c.panel, c.modo};
    }
    if (c.panel != nullptr && c.modo != grupanel_check::sin_efecto) {
        Panel_t* gobernado = c.panel;
        if (por_capas) {
            gobernado = panel_creaConDisposicion("capas_para_check", dispcapa_creaDisposicionEnCapas());
            panel_anadePanel(gobernado, c.panel_falso != nullptr ? c.panel_falso : panel_crea_vacio());
            panel_anadePanel(gobernado, c.panel);
            g.panel = gobernado;
        }
        aplica_modo_check(check, c.modo, gobernado, g.bloqueo);
        vk::follow_check<grupanel_receptor_check>(check, check, c.modo, gobernado, g.bloqueo);
    }
    if (c.check != nullptr)
        *c.check = check;
    return grupanel_crea(g);
}

} // namespace

Panel_t* grupanel_panel_con_titulo_u(const WCHAR* titulo, Panel_t* panel, grupanel_estilo_t estilo)
{
    REQUIRE_OR(estilo < estilos.size(), nullptr);
    Componente_t* texto = titulo != nullptr
                              ? (estilos[estilo].negrita ? sttext_creaNegrita_u(titulo) : sttext_creaSimple_u(titulo))
                              : nullptr;
    return grupanel_crea({.titulo = texto, .panel = panel, .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo(const char* titulo, Panel_t* panel, grupanel_estilo_t estilo)
{
    return grupanel_panel_con_titulo_u(vk::Wide{titulo}, panel, estilo);
}

Panel_t* grupanel_panel_comp(Componente_t* titulo, Panel_t* panel, grupanel_estilo_t estilo)
{
    return grupanel_crea(
        {.titulo = titulo, .alineacion_titulo = vk_alinea::expandido_horizontal, .panel = panel, .estilo = estilo});
}

Panel_t* grupanel_desplegable_con_titulo_u(const WCHAR* titulo, Panel_t* panel, const char* clave,
                                           qzbool desplegado_por_defecto, grupanel_estilo_t estilo)
{
    REQUIRE_OR(estilo < estilos.size(), nullptr);
    Componente_t* texto = titulo != nullptr
                              ? (estilos[estilo].negrita ? sttext_creaNegrita_u(titulo) : sttext_creaSimple_u(titulo))
                              : nullptr;
    return grupanel_crea({.titulo = texto,
                          .panel = panel,
                          .desplegable = CIERTO,
                          .clave = clave,
                          .desplegado_por_defecto = desplegado_por_defecto,
                          .estilo = estilo});
}

Panel_t* grupanel_panel_con_titulo_y_bloqueo_u(const WCHAR* titulo, Panel_t* panel, qzbool* bloqueado,
                                               const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                               grupanel_estilo_t estilo)
{
    REQUIRE_OR(estilo < estilos.size(), nullptr);
    REQUIRE_NOT_NULL_OR(bloqueado, nullptr);
    REQUIRE_OR(modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    Componente_t* texto = titulo != nullptr
                              ? (estilos[estilo].negrita ? sttext_creaNegrita_u(titulo) : sttext_creaSimple_u(titulo))
                              : nullptr;
    return grupanel_crea({.titulo = texto,
                          .panel = panel,
                          .bloqueado = bloqueado,
                          .tooltip_bloqueo = tooltip,
                          .modo_bloqueo = modo_bloqueo,
                          .estilo = estilo});
}

Panel_t* grupanel_panel_comp_y_bloqueo(Componente_t* titulo, Panel_t* panel, qzbool* bloqueado, const WCHAR* tooltip,
                                       grupanel_modo_bloqueo_t modo_bloqueo, grupanel_estilo_t estilo)
{
    REQUIRE_NOT_NULL_OR(bloqueado, nullptr);
    REQUIRE_OR(modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    return grupanel_crea({.titulo = titulo,
                          .alineacion_titulo = vk_alinea::expandido_horizontal,
                          .panel = panel,
                          .bloqueado = bloqueado,
                          .tooltip_bloqueo = tooltip,
                          .modo_bloqueo = modo_bloqueo,
                          .estilo = estilo});
}

Panel_t* grupanel_panel_con_check_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel,
                                    grupanel_modo_check_t modo_check, grupanel_estilo_t estilo, Componente_t** check)
{
    return grupanel_crea_con_check(
        {.titulo = titulo, .marcado = marcado, .panel = panel, .modo = modo_check, .estilo = estilo, .check = check});
}

Panel_t* grupanel_panel_con_check(const char* titulo, qzbool* marcado, Panel_t* panel, grupanel_modo_check_t modo_check,
                                  grupanel_estilo_t estilo, Componente_t** check)
{
    return grupanel_panel_con_check_u(vk::Wide{titulo}, marcado, panel, modo_check, estilo, check);
}

Panel_t* grupanel_panel_con_check_y_panel_datos_cierto_falso_u(const WCHAR* titulo, qzbool* marcado,
                                                               Panel_t* panel_cierto, Panel_t* panel_falso,
                                                               grupanel_estilo_t estilo, Componente_t** check)
{
    return grupanel_crea_con_check({.titulo = titulo,
                                    .marcado = marcado,
                                    .panel = panel_cierto,
                                    .panel_falso = panel_falso,
                                    .modo = grupanel_check::capa_si_marcado,
                                    .estilo = estilo,
                                    .check = check});
}

Panel_t* grupanel_panel_con_check_y_bloqueo_u(const WCHAR* titulo, qzbool* marcado, Panel_t* panel, qzbool* bloqueado,
                                              const WCHAR* tooltip, grupanel_modo_bloqueo_t modo_bloqueo,
                                              grupanel_modo_check_t modo_check, grupanel_estilo_t estilo,
                                              Componente_t** check)
{
    REQUIRE_NOT_NULL_OR(bloqueado, nullptr);
    REQUIRE_OR(modo_bloqueo <= grupanel_bloqueo::activo_si_no_bloqueado, nullptr);
    return grupanel_crea_con_check({.titulo = titulo,
                                    .marcado = marcado,
                                    .panel = panel,
                                    .modo = modo_check,
                                    .bloqueado = bloqueado,
                                    .tooltip_bloqueo = tooltip,
                                    .modo_bloqueo = modo_bloqueo,
                                    .estilo = estilo,
                                    .check = check});
}
