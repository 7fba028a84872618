// The edit panel of an optional-image value: radios bound to its kind beside
// the layer of the chosen kind (nothing, the predefined picture, or an image
// from disk with a return to a default value).
#include "images/pnselimg_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/message.h"

#include "vormika/imagnsel.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/radiogrp.h"
#include "platform/velkit/receptor.h"

using namespace vk::pnselimg;

// Builds the panel in which the user switches an image value between three kinds, with the radios
// in a column at the west and a stack of layers in the centre. A radio change and the first
// showing of the panel both end in muestra, which lets capa_de settle the layer, shows it and
// hides the extra options for the empty kind. Both handlers share one heap variable holding the
// layer last shown, which the outer panel frees. Radios, layers and the values of imagnsel_tipo
// must keep the same order, because one number serves as all three.
VK_MODULO("imagnsel (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_imagnsel_ninguna, "imagnsel.msg", 4, 61023, {.es = u"Ninguna", .en = u"None"})
VK_MESSAGE(msg_imagnsel_predefinida, "imagnsel.msg", 42, 106540, {.es = u"Predefinida", .en = u"Predefined"})
VK_MESSAGE(msg_imagnsel_usuario, "imagnsel.msg", 80, 44727, {.es = u"De usuario", .en = u"User"})

constexpr const char* tipo_capa_anterior = "unsigned long *";

void libera_capa(void** capa)
{
    vk::destroy(reinterpret_cast<uint32_t**>(capa));
}

bool valido(const imagnsel_t* imagnsel)
{
    REQUIRE_NOT_NULL_OR(imagnsel, false);
    // Relies on usuario being the highest kind: a new kind placed after it would be refused here
    // until this limit moves.
    if (imagnsel->tipo > imagnsel_tipo::usuario) {
        REPORT_UNHANDLED();
        return false;
    }
    // Only the user kind needs its own picture object; the other two are accepted with a null
    // imagnfic.
    if (imagnsel->tipo == imagnsel_tipo::usuario)
        REQUIRE_NOT_NULL_OR(imagnsel->imagnfic, false);
    return true;
}

// The layer that shows the kind `indice`; choosing a user image without one
// asks for a file at once and steps back when none is chosen.
uint32_t capa_de(uint32_t indice, RadioGrupo_t* grupo, uint32_t* capa_anterior, pnselimg_t* control_imagen)
{
    switch (indice) {
    case imagnsel_tipo::ninguna:
    case imagnsel_tipo::predefinida: return indice;
    case imagnsel_tipo::usuario:
        // The file dialog opens only when no disk image is held yet, so returning to a user image
        // already loaded asks nothing. The state is read again afterwards because the user may
        // have cancelled.
        if (pnselimg_hay_imagen_de_disco(control_imagen) != CIERTO)
            pnselimg_lanza_seleccion_imagen_de_disco(control_imagen);
        if (pnselimg_hay_imagen_de_disco(control_imagen) == CIERTO)
            return imagnsel_tipo::usuario;
        {
            // A panel opened on a user image without picture has no layer
            // before it: it steps back to the predefined picture.
            const uint32_t atras =
                *capa_anterior == imagnsel_tipo::ninguna ? imagnsel_tipo::ninguna : imagnsel_tipo::predefinida;
            // The radio already stands on the user image at this point, so it is moved back to
            // agree with the layer returned.
            radiogrp_setEstado(grupo, atras);
            return atras;
        }
    default: REPORT_UNHANDLED(); return imagnsel_tipo::ninguna;
    }
}

// Shows the layer capa_de settles on, which differs from indice when the file choice is cancelled.
// The settled layer is what gets stored for the next step back. Example: with nothing shown, the
// user picks the user image and cancels; radio and layer return to nothing and the options stay
// hidden.
void muestra(uint32_t indice, RadioGrupo_t* grupo, Panel_t* opciones, Panel_t* capas, uint32_t* capa_anterior,
             pnselimg_t* control_imagen)
{
    REQUIRE_NOT_NULL(capa_anterior);
    const uint32_t capa = capa_de(indice, grupo, capa_anterior, control_imagen);
    if (opciones != nullptr)
        panel_setVisible(opciones, capa == imagnsel_tipo::ninguna ? FALSO : CIERTO);
    dispcapa_muestraCapa(capas, capa);
    *capa_anterior = capa;
}

void selecciona(Evento_t* evento, Panel_t* opciones, Panel_t* capas, uint32_t* capa_anterior,
                pnselimg_t* control_imagen)
{
    REQUIRE_NOT_NULL(capa_anterior);
    RadioGrupo_t* grupo = radiogrp_getRadioGrupo(evtitsel_getComponente(evento));
    REQUIRE_NOT_NULL(grupo);
    muestra(radiogrp_getEstado(grupo), grupo, opciones, capas, capa_anterior, control_imagen);
}

// The group reports no selection while it is filled: the kind the value
// starts with is shown when the panel first appears.
void al_mostrar(Evento_t*, Componente_t* radios, Panel_t* opciones, Panel_t* capas, uint32_t* capa_anterior,
                pnselimg_t* control_imagen)
{
    REQUIRE_NOT_NULL(capa_anterior);
    // VK_NINGUNO means no layer was shown yet. Once muestra has stored a real one, later showings
    // leave the panel as it is.
    if (*capa_anterior != VK_NINGUNO)
        return;
    RadioGrupo_t* grupo = radiogrp_getRadioGrupo(radios);
    REQUIRE_NOT_NULL(grupo);
    muestra(radiogrp_getEstado(grupo), grupo, opciones, capas, capa_anterior, control_imagen);
}

} // namespace

