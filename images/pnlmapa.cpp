// The overview map of a drawing: a modeless window showing the whole
// drawing, a frame on it for the part the active view shows, and a rubber
// band marked with two clicks that zooms the active view.
//
// The window, its view and the active view's frame receptor may outlive the
// record (the application destroys it while they still exist). They name
// the record by a number that is never given twice, and find it through the
// table of live maps, so that after pnlmapa_destruye they find nothing.
#include "support/check.h"
#include "support/handler.h"
#include "support/icon.h"
#include "support/memory.h"
#include "support/message.h"

#include "vormika/pnlmapa.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarplan.h"
#include "platform/trazel.h"
#include "platform/velkit/arbmenu.h"
#include "platform/velkit/areadib.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/raton.h"
#include "platform/velkit/receptor.h"

#include <cmath>
#include <limits>
#include <unordered_map>

// The menu option drives the window: its first press builds it hidden and then shows it, and later
// presses hide or show it. pnlmapa_setVistaActiva links the view to follow, whose repaints move
// the frame through dibuja_marco. Frame and band are drawn in XOR, so drawing one again with the
// same values removes it; marco, inicio and fin must therefore not change between putting a figure
// up and taking it down. An interactive map turns mouse events into a band and then into a zoom of
// the active view.
VK_MODULO("pnlmapa (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnlmapa_ver_mapa, "pnlmapa.msg", 4, 138457, {.es = u"Ver el mapa", .en = u"View the map"})
VK_MESSAGE(msg_pnlmapa_mapa, "pnlmapa.msg", 42, 13299, {.es = u"Mapa", .en = u"Map"})
VK_MESSAGE(msg_pnlmapa_ayuda, "pnlmapa.msg", 80, 138459,
           {.es = u"Activa la ventana en la que se puede ver en todo momento el dibujo completo en tamaño "
                  u"reducido. Puede hacer zoom sobre el mapa en lugar de hacerlo sobre la pantalla.",
            .en = u"Activate the window in which you can see the complete drawing at all times in a reduced "
                  u"size. You can zoom in on the map instead of zooming over the screen."})

} // namespace

VK_ICON_DECLARE(pnlmapa_icono_recurso_1, datos_pnlmapa_icono_recurso_1);
VK_ICON(pnlmapa_icono_recurso_1, datos_pnlmapa_icono_recurso_1, pnlmapa_1)

namespace {

/// The smallest difference of two coordinates that counts as a movement or
/// as a size, in drawing units.
constexpr double umbral = 0.0001;

constexpr uint32_t ancho_area = 100;
constexpr uint32_t alto_area = 75;

/// How frames and bands are drawn on the map.
constexpr uint32_t pluma_marco = 1;
constexpr uint32_t color_marco = 7;

struct Punto
{
    double x = 0;
    double y = 0;
};

} // namespace

struct pnlmapa_t
{
    // Handed back to the application's three functions as it came; nothing here looks inside it or
    // frees it.
    void* dato = nullptr;
    pnlmapa_func_dibuja_t dibujarMapa = nullptr;
    pnlmapa_func_limites_t getLimitesMapa = nullptr;
    pnlmapa_func_primera_vez_t primera_vez = nullptr;
    qzbool bloquea_dibujo = FALSO;
    qzbool mostrado = FALSO;
    vistaqzp_t* vista_mapa = nullptr;
    vistaqzp_t* vista_activa = nullptr;
    vistaqzp_receptor_t* receptor_marco = nullptr;
    Dialogo_t* dialogoMapa = nullptr;
    ArbolMenu_t* arbmenu_mapa = nullptr;
    qzbool interactivo = FALSO;
    // CIERTO when marco holds a frame to be shown; taken from the zoom of the active view.
    qzbool hay_zoom = FALSO;
    double marco[4] = {};
    // Stays CIERTO from the first click to the second; the mouse button need not be held in
    // between.
    qzbool arrastrando = FALSO;
    // CIERTO when the pointer has left the map in the middle of a marking and the frame stands in
    // for the band.
    qzbool puntero_fuera = FALSO;
    Punto inicio;
    Punto fin;

