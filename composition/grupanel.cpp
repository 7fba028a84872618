// Group panels: the one builder of the family, the title bar and the styles'
// treatments of the bar, the body and the whole group.
#include "composition/grupanel_estilos.h"
#include "composition/grupanel_interno.h"
#include "support/check.h"
#include "support/memory.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"

#include "platform/velkit.h"

#include <cstdlib>
#include <utility>

VK_MODULO("grupanel (VORMIKA.DLL)")

namespace {

using vk::grupanel::estilos;

/// Nesting level of a shaded box's background.
constexpr uint32_t nivel_caja_sombreada = 2;
/// The line under the title bar of styles 14 to 19.
constexpr uint32_t estilo_linea = 2;
constexpr uint16_t margen_linea = 1;

void destruye_comp(Componente_t* comp)
{
    if (comp != nullptr)
        comp_destruye(&comp);
}

void destruye_panel(Panel_t* panel)
{
    if (panel != nullptr)
        destruye_comp(panel_getComp(panel));
}

// After an internal error nothing handed in is kept.
void descarta(vk::grupanel::Grupo& g)
{
    imagen_destruye_opcional(&g.icono);
    destruye_comp(g.titulo);
    destruye_comp(g.derecha);
    destruye_panel(g.panel);
    destruye_panel(g.ayuda);
    vk::destroy(&g.bloqueo);
}

uint32_t color_titulo(const vk::grupanel::Estilo& e)
{
    return e.nivel_color_titulo == vk::grupanel::sin_color
               ? VK_NINGUNO
               : pnpaleta_color_rgbe_tema_fondo_grupanel(nullptr, static_cast<uint32_t>(e.nivel_color_titulo), 0);
}

void trata_cuerpo(Panel_t* cuerpo, const vk::grupanel::Estilo& e, bool con_barra, bool crece)
{
    switch (e.cuerpo) {
    case vk::grupanel::nada: break;
    case vk::grupanel::marco_1: panel_setMarco(cuerpo, pnpaleta_tamano(vk_tamano::marco_pequeno)); break;
    case vk::grupanel::marco_0: panel_setMarco(cuerpo, pnpaleta_tamano(vk_tamano::margen_celdas)); break;
    case vk::grupanel::margen_arriba:
        panel_setMargenVertical(cuerpo, pnpaleta_tamano(vk_tamano::marco_pequeno), 0);
        break;
    case vk::grupanel::indentado:
        pnpanel_pon_indentacion_check_a_panel(cuerpo);
        if (con_barra && !crece)
            panel_setMargenVertical(cuerpo, pnpaleta_tamano(vk_tamano::marco_pequeno), 0);
        break;
    }
}

Panel_t* envuelve_boton(Componente_t* boton)
{
    Panel_t* p = pnpanel_encapsula_pegado(boton);
    const uint16_t m = pnpaleta_tamano(vk_tamano::margen_celdas);
    panel_setMargen(p, m, m);
    return p;
}

Panel_t* grupanel_crea_barra_titulo(vk::grupanel::Grupo& g, const vk::grupanel::Estilo& e, Panel_t* plegable)
{
    Panel_t* titulo = panel_creaConDisposicion("titulo", dispborde_creaDisposicionEnBordes());
    const uint32_t color = color_titulo(e);
    if (color != VK_NINGUNO)
        comp_setColorFondo(panel_getComp(titulo), color);

    Panel_t* ico_y_tit = panel_creaConDisposicion("ico_y_tit", dispcaja_creaCajaHorizontal());
    if (g.icono != nullptr) {
        Panel_t* ico = pnfondo_panel_icono_cambiable_simple("ico", std::exchange(g.icono, nullptr), color, nullptr);
        // Packed beside the title, not spread across the bar.
        panel_alinearPegado(ico, vk_alinea::centro_vertical);
        panel_anadePanel(ico_y_tit, ico);
    }
    if (g.titulo != nullptr) {
        panel_anade(ico_y_tit, std::exchange(g.titulo, nullptr));
        panel_ancho_panel_no_cuenta(ico_y_tit);
    }
    panel_alinear(ico_y_tit, g.alineacion_titulo);
    panel_alinearPegado(ico_y_tit, vk_alinea::expandido_vertical);
    const uint16_t margen = pnpaleta_tamano(vk_tamano::marco_pequeno);
    panel_setMargen(ico_y_tit, margen, margen);

    Panel_t* izq = panel_creaConDisposicion("izq", dispcaja_creaCajaHorizontal());
    panel_anadePanel(izq, ico_y_tit);
    panel_alinear(izq, vk_alinea::expandido_horizontal);
    if (g.posicion_datos != grupanel_posicion::debajo && g.panel != nullptr) {
        if (color != VK_NINGUNO)
            comp_setColorFondo(panel_getComp(g.panel), color);
        panel_anadePanel(izq, g.panel);
        if (g.posicion_datos == grupanel_posicion::en_titulo) {
            panel_setSeparacionColumna(izq, 0, pnpaleta_tamano(vk_tamano::marco_pequeno),
                                       pnpaleta_tamano(vk_tamano::indentacion));
            panel_setSeparacionColumna(izq, 1, pnpaleta_tamano(vk_tamano::indentacion),
                                       pnpaleta_tamano(vk_tamano::marco_pequeno));
        } else {
            panel_alinear(izq, vk_alinea::izquierda);
        }
    }
    panel_alinearPegado(izq, vk_alinea::centro_vertical);
    panel_setEnBorde(titulo, izq, vk_borde::centro);

    if (g.derecha != nullptr || g.bloqueado != nullptr || g.desplegable == CIERTO) {
        Panel_t* der = panel_creaConDisposicion("der", dispcaja_creaCajaHorizontal());
        if (g.derecha != nullptr)
            panel_anade(der, std::exchange(g.derecha, nullptr));
        if (g.bloqueado != nullptr)
            panel_anadePanel(der, envuelve_boton(vk::grupanel::crea_boton_bloqueo(std::exchange(g.bloqueo, nullptr),
                                                                                  g.tooltip_bloqueo)));
        if (g.desplegable == CIERTO)
            panel_anadePanel(
                der, envuelve_boton(grupanel_boton_plegar_desplegar(
                         plegable, nullptr, g.clave, g.desplegado_por_defecto, grupanel_redisposicion::segun_dialogo)));
        panel_alinearPegado(der, vk_alinea::derecha);
        panel_alinearPegado(der, vk_alinea::centro_vertical);
        panel_setEnBorde(titulo, der, vk_borde::este);
    }

    if (e.barra == vk::grupanel::linea_debajo) {
        Panel_t* linea = pnpanel_encapsula_panel_en_bordes(pnfondo_panel_linea_horizontal(estilo_linea, margen_linea));
        panel_setMargenVertical(linea, pnpaleta_tamano(vk_tamano::marco_pequeno), 0);
        Panel_t* con_linea = panel_creaConDisposicion("tit_y_lhor", dispborde_creaDisposicionEnBordes());
        panel_setEnBorde(con_linea, titulo, vk_borde::centro);
        panel_setEnBorde(con_linea, linea, vk_borde::sur);
        return con_linea;
    }
    if (e.barra == vk::grupanel::tintada) {
        panel_alinearPegado(titulo, vk_alinea::centro_vertical);
        comp_setColorFondo(panel_getComp(titulo), pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::barra_grupo));
    }
    return titulo;
}