Panel_t* imagnsel_panel_edicion_con_valor_defecto(imagnsel_t* imagnsel, imagnsel_t* imagnsel_programa,
                                                  const imagnsel_t* imagnsel_defecto, Imagen_t* imagen_predefinida,
                                                  Panel_t* panel_opciones, uint32_t ancho, uint32_t alto)
{
    // All three values are checked before anything is created, so a refusal leaves nothing to
    // free.
    if (!valido(imagnsel) || !valido(imagnsel_programa) || !valido(imagnsel_defecto))
        return nullptr;
    Panel_t* tipos = panel_creaConDisposicion("tipo imagen", dispcaja_creaCajaVertical());
    Componente_t* radios = nousar_radiogrp_creaConValorDefecto("tipo imagen", &imagnsel->tipo, imagnsel_defecto->tipo,
                                                               &imagnsel_programa->tipo);
    RadioGrupo_t* grupo = radiogrp_getRadioGrupo(radios);
    radiogrp_anadeRadio_u(grupo, tipos, "ninguna", nousar_msglocal_original_u(msg_imagnsel_ninguna));
    radiogrp_anadeRadio_u(grupo, tipos, "predefinida", nousar_msglocal_original_u(msg_imagnsel_predefinida));
    radiogrp_anadeRadio_u(grupo, tipos, "usuario", nousar_msglocal_original_u(msg_imagnsel_usuario));
    panel_alinear(tipos, vk_alinea::izquierda);

    Panel_t* columna = panel_creaConDisposicion("opciones_panel_imagen_izq_der", dispcaja_creaCajaVertical());
    panel_anadePanel(columna, tipos);
    if (panel_opciones != nullptr)
        panel_anadePanel(columna, panel_opciones);
    // The radios stay together at the top however tall the picture is.
    panel_alinearPegado(tipos, vk_alinea::arriba);
    panel_alinearPegado(columna, vk_alinea::arriba);

    Panel_t* capas =
        panel_creaConDisposicion("edicion tipo imagen", dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    // The layers are added in the order of the kinds, since dispcapa_muestraCapa receives the kind
    // as its layer number. An insertion between them would shift the later ones.
    panel_anadePanel(capas, panel_crea("ninguna"));
    panel_anadePanel(capas, pnselimg_panel_imagen(imagen_predefinida, ancho, alto));
    pnselimg_t* control_imagen = nullptr;
    panel_anadePanel(capas, pnselimg_panel_imagen_de_disco_con_valor_defecto(
                                &imagnsel->imagnfic, &imagnsel_programa->imagnfic, imagnsel_defecto->imagnfic, ancho,
                                alto, &control_imagen));

    // Lives on the heap because the receivers use it after this function has returned. It must
    // hold VK_NINGUNO before the panel appears, or al_mostrar would skip the first layer.
    auto* capa_anterior = vk::make<uint32_t>();
    *capa_anterior = VK_NINGUNO;
    radiogrp_anadeReceptorSeleccion(
        grupo, rcpitsel_creaConDato(0, &vk::adapter<selecciona>,
                                    vk::block<selecciona>(panel_opciones, capas, capa_anterior, control_imagen)));

    Panel_t* panel = panel_creaConDisposicion("imagnsel edicion", dispborde_creaDisposicionEnBordes());
    panel_setEnBorde(panel, columna, vk_borde::oeste);
    panel_setEnBorde(panel, capas, vk_borde::centro);
    vk::on_event<al_mostrar>(panel_getComp(panel), vk_evento::mostrado, radios, panel_opciones, capas, capa_anterior,
                             control_imagen);
    comp_destruyeDato(panel_getComp(panel), tipo_capa_anterior, capa_anterior, &libera_capa);
    return panel;
}
