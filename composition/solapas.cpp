// Tabs: tab containers built from pages given at once, and pages appended to
// a tab control made elsewhere, with an activation check on the tab or a tab
// icon that follows check boxes.
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "resources/icons.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/serixa.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/tab.h"

#include <initializer_list>

using namespace vk::pnpanel;

// Builds tab pages by two routes. The pnpanel_crea_en_solapas functions gather their arguments
// into Pagina values, and crea_en_solapas makes a new tab control from them inside an expanded
// container. The append functions describe their variant in a Solapa and add one page to an
// existing control. On both routes a page with an activation flag is wrapped in two layers,
// content and empty, and a receiver switches between them. Pages tied to check boxes take a third,
// simpler path that swaps an ok or cancel icon. A page's index is the number of tabs before it is
// added.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr const char* nombre_capas = "capas_panel_solapa";
// Layer numbers follow the order in which capas_de adds the panels: content first, empty second.
// Changing one without the other would show the wrong layer.
constexpr uint32_t capa_contenido = 0;
constexpr uint32_t capa_vacia = 1;
// One page as received by the public functions. The values are filled by position, so the order of
// the fields must match the order in the Pagina{...} lists further down.
struct Pagina
{
    // May be null, in which case the tab gets a blank title.
    const WCHAR* titulo;
    const WCHAR* ayuda;
    // Optional. When the page is skipped for lack of a panel, the icon is destroyed, so the caller
    // must not use it after the call.
    Imagen_t* icono;
    // A null panel means that this page is left out of the control.
    Panel_t* panel;
    // When not null, the tab gets an activation check tied to this flag and the page is wrapped in
    // layers.
    qzbool* activacion;
    // Read only when activacion is given.
    pnpanel_tipo_visibilidad_check_edit_t tipo;
    // Optional output that receives the page's position in the control; it is left untouched when
    // the page is skipped.
    uint32_t* indice;
};

// The activation check of a page shows its content or its empty layer, and
// enables or disables it, by the page's visibility type.
void pnpanel_aplica_activacion_solapa(Evento_t*, Tab_t* tab, Panel_t* capas, uint32_t indice,
                                      pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    // The state comes from the tab itself and not from the caller's flag, so the page must already
    // be in the control under this index.
    qzbool visible = CIERTO, con_resize = FALSO, activo = CIERTO;
    // A type out of range is reported and leaves the page as it is.
    if (!pnpanel_estado_tipo_visibilidad(tipo, CIERTO, tab_getEstadoActivacionSolapa(tab, indice), &visible,
                                         &con_resize, &activo))
        return;
    // Switching layers keeps the page and its tab in place, and just its contents change. The
    // enabled state is set on the layered panel, so it covers whichever layer is showing.
    dispcapa_muestraCapa(capas, visible == CIERTO ? capa_contenido : capa_vacia);
    panel_setActivo(capas, activo);
}