    /// The number its window, views and option know it by.
    uint64_t id = 0;
    /// A menu of its own holds the option, so that the option lives as long
    /// as the record wherever else the application puts it.
    ArbolMenu_t* menu_propio = nullptr;
};

/// What the map's window holds of the record, told when the window dies.
struct VentanaMapa
{
    uint64_t id = 0;
};

VK_TYPE_TAG(VentanaMapa);

namespace {

std::unordered_map<uint64_t, pnlmapa_t*>& mapas_vivos()
{
    static std::unordered_map<uint64_t, pnlmapa_t*> tabla;
    return tabla;
}

uint64_t siguiente_id()
{
    // The first number given is 1, so the 0 of a record not yet registered finds nothing.
    static uint64_t ultimo = 0;
    return ++ultimo;
}

pnlmapa_t* vivo(uint64_t id)
{
    // Null is an ordinary result, met when a window or view outlives its record, so callers must
    // test for it.
    const auto it = mapas_vivos().find(id);
    return it != mapas_vivos().end() ? it->second : nullptr;
}

void* como_dato(uint64_t id)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the datum is an id, never dereferenced
    return reinterpret_cast<void*>(static_cast<uintptr_t>(id));
}

uint64_t id_de(void* dato)
{
    // Undoes como_dato; the pointer holds a number, to be looked up with vivo.
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(dato));
}

bool opcion_pulsada(const pnlmapa_t* mapa)
{
    // False also while the option has not been created, so without pnlmapa_get_arbmenu the window
    // is never shown.
    return mapa->arbmenu_mapa != nullptr && arbmenu_estaPulsado(mapa->arbmenu_mapa) == CIERTO;
}

bool mayor_que_umbral(double a, double b)
{
    return std::fabs(a - b) > umbral;
}

void marco_xor(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    // The settings are fixed here for both passes, because the second cancels the first only with
    // the same pen, colour, line type and corners. Guardar and Reponer keep them from affecting
    // other drawing on the plane.
    qzplan_Guardar(plano);
    qzplan_escr_pluma(plano, pluma_marco);
    qzplan_escr_color(plano, color_marco);
    qzplan_escr_tipo_linea(plano, vk_tipo_linea::trazo_punto);
    qzplan_set_XOR(plano, CIERTO);
    qzplan_escr_rectangulo(plano, x1, y1, x2, y2);
    qzplan_set_XOR(plano, FALSO);
    qzplan_Reponer(plano);
}

/// Draws the frame on the map's plane, or takes it down when it is there.
void conmuta_marco(const pnlmapa_t* mapa)
{
    if (mapa->vista_mapa == nullptr)
        return;
    marco_xor(vistaqzp_nousar_getQzarplan(mapa->vista_mapa), mapa->marco[0], mapa->marco[1], mapa->marco[2],
              mapa->marco[3]);
}

/// Draws the band of the marked rectangle, or takes it down: the window the
/// active view would show, unturned, in its proportions.
void conmuta_banda(const pnlmapa_t* mapa)
{
    // A rectangle too thin on either axis has no band: from (10, 10) to (10.00005, 20) the width
    // of 0.00005 is under the threshold. The call that would remove it decides the same way, so
    // the pair stays even.
    if (!mayor_que_umbral(mapa->fin.x, mapa->inicio.x) || !mayor_que_umbral(mapa->fin.y, mapa->inicio.y))
        return;
    if (mapa->vista_mapa == nullptr || mapa->vista_activa == nullptr)
        return;
    // The turn is switched off on the active view's scales for the calculation and put back at the
    // end; a return in between would leave that view unturned. The band itself goes on the map's
    // plane.
    escalas_t* escalas = qzplan_get_escalas(vistaqzp_nousar_getQzarplan(mapa->vista_activa));
    qzbool con_giro = FALSO;
    double coseno = 1.0, seno = 0.0;
    escal_getGiro(escalas, &con_giro, &coseno, &seno);
    escal_setGiro(escalas, FALSO, 1.0, 0.0);
    double v[4] = {};
    escal_RectanguloVentanaParaZoom(escalas, mapa->inicio.x, mapa->inicio.y, mapa->fin.x, mapa->fin.y, &v[0], &v[1],
                                    &v[2], &v[3]);
    marco_xor(vistaqzp_nousar_getQzarplan(mapa->vista_mapa), v[0], v[1], v[2], v[3]);
    escal_setGiro(escalas, con_giro, coseno, seno);
}

