// The image control: a picture scaled to fit, the buttons that choose and
// delete it, files dropped on it and the enlarged view.
#include "images/pnselimg_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"

#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit/areadib.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/datgraf.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/ficheros.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/raton.h"
#include "platform/velkit/receptor.h"

#include <string>

using namespace vk::pnselimg;

// Builds the panels that show a picture scaled to fit, either for viewing only or with controls
// for editing. An editing panel works on one record, the working copy, which is tied to the
// caller's variable. The buttons, dropped files and program calls change the contents of that
// record and then call `refresca`, which gives the area a new picture and shows or hides the
// delete button. The enlarged view is a second editing panel on the same working copy, so the two
// share their changes.
VK_MODULO("pnselimg (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_pnselimg_seleccionar, "pnselimg.msg", 349, 138938,
           {.es = u"Seleccionar imagen de disco", .en = u"Select an image from disk"})
VK_MESSAGE(msg_pnselimg_ampliar, "pnselimg.msg", 423, 138940, {.es = u"Ampliar la imagen", .en = u"Enlarge image"})
VK_MESSAGE(msg_pnselimg_borrar, "pnselimg.msg", 459, 138941,
           {.es = u"Eliminar la imagen seleccionada", .en = u"Delete the selected image"})

} // namespace

VK_TYPE_TAG(pnselimg_t);
VK_TYPE_TAG(EdicionImagen);

namespace {

// Least side given to an area that can be edited; panels for viewing only get no minimum from
// here.
constexpr uint32_t lado_minimo_editable = 100;
constexpr uint16_t grosor_marco = 1;
constexpr uint32_t cursor_ampliar = vk_cursor::mano;

// This and the three functions below put the record's typed operations behind untyped pointers,
// the form in which `nousar_CreaDatoAsociado` takes them. Their casts are right only while the
// associated value is an `imagnfic_t`.
void* crea_vacia()
{
    return imagnfic_crea_vacia();
}
void* copia(const void* r)
{
    return imagnfic_copia(static_cast<const imagnfic_t*>(r));
}
void destruye(void** r)
{
    imagnfic_destruye(reinterpret_cast<imagnfic_t**>(r));
}
qzbool iguales(const void* a, const void* b)
{
    return imagnfic_iguales(static_cast<const imagnfic_t*>(a), static_cast<const imagnfic_t*>(b));
}

// The picture a record shows. A record that holds none (empty, deleted, or
// naming a file that can no longer be read) shows a blank picture, which has
// a size the painter can fit.
Imagen_t* imagen_a_mostrar(const imagnfic_t* registro)
{
    // Either way the caller gets a picture it owns: it must hand it to an area or destroy it, as
    // `ver_ampliado` does.
    if (imagnfic_es_imagen_vacia_o_en_blanco(registro) == FALSO)
        return imagnfic_imagen_copia(registro);
    // The blank record is only a means to get its picture and goes away before the return, while
    // the picture lives on.
    imagnfic_t* en_blanco = imagnfic_crea_vacia_en_blanco();
    Imagen_t* imagen = imagnfic_imagen(en_blanco);
    imagnfic_destruye(&en_blanco);
    return imagen;
}

// Paints from the icon the area holds at that moment, so changing the picture takes no more than a
// new icon and a redraw. The fit is worked out at each paint and follows the area's current size.
void pinta_imagen(Evento_t* evento, Componente_t* area)
{
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    REQUIRE_NOT_NULL(datos);
    int32_t x = 0, y = 0, ancho = 0, alto = 0;
    datgraf_getLimites(datos, &x, &y, &ancho, &alto);
    // The background comes before the test for an icon, so an area without one is still cleared,
    // and so are the bands that the fitted picture leaves free.
    datgraf_dibujaRectanguloRelleno(datos, x, y, x + ancho, y + alto,
                                    pnpaleta_color_rgbe_tema_fondo(vk_fondo_tema::panel_vacio));
    Imagen_t* icono = comp_getIcono(area);
    if (icono == nullptr)
        return;
    uint32_t iancho = 0, ialto = 0;
    imagen_getDimension(icono, &iancho, &ialto);
    const CuadroImagen c = cuadro_ajustado(iancho, ialto, x, y, ancho, alto);
    datgraf_dibujaImagenenEnCuadro(datos, icono, c.x, c.y, c.ancho, c.alto, CIERTO, CIERTO, CIERTO);
}

// The panel named `nombre` showing `imagen` (taken over) scaled to fit.
Panel_t* panel_imagen(const char* nombre, Imagen_t* imagen, uint32_t ancho, uint32_t alto, Componente_t** areaimg)
{
    // The picture is kept as the area's icon, where `pinta_imagen` finds it; the area itself is
    // passed to the receiver as its data.
    Componente_t* area = areadib_crea(nombre, ancho, alto);
    areadib_sinColorDeFondo(area);
    comp_setBorde(area, FALSO);
    comp_setIcono(area, imagen);
    comp_setReceptorDibujo(area, rcpdibujo_creaConDato(&vk::adapter<pinta_imagen>, vk::block<pinta_imagen>(area), 1));
    // Asking for the area marks the panel as editable. With null the panel is for viewing only and
    // the caller gets no handle to change its picture.
    if (areaimg != nullptr) {
        areadib_setAnchoMinimo(area, lado_minimo_editable, lado_minimo_editable);
        *areaimg = area;
    }
    Panel_t* panel = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, area, vk_borde::centro);
    panel_setTituloMarco(panel, "", grosor_marco);
    return panel;
}