// Only the shown layer writes its data: a page switched off writes nothing.
Panel_t* capas_de(Panel_t* contenido)
{
    Panel_t* capas = panel_creaConDisposicion(nombre_capas, dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    // The order matters: the first panel added becomes capa_contenido (0) and the second
    // capa_vacia (1).
    panel_anadePanel(capas, contenido);
    panel_anadePanel(capas, panel_crea_vacio());
    return capas;
}

// Keeps the page in step with its activation check from now on. The page must have been added to
// the tab beforehand, because the handler asks the tab for the state at this index.
void sigue_activacion(Tab_t* tab, Panel_t* capas, uint32_t indice, pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    ReceptorAccion_t* receptor = vk::action_receiver<pnpanel_aplica_activacion_solapa>(tab, capas, indice, tipo);
    // Applied once by hand so that the page starts out matching its check, without waiting for the
    // first click. There is no event yet, and the handler ignores that argument, so null will do.
    pnpanel_aplica_activacion_solapa(nullptr, tab, capas, indice, tipo);
    tab_anadeReceptorActivacionSolapa(tab, receptor);
}

// Adds one page of a new tab control: works out its index, wraps it if it can be switched off,
// dresses the outer panel and then hands it to the tab. Title, help, icon and colour go on the
// panel that the tab receives, which for a page with activation is the layered one and not
// p.panel.
void pnpanel_anade_pagina_solapas(Tab_t* tab, const Pagina& p, uint32_t fondo, bool fondo_valido)
{
    // A missing panel takes no position, so later pages move down. With panels A, null, C, page A
    // gets index 0 and C gets index 1. The icon would otherwise be left without an owner, so it is
    // destroyed here through a local copy of the pointer, as p is const.
    if (p.panel == nullptr) {
        Imagen_t* icono = p.icono;
        imagen_destruye_opcional(&icono);
        return;
    }
    // Taken before the page is added: a control with two tabs, 0 and 1, gives index 2 to the new
    // one. Reading the count after adding would give one too many.
    const uint32_t indice = tab_numCarpetas(tab);
    if (p.indice != nullptr)
        *p.indice = indice;
    // From here on pagina is the panel that becomes the tab's page, either the layers around the
    // content or the content itself.
    Panel_t* pagina = p.activacion != nullptr ? capas_de(p.panel) : p.panel;
    pnpanel_set_margen_exterior(pagina, pnpanel_margen_exterior::simple);
    // The title gets a space on each side, so "Datos" becomes " Datos ". A null title is replaced
    // by an empty one, which leaves two spaces.
    if (fondo_valido)
        panel_setTexto_u(pagina, vk::formatted(u" %s ", p.titulo != nullptr ? p.titulo : u""));
    if (p.icono != nullptr)
        panel_setIcono(pagina, p.icono);
    if (widestr_nousar_hay_texto(p.ayuda) == CIERTO)
        comp_setAyuda_u(panel_getComp(pagina), p.ayuda);
    // With sin_fondo neither branch applies and the page keeps the colour it came with.
    if (fondo == pnpanel_fondo_solapas::color_tema)
        comp_setColorFondo(panel_getComp(pagina), pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::pagina_solapa));
    else if (fondo == pnpanel_fondo_solapas::transparente)
        comp_setColorFondoTransparente(panel_getComp(pagina));
    if (p.activacion != nullptr) {
        // The page goes in first and is followed afterwards, because sigue_activacion reads the
        // activation state by index and that index exists only once the tab has been added.
        tab_anadeSolapaATabConActivacion(tab, pagina, p.activacion);
        sigue_activacion(tab, pagina, indice, p.tipo);
    } else {
        tab_anadeSolapaATab(tab, pagina);
    }
}

// Common end of the whole numbered family: creates the control, adds the pages in list order and
// returns the panel that contains it. The list is needed only during the call, since the receivers
// bind the tab, the layers, the index and the type, not the Pagina.
Panel_t* crea_en_solapas(const char* nombre, std::initializer_list<Pagina> paginas, uint32_t tipo_fondo,
                         Tab_t** tab_out)
{
    Tab_t* tab = nullptr;
    // The same control is obtained in two forms: the component, which is placed in the container,
    // and the Tab_t, which is used for adding pages.
    Componente_t* comp_tab = tab_crea(nombre, &tab);
    // Relies on transparente being the highest accepted value, so a new background kind numbered
    // above it would be reported here until this limit is moved.
    const bool fondo_valido = tipo_fondo <= pnpanel_fondo_solapas::transparente;
    if (!fondo_valido)
        REPORT_UNHANDLED();
    // A value out of range is reported and then treated as sin_fondo, so the control is still
    // built and the caller still gets a panel.
    const uint32_t fondo = fondo_valido ? tipo_fondo : pnpanel_fondo_solapas::sin_fondo;
    // The transparent background goes with the flat tab style; the other kinds use the normal one.
    tab_setTipoSolapas(tab, fondo == pnpanel_fondo_solapas::transparente ? vk_estilo_solapas::plano
                                                                         : vk_estilo_solapas::normal);
    for (const Pagina& p : paginas)
        pnpanel_anade_pagina_solapas(tab, p, fondo, fondo_valido);
    // The caller may pass null if it has no further use for the control; the pages are already in
    // place when the pointer is handed out.
    if (tab_out != nullptr)
        *tab_out = tab;
    Panel_t* contenedor = panel_crea("pnpanel_solapas");
    panel_anade(contenedor, comp_tab);
    // The container takes the expanded alignment so that the tabs follow the space given to the
    // container.
    vk::pnpanel::pnpanel_aplica_tipo_alineacion(contenedor, pnpanel_alineacion::expandido);
    return contenedor;
}