Punto punto_del_raton(const pnlmapa_t* mapa, Evento_t* evento)
{
    int32_t x = 0, y = 0;
    evtraton_getPunto(evento, &x, &y);
    Punto p;
    vistaqzp_pixelsAMetrosPunto(mapa->vista_mapa, x, y, &p.x, &p.y);
    return p;
}

void muestra(pnlmapa_t* mapa)
{
    if (!opcion_pulsada(mapa) || mapa->dialogoMapa == nullptr)
        return;
    dialogo_setVisible(mapa->dialogoMapa, CIERTO);
    // mostrado returns to FALSO in oculta, al_cerrar_ventana and olvida_ventana, so primera_vez
    // can run again at a later showing and not just once.
    if (mapa->primera_vez != nullptr && mapa->mostrado == FALSO && mapa->vista_mapa != nullptr)
        mapa->primera_vez(mapa->dato, vistaqzp_nousar_getQzarplan(mapa->vista_mapa));
    mapa->mostrado = CIERTO;
    // Has to follow the change of mostrado, as dibuja_mapa skips its drawing until then.
    if (mapa->vista_mapa != nullptr)
        vistaqzp_ventanaCompleta(mapa->vista_mapa);
}

void oculta(pnlmapa_t* mapa)
{
    if (mapa->dialogoMapa != nullptr)
        dialogo_setVisible(mapa->dialogoMapa, FALSO);
    mapa->mostrado = FALSO;
}

void termina_marcado(pnlmapa_t* mapa)
{
    // Forgets the marking without erasing it, so a caller that leaves the map visible must take
    // the band down first. With both points at zero conmuta_banda draws nothing.
    mapa->arrastrando = FALSO;
    mapa->inicio = {};
    mapa->fin = {};
}

// The map's own receptor.

void dibuja_mapa(qzarplan_t* plano, void* dato)
{
    pnlmapa_t* mapa = vivo(id_de(dato));
    if (mapa == nullptr || mapa->mostrado != CIERTO)
        return;
    REQUIRE_NOT_NULL(mapa->dibujarMapa);
    mapa->dibujarMapa(plano, mapa->dato);
    // A fresh drawing carries no frame, so it is added last, over the drawing. This leaves it up,
    // as the next conmuta_marco expects.
    if (mapa->hay_zoom == CIERTO)
        marco_xor(plano, mapa->marco[0], mapa->marco[1], mapa->marco[2], mapa->marco[3]);
}

qzbool limites_mapa(double* x1, double* y1, double* x2, double* y2, void* dato)
{
    pnlmapa_t* mapa = vivo(id_de(dato));
    if (mapa == nullptr)
        return FALSO;
    REQUIRE_NOT_NULL_OR(mapa->getLimitesMapa, FALSO);
    return mapa->getLimitesMapa(x1, y1, x2, y2, mapa->dato);
}

// The frame receptor on the active view: it follows what the view shows.

void dibuja_marco(qzarplan_t* plano, void* dato)
{
    pnlmapa_t* mapa = vivo(id_de(dato));
    // Only screen output moves the frame; drawing the active view to another output leaves it
    // where it is.
    if (mapa == nullptr || mapa->vista_activa == nullptr || qzarplan_es_salida_pantalla(plano) != CIERTO)
        return;
    const bool pulsada = opcion_pulsada(mapa);
    // The old frame is erased before the new limits overwrite marco. When marco goes from (0, 0,
    // 50, 50) to (20, 20, 40, 40), the first call erases the larger rectangle and the second draws
    // the smaller; in another order the larger would stay on the map.
    if (mapa->hay_zoom == CIERTO && pulsada)
        conmuta_marco(mapa);
    mapa->hay_zoom = vistaqzp_hayZoom(mapa->vista_activa);
    if (mapa->hay_zoom == CIERTO)
        qzplan_obtener_limites(plano, &mapa->marco[0], &mapa->marco[1], &mapa->marco[2], &mapa->marco[3]);
    if (mapa->hay_zoom == CIERTO && pulsada)
        conmuta_marco(mapa);
}