// Deleting puts a blank record's contents into the working copy instead of freeing it. The record
// keeps its address, which `EdicionImagen`, the caller's `pnselimg_t` and an open enlarged view
// all hold.
void borra(Evento_t*, EdicionImagen* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    imagnfic_t* en_blanco = imagnfic_crea_vacia_en_blanco();
    imagnfic_asigna(edicion->copia_de_imagen_de_disco, en_blanco);
    imagnfic_destruye(&en_blanco);
    refresca(edicion);
}

// A valid choice from disk replaces the working copy's picture.
void elige(Dialogo_t* padre, EdicionImagen* edicion)
{
    imagnfic_t* elegida = nullptr;
    // Only a successful choice leaves a record to destroy here; on cancel or a bad file the
    // selector has already disposed of its own, and the working copy stays as it was.
    if (pnselimg_se_selecciona_imagen_de_disco(padre, &elegida) == CIERTO) {
        imagnfic_asigna(edicion->copia_de_imagen_de_disco, elegida);
        imagnfic_destruye(&elegida);
    }
    refresca(edicion);
}

void selecciona(Evento_t* evento, EdicionImagen* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    elige(dialogo_getDialogoAccion(evento), edicion);
}

// Handles a drop in one of two ways. With `celda_extra` the whole event goes to the callback,
// which must then exist, and nothing is loaded or refreshed here. Otherwise the first file is
// loaded into the working copy.
void suelta(Evento_t* evento, EdicionImagen* edicion, qzbool celda_extra, callback_t* callback_arrastradas_imagenes)
{
    REQUIRE_NOT_NULL(edicion);
    if (celda_extra == CIERTO) {
        REQUIRE_NOT_NULL(callback_arrastradas_imagenes);
        // This bundle is a local variable, so the callback must not keep its address after it
        // returns. Through it the callback reaches the working copy and the area it may need to
        // redraw.
        ArrastreImagenes arrastraimg{evento, edicion->copia_de_imagen_de_disco, edicion->area};
        callback_nousar_lanza_void_dato(callback_arrastradas_imagenes, &arrastraimg);
        return;
    }
    // Of several dropped files only the one at index 0 is used.
    if (evtfich_getNumFicheros(evento) == 0)
        return;
    const WCHAR* path = evtfich_getFichero_u(evento, 0);
    uint32_t tipo = 0;
    // A file that is no valid picture is ignored without a notice, unlike in the chooser, and the
    // working copy keeps its picture.
    if (imagen_es_fichero_de_imagen_valido_u(path, &tipo) == FALSO)
        return;
    imagnfic_t* leida = imagnfic_crea_imagen_de_disco(tipo, path);
    imagnfic_asigna(edicion->copia_de_imagen_de_disco, leida);
    imagnfic_destruye(&leida);
    refresca(edicion);
}

// The defaults mean that a dropped file is loaded straight into the working copy.
struct OpcionesEdicion
{
    qzbool celda_extra = FALSO;
    callback_t* callback = nullptr;
};

