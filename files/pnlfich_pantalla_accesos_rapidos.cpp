// The quick-access screen: what the file list's place shows while the tree's
// quick-access root is selected, with a button that edits the list of
// quick-access directories as a list of texts.
#include "files/pnlfich_lista_interno.h"
#include "files/pnlfich_recursos.h"
#include "resources/messages.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "vormika/pnlstbt.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolbar.h"
#include "platform/velkit/tree.h"

VK_MODULO(vk_modulo_pnlfich)

namespace {

using namespace vk::pnlfich;

constexpr const char* nombre_pantalla = "pantalla_accesos_rapidos";
constexpr const char* nombre_boton = "pnlfich_accesos_rapidos";
constexpr const char* nombre_lista = "accesos_rapidos";
constexpr uint32_t lado_editor = 200;

/// Opening the root reads its entries again.
void reabre_accesos_rapidos(Tree_t* tree)
{
    // The lookup runs on the root item each time, so no pointer to the entry is kept between
    // edits. A tree without a quick-access entry is left as it is.
    if (TreeItem_t* qa = pnlfich_hijo_de_tipo(tree_getItemRaiz(tree), pnlfich_item::acceso_rapido))
        tree_setExpandeItem(tree, qa);
}

// Runs on each press of the edit button. The saved directories are read afresh, edited in a dialog
// below the one that holds the button, and written back only when the answer is
// vk_respuesta_aceptar.
void edita_accesos_rapidos(Evento_t* evento, Tree_t* tree)
{
    const WCHAR* titulo = nousar_msglocal_original_u(msg_pnlfich_acceso_rapido);
    // The list control and the save below both get this same array, and nothing copies rows back
    // from the control, so the edits have to land here. It is declared before the control and
    // freed when the function returns, after the dialog has finished with it.
    const vk::OwnedTexts lista{pnlfich_lee_accesos_rapidos()};
    Lista_t* control = nullptr;
    lista_nousar_creaArrCadenau(nombre_lista, titulo, lista, vk_seleccion_lista::varias_filas, FALSO, lado_editor,
                                lado_editor, CIERTO, FALSO, &control, FALSO);
    lista_set_tipo_foco(control, vk_foco_lista::fila);
    Panel_t* panel = pnlstbt_nousar_creaListaBotonesSinDato(nombre_lista, control, "", nullptr, nullptr, nullptr,
                                                            nullptr, CIERTO, nullptr, CIERTO, nullptr, CIERTO, nullptr,
                                                            FALSO, nullptr, CIERTO, nullptr, nullptr, nullptr, nullptr,
                                                            nullptr, nullptr, nullptr, nullptr, FALSO, CIERTO, CIERTO);
    // Cancel, Escape and the close control leave the file as it was.
    if (dlgokcan_lanzaDialogoAceptado_u(nombre_boton, dialogo_getDialogoAccion(evento), titulo, panel, CIERTO) ==
        vk_respuesta_aceptar) {
        // Saving goes first because the reopened root takes its entries from what was saved. In
        // the other order the tree would show the list as it was before the edit.
        pnlfich_graba_accesos_rapidos(lista);
        reabre_accesos_rapidos(tree);
    }
}

} // namespace

namespace vk::pnlfich {

// Builds a new panel for the caller. The button's receiver carries the tree pointer to
// edita_accesos_rapidos, so the tree has to stay alive for as long as the button can be pressed.
Panel_t* crea_pantalla_accesos_rapidos(Tree_t* tree)
{
    Componente_t* texto = sttext_creaSimple_u(nousar_msglocal_original_u(msg_pnlfich_acceso_rapido));
    sttext_setTipoLetra(sttext_getStText(texto), vk_letra::encabezado_negrita);
    Panel_t* boton = toolbar_panel_boton_aspecto_ribbon(
        nombre_boton, nousar_original_u(msg_entorno_editar), vk::action_receiver<edita_accesos_rapidos>(tree), 0,
        imagen_nousar_carga_recurso(pnlfich_icono_recurso_acceso_rapido, 0, vk_modulo, "d"), nullptr, 0,
        vk_tamano_ribbon::pequeno, vk_estilo_ribbon::plano, nullptr);
    Panel_t* pantalla = pnpanel_crea_en_vertical_2(
        nombre_pantalla, pnpanel_encapsula_comp_alineado(texto, pnpanel_alineacion::centro_izquierda), boton,
        pnpanel_alineacion::arriba_izquierda_margen);
    // One margin size serves both directions.
    const uint16_t margen = pnpaleta_tamano(vk_tamano::margen_celdas);
    panel_setMargen(pantalla, margen, margen);
    return pantalla;
}

} // namespace vk::pnlfich
