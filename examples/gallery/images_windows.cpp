// The images page's windows and links: a site plan in a drawing view with
// its overview map, the plan in windows of its own, a large-picture button,
// a toggle with two pictures, an edit button working on a copy, and a link.
#include "examples/gallery/images_sections.h"
#include "examples/gallery/pages.h"

#include "vormika/modelessimg.h"
#include "vormika/pnbotima.h"
#include "vormika/pnlboton.h"
#include "vormika/pnlmapa.h"
#include "vormika/pnpanel.h"
#include "vormika/weblink.h"

#include "platform/fundal.h"
#include "platform/qzarplan.h"
#include "platform/trazel.h"
#include "platform/velkit.h"

#include <initializer_list>

namespace {

// A site plan in metres: the plot, three buildings and the access road.
struct Rectangulo
{
    // Opposite corners; every rectangle below gives the lower values first.
    double x1, y1, x2, y2;
    uint32_t color;
};

// The plot is also the extent that limites_plano reports, so the road and the buildings have to
// stay within 0 to 120 and 0 to 70.
constexpr Rectangulo parcela = {0, 0, 120, 70, 0xE4EED8};
constexpr Rectangulo edificios[] = {
    {10, 40, 45, 62, 0x9AA9B8},
    {55, 40, 80, 62, 0x9AA9B8},
    {88, 12, 112, 50, 0xB89A8A},
};
constexpr Rectangulo vial = {0, 22, 80, 30, 0xB0B0B0};
constexpr uint32_t color_contorno = 0x34495E;

// Fills first and outlines second, since the fill would otherwise cover the inner part of the
// contour. The colour belongs to the plan, not to the shape, and is set again before each step.
void rellena(qzarplan_t* plano, const Rectangulo& r)
{
    qzarplan_escr_color_rgb(plano, r.color);
    qzplan_escr_rectangulo_relleno(plano, r.x1, r.y1, r.x2, r.y2);
    qzarplan_escr_color_rgb(plano, color_contorno);
    qzplan_escr_rectangulo(plano, r.x1, r.y1, r.x2, r.y2);
}

void dibuja_plano(qzarplan_t* plano, void*)
{
    qzplan_escr_pluma(plano, 1);
    // The plot comes first because its fill covers the whole site and would hide whatever was
    // drawn before it.
    rellena(plano, parcela);
    rellena(plano, vial);
    for (const Rectangulo& e : edificios)
        rellena(plano, e);
}

// The same drawing for callers that pass the datum first and the plan second; dibuja_plano ignores
// its datum, so null will do.
void dibuja_plano_imagen(void*, qzarplan_t* plano)
{
    dibuja_plano(plano, nullptr);
}

// Serves both the overview map and the view, so the two agree on the extent: 120 by 70, the plot
// itself.
qzbool limites_plano(double* x1, double* y1, double* x2, double* y2, void*)
{
    *x1 = parcela.x1;
    *y1 = parcela.y1;
    *x2 = parcela.x2;
    *y2 = parcela.y2;
    return CIERTO;
}

// Draws a new image at each call. At 480 by 280 the plot's 120 by 70 metres keep their
// proportions, at 4 pixels a metre.
Imagen_t* imagen_plano(uint32_t ancho, uint32_t alto)
{
    return pnpanel_nousar_crea_imagen_con_funcion_dibujo(nullptr, dibuja_plano_imagen, nullptr, FALSO, ancho, alto,
                                                         CIERTO, CIERTO, 0xFFFFFF);
}

// The grid toggle's pictures: a square with and without its grid.
void dibuja_rejilla(void* dato, qzarplan_t* plano)
{
    // The datum is a plain flag: only null or not null counts, and it is never dereferenced.
    const bool con_rejilla = dato != nullptr;
    qzplan_escr_pluma(plano, 1);
    qzarplan_escr_color_rgb(plano, color_contorno);
    qzplan_escr_rectangulo(plano, 0, 0, 15, 15);
    if (!con_rejilla)
        return;
    qzarplan_escr_color_rgb(plano, 0x2B78D0);
    // Lines at 5 and 10 cut the square from 0 to 15 into nine cells of 5 by 5; 15 is the last
    // pixel of the 16-pixel picture.
    for (double c : {5.0, 10.0}) {
        qzplan_escr_linea(plano, c, 0, c, 15);
        qzplan_escr_linea(plano, 0, c, 15, c);
    }
}

Imagen_t* icono_rejilla(bool con_rejilla)
{
    // The string stands for "yes" by having an address at all; its text is not read.
    return pnpanel_nousar_crea_imagen_con_funcion_dibujo(
        nullptr, dibuja_rejilla, con_rejilla ? const_cast<char*>("x") : nullptr, CIERTO, 16, 16, FALSO, FALSO, 0);
}

// The overview map of the plan, and the view it steers.
pnlmapa_t* mapa = nullptr;
ArbolMenu_t* menu_mapa = nullptr;
// Kept at file scope because each launch of a plan window receives its address, so the value lasts
// from one click to the next.
uint32_t cascada = 0;
qzbool con_rejilla = CIERTO;

struct Carga
{
    double kn_m2 = 3.0;
};
// Owned by this file: made in fila_botones when null, freed in gallery_print_images_windows.
Carga* carga = nullptr;

// Dereferences the datum, so it must point to a Carga; the copy is freed with destruye_carga.
void* copia_carga(const void* dato)
{
    return new Carga(*static_cast<const Carga*>(dato));
}

void destruye_carga(void** dato)
{
    delete static_cast<Carga*>(*dato);
    *dato = nullptr;
}

// What edita_carga needs at each launch: the dialog to open over and the copy to edit. Both are
// null at the start and must be set before it runs.
struct ContextoCarga
{
    Dialogo_t* dialogo;
    void* copia;
};
ContextoCarga contexto_carga = {};

void edita_carga(void* dato)
{
    auto* contexto = static_cast<ContextoCarga*>(dato);
    auto* copia = static_cast<Carga*>(contexto->copia);
    // The field is bound to the copy, so editing it leaves the load in carga as it was.
    i_edit_t* fila =
        pnpanel_ed_double_u("carga", u"Live load", &copia->kn_m2, 0, 50, vk_unidad::kilopascales, 0.1, nullptr);
    dlgokcan_lanza_u("carga", contexto->dialogo, u"Floor load", pnpanel_panel_edit(fila), FALSO, 0);
}

// The view dies with the page: the map lets it go first.
void termina_mapa(Evento_t*, bloque_parametros_t*)
{
    if (mapa != nullptr) {
        pnlmapa_setVistaActiva(mapa, nullptr);
        pnlmapa_destruye(&mapa);
    }
    // The menu contains the map's own entries, so it goes in the same step as the map;
    // vista_con_mapa makes both anew for the next page.
    arbmenu_destruye(&menu_mapa);
}

void abre_ventana(Evento_t* evento, bloque_parametros_t*)
{
    // Each click draws a fresh image and passes its address to the launch; nothing here uses it
    // afterwards.
    Imagen_t* imagen = imagen_plano(480, 280);
    modelessimg_lanza_dialogo(evtaccion_getComponente(evento), const_cast<char*>("plano"), u"Site plan", &imagen,
                              const_cast<char*>("plano_imagen"), nullptr, 0.5, CIERTO, 0xFFFFFF, &cascada);
}

Panel_t* con_titulo(const WCHAR* titulo, Panel_t* panel)
{
    pnpanel_pon_titulo_a_panel_u(titulo, &panel);
    return panel;
}

Panel_t* vista_con_mapa()
{
    // The map and its menu live in single file-scope pointers, so the area of an earlier page must
    // be gone before this runs again; otherwise its termina_mapa would act on the new ones.
    mapa = pnlmapa_nousar_crea(nullptr, dibuja_plano, limites_plano, nullptr, CIERTO, FALSO);
    menu_mapa = arbmenu_creaMenu("plano", "");
    arbmenu_anade(menu_mapa, pnlmapa_get_arbmenu(mapa));
    Componente_t* barra = toolbar_creaBarraBotonesConArbolMenu(menu_mapa, 0, 0, CIERTO, CIERTO, 0);
    Componente_t* area = areadib_crea("plano", 240, 140);
    // The view draws through the same two functions as the map, so a rectangle marked on the map
    // means the same place in the view. At 240 by 140 the area has the plot's proportions, 2
    // pixels a metre.
    vistaqzp_t* vista = vistaqzp_nousar_crea(
        area, vistaqzp_nousar_crea_receptor_dibujo(dibuja_plano, limites_plano, nullptr), 0, CIERTO);
    pnlmapa_setVistaActiva(mapa, vista);
    // The area's destruction is the signal to take the map down, whichever way the page was
    // closed; the handler needs no datum because it works on the file's pointers.
    comp_anadeReceptorComp(area, rcpcomp_creaConDato(vk_evento::destruido, termina_mapa, nullptr));
    Panel_t* p = pnpanel_crea_en_vertical_2("vista_mapa", pnpanel_encapsula(barra, vk_alinea::izquierda),
                                            pnpanel_encapsula(area, vk_alinea::izquierda),
                                            pnpanel_alineacion::arriba_izquierda_pegado);
    return con_titulo(u"A drawing view and its overview map (mark a rectangle on the map to zoom)", p);
}

Panel_t* fila_botones()
{
    Panel_t* grande = pnpanel_panel_boton_imagen_abre_imagen_grande_u(const_cast<char*>("grande"), imagen_plano(32, 20),
                                                                      u"Show the site plan larger",
                                                                      imagen_plano(480, 280), u"Site plan");
    Panel_t* ventana = panel_creaConDisposicion("ventana", dispcaja_creaCajaVertical());
    panel_anade(ventana, boton_crea_u("ventana", u"Plan in a window", rcpaccion_creaConDato(abre_ventana, nullptr)));
    // The toggle is bound to con_rejilla, which nothing here resets, so the page opens with the
    // grid as it was last left.
    Panel_t* rejilla = pnlBoton_panel_boton_dos_imagenes(const_cast<char*>("rejilla"), icono_rejilla(true),
                                                         icono_rejilla(false), u"Show the grid", &con_rejilla);
    // A load left from an earlier build is kept with its edited value; only a missing one starts
    // at 3.0.
    if (carga == nullptr)
        carga = new Carga;
    // The button gets the address of the pointer together with the functions that copy, destroy
    // and edit the datum, so carga may point to another object after an edit and should be read
    // afresh each time.
    Panel_t* editar = pnlBoton_nousar_LanzarDialogoSinCheck(
        const_cast<char*>("editar_carga"), u"Floor load…", u"Edit the live load of the floors", nullptr, copia_carga,
        destruye_carga, edita_carga, reinterpret_cast<void**>(&carga), &contexto_carga, FALSO, nullptr);
    Panel_t* enlace = panel_creaConDisposicion("enlace", dispcaja_creaCajaVertical());
    panel_anade(enlace,
                weblink_control_enlace_web_u(u"Loads on buildings", u"https://example.org/structural-loads", FALSO));
    Panel_t* botones = pnpanel_crea_en_horizontal_5("botones", grande, ventana, rejilla, editar, enlace,
                                                    pnpanel_alineacion::centro_izquierda_margen);
    return con_titulo(u"Windows, pictures, toggles, edits and links", botones);
}

} // namespace

Panel_t* gallery_images_windows()
{
    return pnpanel_crea_en_vertical_2("ventanas", vista_con_mapa(), fila_botones(),
                                      pnpanel_alineacion::arriba_izquierda_margen);
}

void gallery_print_images_windows()
{
    // With the starting values this prints "grid on, live load 3.0 kN/m2".
    gallery_printf("grid %s, live load %.1f kN/m2\n", con_rejilla == CIERTO ? "on" : "off",
                   carga != nullptr ? carga->kn_m2 : 0.0);
    delete carga;
    // Nulling the pointer makes the next fila_botones allocate a new load, and makes a repeated
    // call here print 0.0 and delete nothing.
    carga = nullptr;
}