// Options of an appended page. The defaults describe the plainest page, so callers name only what
// differs. They use designated initialisers, which C++ requires in declaration order, so moving a
// field here means reordering those calls.
struct Solapa
{
    bool con_margen = false;
    // Takes effect only if the caller's panel says it can be aligned.
    bool alineada = false;
    // A null pointer means a page with no activation check, which also spares it the layers.
    qzbool* activacion = nullptr;
    // Optional output, written before the page is added.
    uint32_t* indice = nullptr;
};

// Adds one page to a control made elsewhere. Unlike the pages of crea_en_solapas, a null panel is
// a caller error here and not a page to skip, the title is used as given with no added spaces, and
// the background and tab style of the control are left alone.
void pnpanel_anade_solapa_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel, Componente_t* comp_tab,
                            const Solapa& o)
{
    // Callers hold the control as a component, so the tab is recovered from it, and the check that
    // follows catches a component that yields none.
    Tab_t* tab = tab_getTab(comp_tab);
    REQUIRE_NOT_NULL(tab);
    REQUIRE_NOT_NULL(panel);
    const uint32_t indice = tab_numCarpetas(tab);
    if (o.indice != nullptr)
        *o.indice = indice;
    // The panel is wrapped first, so the margin and the alignment below are set on the wrapper and
    // not on the panel the caller passed.
    Panel_t* pagina = pnpanel_encapsula_pegado(panel_getComp(panel));
    if (o.con_margen)
        pnpanel_set_margen_exterior(pagina, pnpanel_margen_exterior::simple);
    // The question is put to the caller's panel, but the alignment is applied to its wrapper,
    // which is stuck to the left and to the top.
    if (o.alineada && panel_esAlineable(panel) == CIERTO) {
        panel_alinearPegado(pagina, vk_alinea::izquierda);
        panel_alinearPegado(pagina, vk_alinea::arriba);
    }
    // Layers go on last, around the wrapper, so the margin and the alignment belong to the content
    // layer. What follows must use the new pagina, since it is the one the tab will own as a page.
    if (o.activacion != nullptr)
        pagina = capas_de(pagina);
    panel_setTexto_u(pagina, titulo);
    if (ayuda != nullptr)
        comp_setAyuda_u(panel_getComp(pagina), ayuda);
    // The same order as in pnpanel_anade_pagina_solapas: add the page, then follow its check at
    // the index taken above. The visibility type is fixed here, as the append functions offer no
    // choice of it.
    if (o.activacion != nullptr) {
        tab_anadeSolapaATabConActivacion(tab, pagina, o.activacion);
        sigue_activacion(tab, pagina, indice, pnpanel_visibilidad::visible_si_marcado);
    } else {
        tab_anadeSolapaATab(tab, pagina);
    }
}

// Loads a new image at each call, so whoever calls this has to destroy it; cambia_icono does.
Imagen_t* icono_de(bool marcado)
{
    return marcado ? imagen_nousar_carga_recurso(icono_recurso_ok, 0, vk_modulo, "ok")
                   : imagen_nousar_carga_recurso(icono_recurso_cancel, 0, vk_modulo, "cancel");
}

void cambia_icono(Tab_t* tab, uint32_t indice, bool marcado)
{
    Imagen_t* icono = icono_de(marcado);
    tab_cambiaIconoSolapa(tab, icono, indice);
    // The image was loaded for this change alone and is released as soon as the tab has been given
    // it, so repeated clicks do not pile up images.
    imagen_destruye(&icono);
}

// Tells whether at least one check is marked and stops at the first one found. A null or empty
// array counts as none marked.
bool alguno_marcado(ArrPuntero_t* checks)
{
    const uint32_t n = checks != nullptr ? arr_NumElemsPuntero(checks) : 0;
    for (uint32_t i = 0; i < n; ++i)
        if (comp_estaMarcado(static_cast<Componente_t*>(arr_GetPunteroConTipo(checks, i, nullptr))) == CIERTO)
            return true;
    return false;
}