// The frame counts for no extent of the drawing.
qzbool limites_marco(double* x1, double* y1, double* x2, double* y2, void*)
{
    constexpr double mayor = std::numeric_limits<double>::max();
    if (x1 != nullptr)
        *x1 = -mayor;
    if (y1 != nullptr)
        *y1 = -mayor;
    if (x2 != nullptr)
        *x2 = mayor;
    if (y2 != nullptr)
        *y2 = mayor;
    return FALSO;
}

// Every active view gets one, so that even a map that takes no clicks shows
// where that view is.
void pon_receptor_marco(pnlmapa_t* mapa, vistaqzp_t* vista)
{
    // The record holds at most one frame receptor. To change the view, the old one must be removed
    // and the field cleared first, as pnlmapa_setVistaActiva does.
    if (mapa->receptor_marco != nullptr)
        return;
    mapa->receptor_marco = vistaqzp_nousar_crea_receptor_dibujo(dibuja_marco, limites_marco, como_dato(mapa->id));
    vistaqzp_anadeReceptorDibujoInt(vista, mapa->receptor_marco);
}

// Marking on the map.

void raton_soltado(Evento_t* evento, uint64_t id)
{
    pnlmapa_t* mapa = vivo(id);
    if (mapa == nullptr || mapa->vista_mapa == nullptr)
        return;
    const uint32_t boton = evtraton_getBoton(evento);
    if (boton != vk_boton_raton::izquierdo && boton != vk_boton_raton::central && boton != vk_boton_raton::derecho) {
        REPORT_UNHANDLED();
        return;
    }
    if (mapa->arrastrando != CIERTO) {
        if (boton != vk_boton_raton::izquierdo || mapa->vista_activa == nullptr)
            return;
        mapa->arrastrando = CIERTO;
        // The frame makes way for the band during the marking, and is erased while marco still
        // holds what was drawn.
        if (mapa->hay_zoom == CIERTO)
            conmuta_marco(mapa);
        mapa->inicio = punto_del_raton(mapa, evento);
        // Equal points make an empty band, so the first movement has nothing to erase.
        mapa->fin = mapa->inicio;
        return;
    }
    if (boton == vk_boton_raton::izquierdo) {
        const Punto a = mapa->inicio, b = mapa->fin;
        // The far corner is the last one raton_movido accepted, not the place of the second click.
        // From (10, 10) to (60, 40) the view zooms; two clicks with no movement between them only
        // end the marking.
        if (mayor_que_umbral(b.x, a.x) && mayor_que_umbral(b.y, a.y) && mapa->vista_activa != nullptr) {
            conmuta_banda(mapa);
            // The frame came down at the first click. hay_zoom is cleared before the zoom so that
            // dibuja_marco, when the view redraws, does not toggle the old rectangle back onto the
            // map.
            mapa->hay_zoom = FALSO;
            std::fill(std::begin(mapa->marco), std::end(mapa->marco), 0.0);
            vistaqzp_t* vista = mapa->vista_activa;
            // The same test guards the lock and its release, so the two stay paired around the
            // return to the full view and the zoom.
            if (mapa->bloquea_dibujo == CIERTO) {
                vistaqzp_set_bloquea_desbloquea_dibujo_glsl(vista, CIERTO);
                vistaqzp_ventanaCompleta(vista);
            }
            vistaqzp_haceZoom(vista, a.x, a.y, b.x, b.y);
            if (mapa->bloquea_dibujo == CIERTO)
                vistaqzp_set_bloquea_desbloquea_dibujo_glsl(vista, FALSO);
        }
    } else {
        // The middle or right button gives the marking up: the band goes and the active view is
        // not zoomed.
        conmuta_banda(mapa);
    }
    termina_marcado(mapa);
}