Panel_t* crea_cuerpo(vk::grupanel::Grupo& g, bool crece)
{
    Panel_t* datos = g.posicion_datos == grupanel_posicion::debajo ? g.panel : nullptr;
    if (datos == nullptr && g.ayuda == nullptr)
        return nullptr;
    const bool ambos = datos != nullptr && g.ayuda != nullptr;
    if (!ambos && !vk::grupanel::es_caja_sombreada(g.estilo))
        return datos != nullptr ? datos : g.ayuda;
    Panel_t* cuerpo =
        panel_creaConDisposicion("datos", crece ? dispborde_creaDisposicionEnBordes() : dispcaja_creaCajaVertical());
    const bool ayuda_encima = g.posicion_ayuda == grupanel_posicion_ayuda::encima;
    auto pon = [&](Panel_t* p, uint32_t borde) {
        if (p == nullptr)
            return;
        if (crece)
            panel_setEnBorde(cuerpo, p, borde);
        else
            panel_anadePanel(cuerpo, p);
    };
    if (ayuda_encima)
        pon(g.ayuda, vk_borde::norte);
    pon(datos, vk_borde::centro);
    if (!ayuda_encima)
        pon(g.ayuda, vk_borde::sur);
    if (!crece) {
        panel_alinearPegado(cuerpo, vk_alinea::arriba);
        panel_alinearPegado(cuerpo, vk_alinea::expandido_horizontal);
    }
    return cuerpo;
}