// Builds the picture with its select and delete buttons below. The record is borrowed and must
// outlive the panel; the `EdicionImagen` given through `edicion_out` belongs to the panel, and the
// caller must not free it.
Panel_t* panel_edicion(imagnfic_t* copia_de_imagen_de_disco_para_edicion, uint32_t ancho, uint32_t alto,
                       EdicionImagen** edicion_out, const OpcionesEdicion& o)
{
    REQUIRE_NOT_NULL_OR(copia_de_imagen_de_disco_para_edicion, nullptr);
    // Made before the components because their receivers carry its address. `area` and `borrar`
    // are filled in as the parts are built, and `refresca` needs both, so it must not run before
    // they are set.
    auto* edicion = vk::make<EdicionImagen>();
    edicion->copia_de_imagen_de_disco = copia_de_imagen_de_disco_para_edicion;
    Panel_t* imagen =
        panel_imagen("usuario", imagen_a_mostrar(copia_de_imagen_de_disco_para_edicion), ancho, alto, &edicion->area);
    Panel_t* botones = panel_creaConDisposicion("botones_usuario", dispcaja_creaCajaVertical());
    Componente_t* seleccion = boton_crea_u("seleccion_usuario", nousar_msglocal_original_u(msg_pnselimg_seleccionar),
                                           vk::action_receiver<selecciona>(edicion));
    edicion->borrar = boton_crea_u("borrar_usuario", nousar_msglocal_original_u(msg_pnselimg_borrar),
                                   vk::action_receiver<borra>(edicion));
    panel_anade(botones, seleccion);
    panel_anade(botones, edicion->borrar);
    // Sets the starting state by the same test that `refresca` repeats after a change: no picture,
    // no delete button.
    comp_setVisible(edicion->borrar,
                    imagnfic_es_imagen_vacia_o_en_blanco(copia_de_imagen_de_disco_para_edicion) == CIERTO ? FALSO
                                                                                                          : CIERTO);
    Panel_t* panel = pnpanel_crea_en_bordes_2_centro_sur("usuario", imagen, botones, pnpanel_margen_celdas::sin_margen);
    comp_anadeReceptorFichero(
        edicion->area,
        rcpfich_creaConDato(&vk::adapter<suelta>, vk::block<suelta>(edicion, o.celda_extra, o.callback)));
    // The receivers above keep using this object, so it is tied to the panel that contains them.
    vk::tie(panel_getComp(panel), edicion);
    if (edicion_out != nullptr)
        *edicion_out = edicion;
    return panel;
}

// Opens a dialog with an editing panel as large as the picture itself. That panel gets its own
// `EdicionImagen` but the same working copy, so choosing, deleting or dropping there acts on the
// record at once.
void ver_ampliado(Dialogo_t* padre, EdicionImagen* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    uint32_t ancho = 0, alto = 0;
    // This picture serves only to be measured. For an empty record it is the blank one, so there
    // is still a size to open with.
    Imagen_t* imagen = imagen_a_mostrar(edicion->copia_de_imagen_de_disco);
    imagen_getDimension(imagen, &ancho, &alto);
    imagen_destruye(&imagen);
    // The empty options make drops in the enlarged view load the file directly, even when the
    // small control passes them to a callback.
    Panel_t* grande = panel_edicion(edicion->copia_de_imagen_de_disco, ancho, alto, nullptr, {});
    const std::string titulo = std::to_string(ancho) + " x " + std::to_string(alto);
    dlgokcan_lanza("ver_big", padre, titulo.c_str(), grande, CIERTO, 0);
    // Whatever the answer, changes made there stay in the working copy.
    refresca(edicion);
}

void pulsa_ampliar(Evento_t* evento, EdicionImagen* edicion)
{
    ver_ampliado(dialogo_getDialogoAccion(evento), edicion);
}

void doble_click_ampliar(Evento_t* evento, EdicionImagen* edicion)
{
    // Checked here as well as in `ver_ampliado`, because `area` is read before that call.
    REQUIRE_NOT_NULL(edicion);
    ver_ampliado(comp_getDialogo(edicion->area), edicion);
    evtraton_consume(evento);
}