void receptor_icono_check(Evento_t* evento, Tab_t* tab, uint32_t indice)
{
    // The check that fired is the one tied to the tab, so its state is read from the event and no
    // pointer to it has to be bound.
    cambia_icono(tab, indice, comp_estaMarcado(evtaccion_getComponente(evento)) == CIERTO);
}

// Any of the checks can fire this, and the one that did is not enough to decide the icon: if it
// was cleared while another is still marked, the tab must keep the ok icon. That is why the whole
// array is read again and the event ignored.
void receptor_icono_checks(Evento_t*, Tab_t* tab, uint32_t indice, ArrPuntero_t* checks)
{
    cambia_icono(tab, indice, alguno_marcado(checks));
}

// Adds a page whose tab shows an icon from the start and returns its index, which the callers bind
// to their receivers for later icon changes. The panel goes in as it is, with no wrapper, margin
// or layers.
uint32_t anade_pagina_con_icono(Panel_t* panel, Componente_t* comp_tab, const WCHAR* titulo, bool marcado)
{
    Tab_t* tab = tab_getTab(comp_tab);
    panel_setTexto_u(panel, titulo);
    const uint32_t indice = tab_numCarpetas(tab);
    tab_anadeSolapaATab(tab, panel);
    // The icon is set by index, so this has to come after the page has been added.
    cambia_icono(tab, indice, marcado);
    return indice;
}

} // namespace

// First of a family that differs only in the number of pages. A page takes seven arguments in a
// fixed order: title, help, icon, panel, activation flag, visibility type and index output. After
// the last page come the background kind and the optional output for the control, both shared by
// all the pages.
Panel_t* pnpanel_crea_en_solapas_2(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, uint32_t tipo_fondo, Tab_t** tab)
{
    // The order of this list is the order of the tabs, and the values inside the braces fill the
    // fields of Pagina by position.
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2}},
                           tipo_fondo, tab);
}

// A null panel in the middle closes the gap: with panel2 null, *indice1 is 0 and *indice3 is 1,
// while *indice2 keeps the value it had. Callers that read the indices of optional pages should
// therefore give them a value beforehand.
Panel_t* pnpanel_crea_en_solapas_3(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3}},
                           tipo_fondo, tab);
}

// With four panels present the indices written are 0 to 3. They are filled in during the call, so
// they can be used as soon as it returns.
Panel_t* pnpanel_crea_en_solapas_4(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                                   Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                                   uint32_t* indice4, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4}},
                           tipo_fondo, tab);
}

// Pages with and without activation can be mixed freely, as the choice is made page by page from
// activacionN. For a page whose flag pointer is null, tipoN is not looked at.
Panel_t* pnpanel_crea_en_solapas_5(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                                   Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                                   uint32_t* indice4, const WCHAR* titulo5, const WCHAR* ayuda5, Imagen_t* icono5,
                                   Panel_t* panel5, qzbool* activacion5, pnpanel_tipo_visibilidad_check_edit_t tipo5,
                                   uint32_t* indice5, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5}},
                           tipo_fondo, tab);
}

// An icon given for a page with a null panel is destroyed during the call, so a caller may load
// all its icons first and decide on the panels afterwards.
Panel_t* pnpanel_crea_en_solapas_6(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                                   Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                                   uint32_t* indice4, const WCHAR* titulo5, const WCHAR* ayuda5, Imagen_t* icono5,
                                   Panel_t* panel5, qzbool* activacion5, pnpanel_tipo_visibilidad_check_edit_t tipo5,
                                   uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6, Imagen_t* icono6,
                                   Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
                                   uint32_t* indice6, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5},
                            Pagina{titulo6, ayuda6, icono6, panel6, activacion6, tipo6, indice6}},
                           tipo_fondo, tab);
}

// The background is one for the whole control: pages cannot choose their own colour through these
// arguments, and the transparent kind also changes the style of the tabs.
Panel_t* pnpanel_crea_en_solapas_7(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                                   Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                                   uint32_t* indice4, const WCHAR* titulo5, const WCHAR* ayuda5, Imagen_t* icono5,
                                   Panel_t* panel5, qzbool* activacion5, pnpanel_tipo_visibilidad_check_edit_t tipo5,
                                   uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6, Imagen_t* icono6,
                                   Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
                                   uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7,
                                   Panel_t* panel7, qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7,
                                   uint32_t* indice7, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5},
                            Pagina{titulo6, ayuda6, icono6, panel6, activacion6, tipo6, indice6},
                            Pagina{titulo7, ayuda7, icono7, panel7, activacion7, tipo7, indice7}},
                           tipo_fondo, tab);
}