bool valido(const vk::grupanel::Grupo& g)
{
    REQUIRE_OR(g.estilo < estilos.size(), false);
    REQUIRE_OR(g.posicion_ayuda <= grupanel_posicion_ayuda::debajo_tambien, false);
    return true;
}

void trata_exterior_borde(Panel_t* grupo)
{
    comp_setTipoBorde(panel_getComp(grupo), vk_tipo_borde::grupo);
}

Panel_t* caja_sombreada(Panel_t* grupo)
{
    comp_setColorFondo(panel_getComp(grupo), pnpaleta_color_rgbe_tema_fondo_grupanel(grupo, nivel_caja_sombreada, 0));
    if (pnpaleta_con_aspecto_plano() == CIERTO)
        comp_setTipoBorde(panel_getComp(grupo), vk_tipo_borde::grupo);
    else
        pnfondo_set_tipo_marco(grupo, vk_tipo_marco::linea);
    return pnpanel_encapsula_panel_segun_redimensionable(grupo);
}

} // namespace

namespace vk::grupanel {

void descarta_entregado(Panel_t* panel, Componente_t* titulo, Imagen_t* icono)
{
    destruye_panel(panel);
    destruye_comp(titulo);
    imagen_destruye_opcional(&icono);
}

Panel_t* grupanel_crea(Grupo g)
{
    if (!valido(g)) {
        descarta(g);
        return nullptr;
    }
    if (g.bloqueado == nullptr)
        vk::destroy(&g.bloqueo);
    const Estilo& e = estilos[g.estilo];
    const bool con_barra = g.icono != nullptr || g.titulo != nullptr || g.derecha != nullptr || g.bloqueado != nullptr;
    const bool crece = e.crece_siempre || (g.panel != nullptr && panel_esRedimensionable(g.panel) == CIERTO);
    if (g.bloqueado != nullptr && g.bloqueo == nullptr) {
        g.bloqueo = vk::make<i_datos_boton_bloquear_t>();
        *g.bloqueo = {g.modo_bloqueo, g.bloqueado, *g.bloqueado, nullptr, nullptr, g.panel};
    }
    if (g.desplegable != CIERTO && con_barra && g.panel != nullptr && g.posicion_datos == grupanel_posicion::debajo &&
        g.estilo == estilo_desplegable_en_pruebas && std::getenv("ENPRUEBA_GRUPANEL_DESPLEGABLE") != nullptr) {
        g.desplegable = CIERTO;
        g.clave = nullptr;
        g.desplegado_por_defecto = CIERTO;
    }

    Panel_t* cuerpo = crea_cuerpo(g, crece);
    if (cuerpo != nullptr)
        trata_cuerpo(cuerpo, e, con_barra, crece);

    Panel_t* barra = nullptr;
    if (con_barra) {
        if (g.desplegable == CIERTO && cuerpo != nullptr)
            cuerpo = crece ? pnpanel_encapsula_panel_pegado(cuerpo) : pnpanel_encapsula_panel_en_bordes(cuerpo);
        barra = grupanel_crea_barra_titulo(g, e, g.desplegable == CIERTO ? cuerpo : nullptr);
    } else if (g.posicion_datos != grupanel_posicion::debajo) {
        // Data meant for a title bar that is not made go to the body.
        cuerpo = cuerpo == nullptr ? g.panel : pnpanel_crea_en_vertical_2("datos", g.panel, cuerpo, 0);
    }

    Panel_t* grupo = crece ? pnpanel_crea_en_bordes_2_norte_centro("grupanel", barra, cuerpo, 0)
                           : pnpanel_crea_en_vertical_2("grupanel", barra, cuerpo, pnpanel_alineacion::arriba_ancho);
    switch (e.exterior) {
    case sin_exterior: break;
    case borde: trata_exterior_borde(grupo); break;
    case caja_sombreada: return ::caja_sombreada(grupo);
    }
    return grupo;
}

} // namespace vk::grupanel