// Needs the area already built by `panel_edicion`. The button and a double click on the picture
// both end in `ver_ampliado`.
Panel_t* panel_ampliar(EdicionImagen* edicion)
{
    comp_setCursorComponente(edicion->area, cursor_ampliar);
    comp_anadeReceptorRaton(edicion->area, rcpraton_creaConDato(nullptr, &vk::adapter<doble_click_ampliar>, nullptr,
                                                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                nullptr, vk::block<doble_click_ampliar>(edicion)));
    Panel_t* panel = panel_crea("boton");
    panel_anade(panel, boton_crea_u("ampliar_imagen", nousar_msglocal_original_u(msg_pnselimg_ampliar),
                                    vk::action_receiver<pulsa_ampliar>(edicion)));
    panel_alinear(panel, vk_alinea::expandido_vertical);
    panel_alinear(panel, vk_alinea::expandido_horizontal);
    return panel;
}

} // namespace

// Gives the largest box with the picture's proportions that fits the area, centred in it. A 400 x
// 200 picture in a 100 x 100 area at 0, 0 takes the full width, gets height 200 * 100 / 400 = 50
// and lands at 0, 25. Pictures smaller than the area are enlarged. A picture with a zero side
// gives an empty box, since the sides are divisors.
CuadroImagen vk::pnselimg::cuadro_ajustado(uint32_t iancho_u, uint32_t ialto_u, int32_t x, int32_t y, int32_t ancho,
                                           int32_t alto)
{
    const auto iancho = static_cast<int32_t>(iancho_u), ialto = static_cast<int32_t>(ialto_u);
    REQUIRE_OR(iancho != 0, (CuadroImagen{x, y, 0, 0}));
    REQUIRE_OR(ialto != 0, (CuadroImagen{x, y, 0, 0}));
    int32_t bw = 0, bh = 0;
    // Compares the two scales in thousandths, as whole division would lose them: 100 / 400 and 100
    // / 200 are both 0, but with the factor they are 250 and 500. The smaller scale wins so that
    // neither side overflows the area; a tie goes to the width.
    if (ancho * 1000 / iancho <= alto * 1000 / ialto) {
        bw = ancho;
        bh = ialto * ancho / iancho;
    } else {
        bh = alto;
        bw = iancho * alto / ialto;
    }
    // Halves the free space on each side; with an odd rest, such as 51, 25 go before the picture
    // and 26 after.
    return {x + (ancho - bw) / 2, y + (alto - bh) / 2, bw, bh};
}

// Updates the picture alone; the delete button is left to `refresca`.
void vk::pnselimg::muestra(imagnfic_t* copia_imagen, Componente_t* area)
{
    REQUIRE_NOT_NULL(copia_imagen);
    REQUIRE_NOT_NULL(area);
    comp_setIcono(area, imagen_a_mostrar(copia_imagen));
    comp_dibuja(area);
}

// To be called after a change to the working copy, since neither the area nor the button watches
// the record.
void vk::pnselimg::refresca(EdicionImagen* edicion)
{
    REQUIRE_NOT_NULL(edicion);
    muestra(edicion->copia_de_imagen_de_disco, edicion->area);
    comp_setVisible(edicion->borrar,
                    imagnfic_es_imagen_vacia_o_en_blanco(edicion->copia_de_imagen_de_disco) == CIERTO ? FALSO : CIERTO);
}

Panel_t* vk::pnselimg::pnselimg_crea_panel_imagen_de_disco(imagnfic_t** imagen_de_disco, uint32_t ancho, uint32_t alto,
                                                           const OpcionesControlImagen& o)
{
    REQUIRE_NOT_NULL_OR(imagen_de_disco, nullptr);
    Panel_t* panel = panel_creaConDisposicion("Imagen", dispborde_creaDisposicionEnBordes());
    // The result is the working copy that the handlers edit. The caller's variable is passed by
    // address and must stay valid as long as the panel.
    auto* copia_trabajo = reinterpret_cast<imagnfic_t*>(nousar_CreaDatoAsociado(
        panel, reinterpret_cast<void**>(imagen_de_disco), &crea_vacia, &copia, &destruye, &iguales));
    EdicionImagen* edicion = nullptr;
    Panel_t* edita = panel_edicion(copia_trabajo, ancho, alto, &edicion,
                                   {.celda_extra = o.celda_extra, .callback = o.callback_arrastradas_imagenes});
    // Without an editing panel, `edicion` would still be null, and the code below reads it.
    REQUIRE_NOT_NULL_OR(edita, panel);
    panel_setEnBorde(panel, edita, vk_borde::centro);
    if (o.con_ver_ampliado == CIERTO)
        panel_setEnBorde(panel, panel_ampliar(edicion), vk_borde::sur);
    if (o.control != nullptr) {
        // The control only gathers pointers to things the panel already has. It is tied to the
        // panel as well, so the caller may use it while the panel lives but must not free it.
        auto* control = vk::make<pnselimg_t>();
        *control = {copia_trabajo, edicion->area, panel, edicion};
        vk::tie(panel_getComp(panel), control);
        *o.control = control;
    }
    return panel;
}