void raton_movido(Evento_t* evento, uint64_t id)
{
    pnlmapa_t* mapa = vivo(id);
    if (mapa == nullptr || mapa->vista_mapa == nullptr || mapa->arrastrando != CIERTO)
        return;
    // The pointer is back after raton_fuera, which had put the frame up in place of the band.
    if (mapa->puntero_fuera == CIERTO && mapa->hay_zoom == CIERTO)
        conmuta_marco(mapa);
    const Punto p = punto_del_raton(mapa, evento);
    // Movement is measured from the last corner and size from the first. With inicio (0, 0) and
    // fin (5, 5), a move to (7, 0.00005) has no height, so fin and the band on the map stay as
    // they are.
    const bool se_movio = mayor_que_umbral(p.x, mapa->fin.x) || mayor_que_umbral(p.y, mapa->fin.y);
    const bool tiene_tamanyo = mayor_que_umbral(p.x, mapa->inicio.x) && mayor_que_umbral(p.y, mapa->inicio.y);
    if (se_movio && tiene_tamanyo) {
        // fin may change only between the two calls: the first erases the band with the old
        // corner, the second draws it with the new one.
        conmuta_banda(mapa);
        mapa->fin = p;
        conmuta_banda(mapa);
    }
    mapa->puntero_fuera = FALSO;
}

void raton_fuera(Evento_t*, uint64_t id)
{
    pnlmapa_t* mapa = vivo(id);
    if (mapa == nullptr || mapa->arrastrando != CIERTO)
        return;
    // The band is erased while fin still holds its corner. Setting fin to inicio afterwards makes
    // the band empty, but the marking goes on: the next movement can draw from the same first
    // corner.
    conmuta_banda(mapa);
    mapa->puntero_fuera = CIERTO;
    if (mapa->hay_zoom == CIERTO)
        conmuta_marco(mapa);
    mapa->fin = mapa->inicio;
}

// The window.

void al_cerrar_ventana(Evento_t*, uint64_t id)
{
    pnlmapa_t* mapa = vivo(id);
    if (mapa == nullptr)
        return;
    // The dialog and its view stay in the record, so the next press shows the same window unless
    // olvida_ventana has run.
    if (mapa->arbmenu_mapa != nullptr)
        arbmenu_setPulsado(mapa->arbmenu_mapa, FALSO);
    mapa->puntero_fuera = FALSO;
    mapa->mostrado = FALSO;
    termina_marcado(mapa);
}

// The window dies with the dialog it was opened over, and the map view with it.
void olvida_ventana(void** dato)
{
    auto* ventana = static_cast<VentanaMapa*>(*dato);
    // With the record gone, only the VentanaMapa is left to free. Otherwise the null pointers set
    // here make the next press build a new window.
    if (pnlmapa_t* mapa = vivo(ventana->id)) {
        if (mapa->arbmenu_mapa != nullptr)
            arbmenu_setPulsado(mapa->arbmenu_mapa, FALSO);
        mapa->dialogoMapa = nullptr;
        mapa->vista_mapa = nullptr;
        mapa->mostrado = FALSO;
        termina_marcado(mapa);
    }
    vk::destroy(reinterpret_cast<VentanaMapa**>(dato));
}

Panel_t* crea_panel_mapa(pnlmapa_t* mapa)
{
    Componente_t* area = areadib_crea("pnlmapa_areaDibujo", ancho_area, alto_area);
    mapa->vista_mapa = vistaqzp_nousar_crea(
        area, vistaqzp_nousar_crea_receptor_dibujo(dibuja_mapa, limites_mapa, como_dato(mapa->id)), 0, CIERTO);
    // Without interactivo the map gets no mouse receptor, so a marking cannot begin.
    if (mapa->interactivo == CIERTO) {
        comp_setCursor(area, vk_cursor::cruz);
        comp_anadeReceptorRaton(area, rcpraton_creaConDato(nullptr, nullptr, nullptr, &vk::adapter<raton_soltado>,
                                                           &vk::adapter<raton_movido>, &vk::adapter<raton_movido>,
                                                           &vk::adapter<raton_fuera>, nullptr, nullptr, nullptr,
                                                           vk::block<raton_soltado>(mapa->id)));
        if (mapa->vista_activa != nullptr)
            pon_receptor_marco(mapa, mapa->vista_activa);
    }
    Panel_t* panel = panel_creaConDisposicion("pnlmapa_panelPrincipal", dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, area, vk_borde::centro);
    return panel;
}

