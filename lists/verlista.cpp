// The list viewer: a dialog over the caller's rows, sorted by one column, that
// gives back the row the user picks.
#include "vormika/verlista.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"

#include "platform/velkit.h"

// Lets the user choose one row of a list and returns its index. The caller creates the record,
// adds the columns, marks one of them for sorting and then launches the dialog, which destroys the
// record. The list and the double-click receiver share the record's indice_seleccionado, and the
// launch reads it after the dialog closes.
VK_MODULO("verlista (VORMIKA.DLL)")

struct verlista_t
{
    Lista_t* lista = nullptr;
    Componente_t* comp = nullptr;
    /// The list keeps its selected row here.
    uint32_t indice_seleccionado = VK_NINGUNO;
    // Null until verlista_anadeColumna is called with organiza set to CIERTO; the dialog does not
    // open while it is null.
    Columna_t* columna_a_organizar = nullptr;
};

namespace {

void receptor_doble_click(Evento_t* evento, uint32_t* indice_seleccionado)
{
    REQUIRE_NOT_NULL(indice_seleccionado);
    *indice_seleccionado = lista_getIndiceSeleccionado(lista_getLista(evtitsel_getComponente(evento)));
    // Comes after the index is stored, since the launch reads it once the dialog has closed.
    dlgokcan_finalizar(dialogo_getDialogoSeleccion(evento), vk_respuesta_aceptar);
}

} // namespace

verlista_t* verlista_creaInterno(const char* nombre, ArrPuntero filas, const char* tipo_fila, uint32_t ancho,
                                 uint32_t alto, uint32_t indice_inicial)
{
    // The list and the receiver are both given the address of indice_seleccionado, so the record
    // must live as long as they do.
    auto* verlista = vk::make<verlista_t>();
    verlista->indice_seleccionado = indice_inicial;
    verlista->comp =
        lista_nousar_crea(nombre, filas, nullptr, 0, tipo_fila, ancho, alto, vk_seleccion_lista::una_fila, nullptr,
                          nullptr, nullptr, CIERTO, &verlista->indice_seleccionado, &verlista->lista, FALSO);
    lista_anadeReceptorDobleClick(
        verlista->lista, rcpitsel_creaConDato(0, &vk::adapter<receptor_doble_click>,
                                              vk::block<receptor_doble_click>(&verlista->indice_seleccionado)));
    return verlista;
}

void verlista_anadeColumna(verlista_t* verlista, Columna_t* columna, qzbool organiza)
{
    REQUIRE_NOT_NULL(verlista);
    REQUIRE_NOT_NULL(columna);
    lista_columnaAnade(verlista->lista, columna);
    // If several columns are added with organiza set, the last one decides the sort.
    if (organiza == CIERTO)
        verlista->columna_a_organizar = columna;
}

uint32_t verlista_lanzaDialogoDeVerLista(Dialogo_t* padre, const char* nombre, const char* titulo,
                                         verlista_t** verlista)
{
    REQUIRE_NOT_NULL_OR(verlista, VK_NINGUNO);
    REQUIRE_NOT_NULL_OR(*verlista, VK_NINGUNO);
    verlista_t* v = *verlista;
    // Taken before the sort moves the rows: a dialog left without accepting
    // gives the caller back the very index it handed in.
    const uint32_t inicial = v->indice_seleccionado;
    Panel_t* panel = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, v->comp, vk_borde::centro);
    // Without a sort column the panel and the record are both destroyed, so the caller's record is
    // used up on this path too.
    if (v->columna_a_organizar == nullptr) {
        REPORT_TEXT("(verlista->columna_a_organizar) != NULL");
        Componente_t* comp = panel_getComp(panel);
        comp_destruye(&comp);
        vk::destroy(verlista);
        return VK_NINGUNO;
    }
    lista_columnaOrganiza(v->lista, v->columna_a_organizar);
    const uint32_t aceptado = dlgokcan_lanzaDialogoAceptado(nombre, padre, titulo, panel, CIERTO);
    // Starting at 3 and picking 7 returns 7 on accept and 3 on cancel. The index is copied out
    // before the record that holds it is destroyed.
    const uint32_t resultado = aceptado != vk_respuesta_cancelar ? v->indice_seleccionado : inicial;
    vk::destroy(verlista);
    return resultado;
}