// The returned panel is the container, not the control. A caller that wants to act on the tabs
// later has to ask for them through the tab argument.
Panel_t* pnpanel_crea_en_solapas_8(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                                   Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                                   uint32_t* indice4, const WCHAR* titulo5, const WCHAR* ayuda5, Imagen_t* icono5,
                                   Panel_t* panel5, qzbool* activacion5, pnpanel_tipo_visibilidad_check_edit_t tipo5,
                                   uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6, Imagen_t* icono6,
                                   Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
                                   uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7,
                                   Panel_t* panel7, qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7,
                                   uint32_t* indice7, const WCHAR* titulo8, const WCHAR* ayuda8, Imagen_t* icono8,
                                   Panel_t* panel8, qzbool* activacion8, pnpanel_tipo_visibilidad_check_edit_t tipo8,
                                   uint32_t* indice8, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5},
                            Pagina{titulo6, ayuda6, icono6, panel6, activacion6, tipo6, indice6},
                            Pagina{titulo7, ayuda7, icono7, panel7, activacion7, tipo7, indice7},
                            Pagina{titulo8, ayuda8, icono8, panel8, activacion8, tipo8, indice8}},
                           tipo_fondo, tab);
}

// The activation flags are handed to the control by pointer and not by value, so they should be
// variables that last as long as the dialog and not temporaries of the building function.
Panel_t* pnpanel_crea_en_solapas_9(const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1,
                                   Panel_t* panel1, qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1,
                                   uint32_t* indice1, const WCHAR* titulo2, const WCHAR* ayuda2, Imagen_t* icono2,
                                   Panel_t* panel2, qzbool* activacion2, pnpanel_tipo_visibilidad_check_edit_t tipo2,
                                   uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3, Imagen_t* icono3,
                                   Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
                                   uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4,
                                   Panel_t* panel4, qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4,
                                   uint32_t* indice4, const WCHAR* titulo5, const WCHAR* ayuda5, Imagen_t* icono5,
                                   Panel_t* panel5, qzbool* activacion5, pnpanel_tipo_visibilidad_check_edit_t tipo5,
                                   uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6, Imagen_t* icono6,
                                   Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
                                   uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7,
                                   Panel_t* panel7, qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7,
                                   uint32_t* indice7, const WCHAR* titulo8, const WCHAR* ayuda8, Imagen_t* icono8,
                                   Panel_t* panel8, qzbool* activacion8, pnpanel_tipo_visibilidad_check_edit_t tipo8,
                                   uint32_t* indice8, const WCHAR* titulo9, const WCHAR* ayuda9, Imagen_t* icono9,
                                   Panel_t* panel9, qzbool* activacion9, pnpanel_tipo_visibilidad_check_edit_t tipo9,
                                   uint32_t* indice9, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5},
                            Pagina{titulo6, ayuda6, icono6, panel6, activacion6, tipo6, indice6},
                            Pagina{titulo7, ayuda7, icono7, panel7, activacion7, tipo7, indice7},
                            Pagina{titulo8, ayuda8, icono8, panel8, activacion8, tipo8, indice8},
                            Pagina{titulo9, ayuda9, icono9, panel9, activacion9, tipo9, indice9}},
                           tipo_fondo, tab);
}