void crea_ventana(pnlmapa_t* mapa, Evento_t* evento)
{
    mapa->dialogoMapa = dialogo_creaModeless_u("pnlmapa_dialogoMapa", dialogo_getDialogoAccion(evento),
                                               nousar_msglocal_original_u(msg_pnlmapa_mapa));
    Panel_t* panel = crea_panel_mapa(mapa);
    dialogo_setPanel(mapa->dialogoMapa, panel);
    vk::on_event<al_cerrar_ventana>(panel_getComp(panel), vk_evento::ventana_cerrada, mapa->id);
    auto* ventana = vk::make<VentanaMapa>();
    ventana->id = mapa->id;
    comp_destruyeDato(panel_getComp(panel), vk::type_tag<VentanaMapa>::value, ventana, &olvida_ventana);
    dialogo_setIcono(mapa->dialogoMapa, imagen_nousar_carga_recurso(pnlmapa_icono_recurso_1, 0, vk_modulo, "1"));
    // Built hidden, since muestra makes it visible once dialogoMapa and vista_mapa are filled in.
    dialogo_construir_oculto_sin_redisponer(mapa->dialogoMapa);
}

void accion_opcion(Evento_t* evento, uint64_t id)
{
    pnlmapa_t* mapa = vivo(id);
    if (mapa == nullptr)
        return;
    // The window waits for the first press because it needs the dialog of that event as its
    // parent. olvida_ventana helps to keep the check below true by releasing the option when the
    // window dies.
    if (mapa->dialogoMapa == nullptr) {
        REQUIRE_TEXT_OR(opcion_pulsada(mapa), "arbmenu_estaPulsado(arbmenu_mapa) == CIERTO", );
        crea_ventana(mapa, evento);
    }
    if (opcion_pulsada(mapa))
        muestra(mapa);
    else
        oculta(mapa);
}

} // namespace

pnlmapa_t* pnlmapa_nousar_crea(void* dato, pnlmapa_func_dibuja_t dibujarMapa, pnlmapa_func_limites_t getLimitesMapa,
                               pnlmapa_func_primera_vez_t primera_vez, qzbool interactivo, qzbool bloquea_dibujo)
{
    auto* mapa = vk::make<pnlmapa_t>();
    mapa->dato = dato;
    mapa->dibujarMapa = dibujarMapa;
    mapa->getLimitesMapa = getLimitesMapa;
    mapa->primera_vez = primera_vez;
    mapa->bloquea_dibujo = bloquea_dibujo;
    mapa->interactivo = interactivo;
    mapa->id = siguiente_id();
    mapas_vivos()[mapa->id] = mapa;
    return mapa;
}

ArbolMenu_t* pnlmapa_get_arbmenu(pnlmapa_t* mapa)
{
    REQUIRE_NOT_NULL_OR(mapa, nullptr);
    // Made once; later calls return the same option, which is held by menu_propio and is not the
    // caller's to destroy.
    if (mapa->arbmenu_mapa == nullptr) {
        mapa->arbmenu_mapa = arbmenu_creaOpcionConVisibilidad_u(
            "pnl_botonMapa", nousar_msglocal_original_u(msg_pnlmapa_mapa), vk::action_receiver<accion_opcion>(mapa->id),
            0, 0, imagen_nousar_carga_recurso(pnlmapa_icono_recurso_1, 0, vk_modulo, "1"),
            nousar_msglocal_original_u(msg_pnlmapa_ver_mapa), CIERTO, 0, 0);
        arbmenu_setAyuda_u(mapa->arbmenu_mapa, nousar_msglocal_original_u(msg_pnlmapa_ayuda));
        mapa->menu_propio = arbmenu_creaMenu("pnlmapa", "");
        arbmenu_anade(mapa->menu_propio, mapa->arbmenu_mapa);
    }
    return mapa->arbmenu_mapa;
}