Panel_t* pnselimg_panel_imagen(Imagen_t* imagen, uint32_t ancho, uint32_t alto)
{
    // `panel_imagen` takes over what it is given, so it gets a copy and the caller keeps its own
    // picture.
    return panel_imagen("predefinida", imagen_copia(imagen), ancho, alto, nullptr);
}

Panel_t* pnselimg_panel_visualizacion_imagen_de_disco(const imagnfic_t* registro, uint32_t ancho, uint32_t alto)
{
    REQUIRE_NOT_NULL_OR(registro, nullptr);
    // The panel keeps a picture, not the record, so later changes to the record do not show in it.
    return panel_imagen("imagen", imagen_a_mostrar(registro), ancho, alto, nullptr);
}

Panel_t* pnselimg_panel_imagen_de_disco(imagnfic_t** imagen_de_disco, uint32_t ancho, uint32_t alto,
                                        pnselimg_t** control_imagen)
{
    return pnselimg_crea_panel_imagen_de_disco(imagen_de_disco, ancho, alto, {.control = control_imagen});
}

Panel_t* pnselimg_imagen_disco_con_ver_ampliado(imagnfic_t** imagen_de_disco, uint32_t ancho, uint32_t alto)
{
    return pnselimg_crea_panel_imagen_de_disco(imagen_de_disco, ancho, alto, {.con_ver_ampliado = CIERTO});
}

Panel_t* pnselimg_imagen_disco_ctrl_con_ver_ampliado(imagnfic_t** imagen_de_disco, uint32_t ancho, uint32_t alto,
                                                     pnselimg_t** control_imagen)
{
    return pnselimg_crea_panel_imagen_de_disco(imagen_de_disco, ancho, alto,
                                               {.control = control_imagen, .con_ver_ampliado = CIERTO});
}

qzbool pnselimg_hay_imagen_de_disco(pnselimg_t* control_imagen)
{
    REQUIRE_NOT_NULL_OR(control_imagen, FALSO);
    // Looks at the working copy, so it counts choices and deletions not yet accepted.
    return imagnfic_es_imagen_vacia_o_en_blanco(control_imagen->copia_de_imagen_de_disco) == CIERTO ? FALSO : CIERTO;
}

void pnselimg_dimensiones_imagen_de_disco(pnselimg_t* control_imagen, uint32_t* ancho, uint32_t* alto)
{
    REQUIRE_NOT_NULL(control_imagen);
    imagnfic_dimension(control_imagen->copia_de_imagen_de_disco, ancho, alto);
}

void pnselimg_lanza_seleccion_imagen_de_disco(pnselimg_t* control_imagen)
{
    REQUIRE_NOT_NULL(control_imagen);
    // Same path as the select button, but without an event the parent dialog is found through the
    // control's panel.
    elige(panel_getDialogoPadre(control_imagen->panel), control_imagen->edicion);
}

// Takes over the caller's picture: it is destroyed once the new record has been made from it, and
// the order of those two steps matters.
void pnselimg_cambia_imagen(pnselimg_t* control_imagen, Imagen_t** imagen)
{
    REQUIRE_NOT_NULL(control_imagen);
    REQUIRE_NOT_NULL(imagen);
    imagnfic_t* nueva = imagnfic_crea_imagen(*imagen);
    imagnfic_asigna(control_imagen->copia_de_imagen_de_disco, nueva);
    imagnfic_destruye(&nueva);
    imagen_destruye_opcional(imagen);
    refresca(control_imagen->edicion);
}