// The number in the name counts the places, not the tabs shown: with three of the ten panels null,
// the control has seven tabs, numbered 0 to 6.
Panel_t* pnpanel_crea_en_solapas_10(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, const WCHAR* titulo8,
    const WCHAR* ayuda8, Imagen_t* icono8, Panel_t* panel8, qzbool* activacion8,
    pnpanel_tipo_visibilidad_check_edit_t tipo8, uint32_t* indice8, const WCHAR* titulo9, const WCHAR* ayuda9,
    Imagen_t* icono9, Panel_t* panel9, qzbool* activacion9, pnpanel_tipo_visibilidad_check_edit_t tipo9,
    uint32_t* indice9, const WCHAR* titulo10, const WCHAR* ayuda10, Imagen_t* icono10, Panel_t* panel10,
    qzbool* activacion10, pnpanel_tipo_visibilidad_check_edit_t tipo10, uint32_t* indice10, uint32_t tipo_fondo,
    Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5},
                            Pagina{titulo6, ayuda6, icono6, panel6, activacion6, tipo6, indice6},
                            Pagina{titulo7, ayuda7, icono7, panel7, activacion7, tipo7, indice7},
                            Pagina{titulo8, ayuda8, icono8, panel8, activacion8, tipo8, indice8},
                            Pagina{titulo9, ayuda9, icono9, panel9, activacion9, tipo9, indice9},
                            Pagina{titulo10, ayuda10, icono10, panel10, activacion10, tipo10, indice10}},
                           tipo_fondo, tab);
}

// There is no function for eleven pages between this one and the one for ten. A null panel12
// covers that case: the twelfth page is skipped and the control ends up with exactly eleven tabs.
Panel_t* pnpanel_crea_en_solapas_12(
    const char* nombre, const WCHAR* titulo1, const WCHAR* ayuda1, Imagen_t* icono1, Panel_t* panel1,
    qzbool* activacion1, pnpanel_tipo_visibilidad_check_edit_t tipo1, uint32_t* indice1, const WCHAR* titulo2,
    const WCHAR* ayuda2, Imagen_t* icono2, Panel_t* panel2, qzbool* activacion2,
    pnpanel_tipo_visibilidad_check_edit_t tipo2, uint32_t* indice2, const WCHAR* titulo3, const WCHAR* ayuda3,
    Imagen_t* icono3, Panel_t* panel3, qzbool* activacion3, pnpanel_tipo_visibilidad_check_edit_t tipo3,
    uint32_t* indice3, const WCHAR* titulo4, const WCHAR* ayuda4, Imagen_t* icono4, Panel_t* panel4,
    qzbool* activacion4, pnpanel_tipo_visibilidad_check_edit_t tipo4, uint32_t* indice4, const WCHAR* titulo5,
    const WCHAR* ayuda5, Imagen_t* icono5, Panel_t* panel5, qzbool* activacion5,
    pnpanel_tipo_visibilidad_check_edit_t tipo5, uint32_t* indice5, const WCHAR* titulo6, const WCHAR* ayuda6,
    Imagen_t* icono6, Panel_t* panel6, qzbool* activacion6, pnpanel_tipo_visibilidad_check_edit_t tipo6,
    uint32_t* indice6, const WCHAR* titulo7, const WCHAR* ayuda7, Imagen_t* icono7, Panel_t* panel7,
    qzbool* activacion7, pnpanel_tipo_visibilidad_check_edit_t tipo7, uint32_t* indice7, const WCHAR* titulo8,
    const WCHAR* ayuda8, Imagen_t* icono8, Panel_t* panel8, qzbool* activacion8,
    pnpanel_tipo_visibilidad_check_edit_t tipo8, uint32_t* indice8, const WCHAR* titulo9, const WCHAR* ayuda9,
    Imagen_t* icono9, Panel_t* panel9, qzbool* activacion9, pnpanel_tipo_visibilidad_check_edit_t tipo9,
    uint32_t* indice9, const WCHAR* titulo10, const WCHAR* ayuda10, Imagen_t* icono10, Panel_t* panel10,
    qzbool* activacion10, pnpanel_tipo_visibilidad_check_edit_t tipo10, uint32_t* indice10, const WCHAR* titulo11,
    const WCHAR* ayuda11, Imagen_t* icono11, Panel_t* panel11, qzbool* activacion11,
    pnpanel_tipo_visibilidad_check_edit_t tipo11, uint32_t* indice11, const WCHAR* titulo12, const WCHAR* ayuda12,
    Imagen_t* icono12, Panel_t* panel12, qzbool* activacion12, pnpanel_tipo_visibilidad_check_edit_t tipo12,
    uint32_t* indice12, uint32_t tipo_fondo, Tab_t** tab)
{
    return crea_en_solapas(nombre,
                           {Pagina{titulo1, ayuda1, icono1, panel1, activacion1, tipo1, indice1},
                            Pagina{titulo2, ayuda2, icono2, panel2, activacion2, tipo2, indice2},
                            Pagina{titulo3, ayuda3, icono3, panel3, activacion3, tipo3, indice3},
                            Pagina{titulo4, ayuda4, icono4, panel4, activacion4, tipo4, indice4},
                            Pagina{titulo5, ayuda5, icono5, panel5, activacion5, tipo5, indice5},
                            Pagina{titulo6, ayuda6, icono6, panel6, activacion6, tipo6, indice6},
                            Pagina{titulo7, ayuda7, icono7, panel7, activacion7, tipo7, indice7},
                            Pagina{titulo8, ayuda8, icono8, panel8, activacion8, tipo8, indice8},
                            Pagina{titulo9, ayuda9, icono9, panel9, activacion9, tipo9, indice9},
                            Pagina{titulo10, ayuda10, icono10, panel10, activacion10, tipo10, indice10},
                            Pagina{titulo11, ayuda11, icono11, panel11, activacion11, tipo11, indice11},
                            Pagina{titulo12, ayuda12, icono12, panel12, activacion12, tipo12, indice12}},
                           tipo_fondo, tab);
}