void pnlmapa_setVistaActiva(pnlmapa_t* mapa, vistaqzp_t* vista)
{
    REQUIRE_NOT_NULL(mapa);
    // The receptor is taken off the old view while vista_activa still points to it. That view must
    // still exist, so a caller has to pass another view or null before destroying the one in use.
    if (mapa->receptor_marco != nullptr) {
        if (mapa->vista_activa != nullptr)
            vistaqzp_quitaReceptorDibujoQzarplan(mapa->vista_activa, mapa->receptor_marco);
        mapa->receptor_marco = nullptr;
    }
    if (vista != nullptr) {
        // Going from no view to a view brings back the window that the null branch hid, provided
        // the option is still pressed.
        if (mapa->vista_activa == nullptr)
            muestra(mapa);
        pon_receptor_marco(mapa, vista);
        if (mapa->arbmenu_mapa != nullptr)
            arbmenu_setActivo(mapa->arbmenu_mapa, CIERTO);
        // marco is overwritten without an erase, since the redraw of the whole map draws the frame
        // anew.
        if (mapa->vista_mapa != nullptr) {
            mapa->hay_zoom = vistaqzp_hayZoom(vista);
            vistaqzp_getLimitesVentana(vista, &mapa->marco[0], &mapa->marco[1], &mapa->marco[2], &mapa->marco[3]);
            vistaqzp_ventanaCompleta(mapa->vista_mapa);
        }
    } else {
        if (mapa->arbmenu_mapa != nullptr)
            arbmenu_setActivo(mapa->arbmenu_mapa, FALSO);
        if (mapa->dialogoMapa != nullptr) {
            // pnlmapa_ocultarMapa releases the option, so its state is saved and put back for
            // muestra to test when a view returns. A dialog exists only after the option's action
            // has run, so arbmenu_mapa is not null here.
            const qzbool pulsada = opcion_pulsada(mapa) ? CIERTO : FALSO;
            pnlmapa_ocultarMapa(mapa);
            arbmenu_setPulsado(mapa->arbmenu_mapa, pulsada);
        }
        termina_marcado(mapa);
    }
    // Assigned last, because the steps above need the previous view.
    mapa->vista_activa = vista;
}

void pnlmapa_actualizarMapa(pnlmapa_t* mapa, qzbool redibujar)
{
    REQUIRE_NOT_NULL(mapa);
    if (!opcion_pulsada(mapa))
        return;
    REQUIRE_NOT_NULL(mapa->dialogoMapa);
    if (mapa->vista_mapa == nullptr)
        return;
    vistaqzp_ventanaCompleta(mapa->vista_mapa);
    if (redibujar == CIERTO)
        vistaqzp_redibujaInmediatamente(mapa->vista_mapa);
}

void pnlmapa_ocultarMapa(pnlmapa_t* mapa)
{
    REQUIRE_NOT_NULL(mapa);
    if (mapa->dialogoMapa == nullptr)
        return;
    // Releases the option too, which oculta need not do because accion_opcion calls it with the
    // option already released.
    dialogo_setVisible(mapa->dialogoMapa, FALSO);
    if (mapa->arbmenu_mapa != nullptr)
        arbmenu_setPulsado(mapa->arbmenu_mapa, FALSO);
}

void pnlmapa_destruye(pnlmapa_t** mapa)
{
    REQUIRE_NOT_NULL(mapa);
    REQUIRE_NOT_NULL(*mapa);
    pnlmapa_t* m = *mapa;
    // Taken out of the table first, so that a callback raised by the steps below finds no map and
    // does not touch a record half destroyed. The window is not closed here.
    mapas_vivos().erase(m->id);
    if (m->menu_propio != nullptr)
        arbmenu_destruye(&m->menu_propio);
    vk::destroy(mapa);
}