void pnpanel_append_solapa_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab)
{
    // Empty braces give the defaults of Solapa: no margin, no alignment, no activation and no
    // index output.
    pnpanel_anade_solapa_u(titulo, nullptr, panel, tab, {});
}

void pnpanel_append_solapa(const char* titulo, Panel_t* panel, Componente_t* tab)
{
    // The converted title is a temporary that lives until the end of this statement, which covers
    // the whole call; the same holds for the other narrow versions below.
    pnpanel_append_solapa_u(vk::Wide{titulo}, panel, tab);
}

void pnpanel_append_solapa_con_ayuda_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel, Componente_t* tab)
{
    // A null help text is allowed and leaves the page without one; an empty text is not null and
    // is set as it is.
    pnpanel_anade_solapa_u(titulo, ayuda, panel, tab, {});
}

void pnpanel_append_solapa_con_ayuda(const char* titulo, const char* ayuda, Panel_t* panel, Componente_t* tab)
{
    // The narrow version converts both texts and forwards them, so any change in behaviour belongs
    // in the wide one.
    pnpanel_append_solapa_con_ayuda_u(vk::Wide{titulo}, vk::Wide{ayuda}, panel, tab);
}

void pnpanel_append_solapa_con_ayuda_con_margen_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                  Componente_t* tab)
{
    // The margin goes on the wrapper around the panel, so the caller's own panel keeps its
    // settings.
    pnpanel_anade_solapa_u(titulo, ayuda, panel, tab, {.con_margen = true});
}

void pnpanel_append_solapa_con_margen_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab)
{
    pnpanel_anade_solapa_u(titulo, nullptr, panel, tab, {.con_margen = true});
}

void pnpanel_append_solapa_con_margen(const char* titulo, Panel_t* panel, Componente_t* tab)
{
    // Forwards to the wide version with the margin, so the two cannot drift apart.
    pnpanel_append_solapa_con_margen_u(vk::Wide{titulo}, panel, tab);
}

void pnpanel_append_solapa_con_margen_e_indice_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab,
                                                 uint32_t* indice)
{
    // The index is written before the page is added; in a control that holds three tabs, *indice
    // becomes 3. A null indice is accepted and ignored.
    pnpanel_anade_solapa_u(titulo, nullptr, panel, tab, {.con_margen = true, .indice = indice});
}

void pnpanel_append_solapa_alineada_u(const WCHAR* titulo, Panel_t* panel, Componente_t* tab)
{
    // The aligned variants also ask for the margin. For a panel that cannot be aligned, the margin
    // is all that remains, and the page then equals that of pnpanel_append_solapa_con_margen_u.
    pnpanel_anade_solapa_u(titulo, nullptr, panel, tab, {.con_margen = true, .alineada = true});
}

void pnpanel_append_solapa_alineada(const char* titulo, Panel_t* panel, Componente_t* tab)
{
    pnpanel_append_solapa_alineada_u(vk::Wide{titulo}, panel, tab);
}

// The page shows its content or an empty layer according to the check on its tab. A null
// activacion gives an ordinary page with no check, because the builder decides by that pointer.
void pnpanel_append_solapa_con_checkbox_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel, qzbool* activacion,
                                          Componente_t* tab, uint32_t* indice)
{
    pnpanel_anade_solapa_u(titulo, ayuda, panel, tab, {.activacion = activacion, .indice = indice});
}

void pnpanel_append_solapa_con_checkbox(const char* titulo, const char* ayuda, Panel_t* panel, qzbool* activacion,
                                        Componente_t* tab, uint32_t* indice)
{
    // The flag and the index output pass through unchanged; the texts are all that is converted.
    pnpanel_append_solapa_con_checkbox_u(vk::Wide{titulo}, vk::Wide{ayuda}, panel, activacion, tab, indice);
}

void pnpanel_append_solapa_con_checkbox_con_margen_u(const WCHAR* titulo, const WCHAR* ayuda, Panel_t* panel,
                                                     qzbool* activacion, Componente_t* tab, uint32_t* indice)
{
    // The margin ends up inside the content layer, since the layers are wrapped around the panel
    // that already has it.
    pnpanel_anade_solapa_u(titulo, ayuda, panel, tab, {.con_margen = true, .activacion = activacion, .indice = indice});
}

void pnpanel_append_solapa_con_checkbox_alineada(const char* titulo, const char* ayuda, Panel_t* panel,
                                                 qzbool* activacion, Componente_t* tab, uint32_t* indice)
{
    // Goes straight to the shared builder with both converted texts, as this combination of
    // options has no wide function to forward to. The options follow the order of the fields in
    // Solapa.
    pnpanel_anade_solapa_u(vk::Wide{titulo}, vk::Wide{ayuda}, panel, tab,
                           {.con_margen = true, .alineada = true, .activacion = activacion, .indice = indice});
}

// The check is an ordinary component placed elsewhere, not a check on the tab: the page stays
// visible and enabled whatever its state, and only the icon changes.
void pnpanel_append_solapa_con_check_e_imagen_asociada_u(const WCHAR* titulo, Panel_t* panel, Componente_t* check,
                                                         Componente_t* tab)
{
    REQUIRE_NOT_NULL(check);
    // Verified before anything is added, because the helper uses the tab without testing it.
    REQUIRE_NOT_NULL(tab_getTab(tab));
    // The first icon comes from the check's state at this moment, so the check should already hold
    // its initial value when the page is appended.
    const uint32_t indice = anade_pagina_con_icono(panel, tab, titulo, comp_estaMarcado(check) == CIERTO);
    // The index is bound by value. It keeps pointing at this page while the tabs before it stay as
    // they are; inserting or removing one there would send the icon to another tab.
    vk::on_action<receptor_icono_check>(check, tab_getTab(tab), indice);
}

void pnpanel_append_solapa_con_check_e_imagen_asociada(const char* titulo, Panel_t* panel, Componente_t* check,
                                                       Componente_t* tab)
{
    pnpanel_append_solapa_con_check_e_imagen_asociada_u(vk::Wide{titulo}, panel, check, tab);
}

// One icon stands for a group of checks: ok while at least one is marked, cancel when none is. The
// title is already wide here, although the name lacks the ending that the other wide functions
// carry.
void pnpanel_append_solapa_con_checks_e_imagen_asociada(const WCHAR* titulo, Panel_t* panel, ArrPuntero_t* checks,
                                                        Componente_t* tab)
{
    REQUIRE_NOT_NULL(tab_getTab(tab));
    // With a null or empty array no check is marked, so the page gets the cancel icon and keeps
    // it, as the loop below registers nothing.
    const uint32_t indice = anade_pagina_con_icono(panel, tab, titulo, alguno_marcado(checks));
    const uint32_t n = checks != nullptr ? arr_NumElemsPuntero(checks) : 0;
    // The same receiver goes on each check and carries the whole array. With checks A and B
    // marked, clearing A finds B and keeps ok; clearing B as well finds none and sets cancel. The
    // array is bound by pointer and read at each click, so it must last as long as the checks do.
    for (uint32_t i = 0; i < n; ++i)
        vk::on_action<receptor_icono_checks>(static_cast<Componente_t*>(arr_GetPunteroConTipo(checks, i, nullptr)),
                                             tab_getTab(tab), indice, checks);
}
