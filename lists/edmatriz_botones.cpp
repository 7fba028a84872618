// The buttons under an editable matrix: match every cell to the first one,
// clear the incompatible cells, and find the next incompatible cell (with a
// value, or any).
#include "lists/edmatriz_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/message.h"
#include "support/text.h"

#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

// Changes and searches the cells of the list's own row records, not the texts on screen. Every
// button's receiver gets the same Editor record, which supplies the list, the matrix type and the
// number of columns. The two receivers that write cells end in cambiado, so the list is redrawn
// and the dialog learns of the change. The two searches share busca, which runs from the selected
// cell to the end of the matrix and does not wrap round.
VK_MODULO("edmatriz (VORMIKA.DLL)")

namespace {

VK_MESSAGE(msg_edmatriz_iguala_valores, "edmatriz.msg", 4, 66310, {.es = u"Igualar valores", .en = u"Match values"})
VK_MESSAGE(msg_edmatriz_borra_valores, "edmatriz.msg", 42, 66311,
           {.es = u"Borrar valores incompatibles", .en = u"Delete incompatible values"})
VK_MESSAGE(msg_edmatriz_buscar_incompatible, "edmatriz.msg", 78, 66312,
           {.es = u"Buscar la siguiente combinación incompatible", .en = u"Search the next incompatible combination"})
VK_MESSAGE(msg_edmatriz_buscar_valor_incompatible, "edmatriz.msg", 92, 66313,
           {.es = u"Buscar la siguiente combinación incompatible con valor asignado",
            .en = u"Search the next incompatible combination with an assigned value"})

} // namespace

namespace vk::edmatriz {

namespace {

/// What a search looks for.
enum class Busqueda { con_valor, cualquiera };

void* fila(const Editor* editor, uint32_t i)
{
    return lista_filaObtener2(editor->lista, i, nombres_de(editor->tipo).tipo_fila);
}

// D has to agree with the editor's type, since the array tag is chosen from the type and the
// result is simply cast. Booleans have no cell records of this kind, so callers handle them apart
// or never get here with them.
template <class D>
D* celda(const Editor* editor, uint32_t i, uint32_t j)
{
    const ArrPuntero celdas = celdas_de(fila(editor, i), editor->tipo);
    if (celdas == nullptr)
        return nullptr;
    return static_cast<D*>(
        arr_GetPunteroConTipo(celdas, j, editor->tipo == TipoMatriz::cadenas ? tipo_dat_cadena : tipo_dat_double));
}

/// The cells were changed by the editor itself: shown again, and told to the
/// dialog as a change of data.
void cambiado(const Editor* editor)
{
    lista_actualizarLista(editor->lista);
    velkit_procesa_cambio_datos(lista_getComp(editor->lista));
}

// The compatibility flag is not consulted: incompatible cells receive the first value too, and
// show up afterwards as incompatible cells with a value.
void receptor_iguala_valores(Evento_t*, Editor* editor)
{
    REQUIRE_NOT_NULL(editor);
    const uint32_t num_filas = lista_getNumFilas(editor->lista);
    // Without rows there is no first cell to copy from, and nothing is reported as changed.
    if (num_filas == 0)
        return;
    switch (editor->tipo) {
    case TipoMatriz::booleanos: {
        auto* primera = static_cast<i_linea_QZBOOLs_t*>(fila(editor, 0));
        REQUIRE_TEXT_OR(primera != nullptr, "(linea_QZBOOLs) != NULL", );
        // Taken before the loop because row 0 is overwritten along with the rest.
        const qzbool valor = arr_GetBOOL(primera->celdas, 0);
        for (uint32_t i = 0; i < num_filas; ++i)
            if (auto* linea = static_cast<i_linea_QZBOOLs_t*>(fila(editor, i)))
                arr_InicializaBOOL(linea->celdas, valor);
        break;
    }
    case TipoMatriz::cadenas: {
        const dat_cadena* primera = celda<dat_cadena>(editor, 0, 0);
        REQUIRE_TEXT_OR(primera != nullptr, "(dat_cadena) != NULL", );
        // A copy of its own is made, and every cell then gets a separate one, since each cell owns
        // its text. The source cell is left out of the loop because it already holds the value. A
        // null text is passed on as null.
        const vk::OwnedWide texto{vk::copy_or_null(primera->texto)};
        for (uint32_t i = 0; i < num_filas; ++i)
            for (uint32_t j = 0; j < editor->num_columnas; ++j)
                if (dat_cadena* c = celda<dat_cadena>(editor, i, j); c != nullptr && c != primera) {
                    c->texto.reset(vk::copy_or_null(texto));
                }
        break;
    }
    case TipoMatriz::doubles: {
        const dat_double* primera = celda<dat_double>(editor, 0, 0);
        REQUIRE_TEXT_OR(primera != nullptr, "(dat_double) != NULL", );
        // A number is copied by value, so writing it back into the first cell does no harm and the
        // loop needs no exception.
        const double valor = primera->valor;
        for (uint32_t i = 0; i < num_filas; ++i)
            for (uint32_t j = 0; j < editor->num_columnas; ++j)
                if (dat_double* c = celda<dat_double>(editor, i, j))
                    c->valor = valor;
        break;
    }
    }
    cambiado(editor);
}

// Clearing leaves an empty text or 0.0. Compatible cells keep what they hold. The branch for
// numbers is also the one booleans would take, but crea_botones gives them no such button.
void receptor_borra_valores(Evento_t*, Editor* editor)
{
    REQUIRE_NOT_NULL(editor);
    const uint32_t num_filas = lista_getNumFilas(editor->lista);
    for (uint32_t i = 0; i < num_filas; ++i)
        for (uint32_t j = 0; j < editor->num_columnas; ++j) {
            if (editor->tipo == TipoMatriz::cadenas) {
                dat_cadena* c = celda<dat_cadena>(editor, i, j);
                if (c != nullptr && c->compatible == FALSO) {
                    c->texto.reset(vk::copy_or_empty(nullptr));
                }
            } else if (dat_double* c = celda<dat_double>(editor, i, j); c != nullptr && c->compatible == FALSO) {
                c->valor = 0.0;
            }
        }
    cambiado(editor);
}

// For numbers the compatibility flag decides. For texts a compatible cell can be a hit as well,
// when its content fails the text check.
bool es_hallazgo(const Editor* editor, uint32_t i, uint32_t j, Busqueda modo)
{
    if (editor->tipo == TipoMatriz::doubles) {
        const dat_double* c = celda<dat_double>(editor, i, j);
        return c != nullptr && c->compatible != CIERTO && (modo == Busqueda::cualquiera || tiene_valor(c));
    }
    const dat_cadena* c = celda<dat_cadena>(editor, i, j);
    if (c == nullptr)
        return false;
    // An incompatible text cell is judged by its flag alone; its content matters only when the
    // search asks for cells with a value.
    if (c->compatible != CIERTO)
        return modo == Busqueda::cualquiera || tiene_valor(c);
    const auto fncptr_bpunicode_texto_edicion_es_compatible_ANSI = editor->es_compatible;
    REQUIRE_NOT_NULL_OR(fncptr_bpunicode_texto_edicion_es_compatible_ANSI, false);
    // The search mode plays no part here: a compatible cell with a rejected text stops both
    // searches. No message is requested because only the verdict counts.
    return fncptr_bpunicode_texto_edicion_es_compatible_ANSI(c->texto, nullptr) != CIERTO;
}

void busca(Editor* editor, Busqueda modo)
{
    REQUIRE_NOT_NULL(editor);
    uint32_t fila_sel = VK_NINGUNO;
    uint32_t columna_sel = VK_NINGUNO;
    lista_getSeleccion(editor->lista, &fila_sel, &columna_sel);
    // Without a selected row there is no starting point, and the search ends without a message.
    if (fila_sel == VK_NINGUNO)
        return;
    // List column c shows matrix column c - 1, so the cell after the
    // selected one is matrix column c.
    const uint32_t desde = columna_sel == VK_NINGUNO ? 0 : columna_sel;
    const uint32_t num_filas = lista_getNumFilas(editor->lista);
    // Only the first row starts at `desde`. With list column 2 selected, matrix column 1 is
    // skipped and the search goes on at matrix column 2. With the last column selected, the inner
    // loop is empty and the next row starts at 0.
    for (uint32_t i = fila_sel; i < num_filas; ++i)
        for (uint32_t j = i == fila_sel ? desde : 0; j < editor->num_columnas; ++j)
            if (es_hallazgo(editor, i, j, modo)) {
                // Selecting the hit also moves the starting point, so pressing the button again
                // finds the one after it. The added 1 steps over the column of row titles.
                lista_setSeleccion(editor->lista, i, j + 1);
                return;
            }
    // The cells before the starting point have not been looked at, so the messages speak of the
    // current position and not of the whole matrix.
    Dialogo_t* dialogo = lista_getDialogo(editor->lista);
    if (modo == Busqueda::cualquiera) {
        if (editor->tipo == TipoMatriz::cadenas)
            dlgavis_informacion_u(dialogo, u"No se ha encontrado ninguna incompatibilidad desde la posición actual.");
        else
            dlgavis_informacion(dialogo, "No se ha encontrado ninguna incompatibilidad desde la posición actual.");
    } else if (editor->tipo == TipoMatriz::cadenas) {
        dlgavis_informacion_u(dialogo,
                              u"No se ha encontrado ninguna incompatibilidad con valor desde la posición actual.");
    } else {
        // For numbers, having a value means differing from 0, and the wording says so.
        dlgavis_informacion(
            dialogo, "No se ha encontrado ninguna incompatibilidad con valor diferente de 0 desde la posición actual.");
    }
}

void receptor_buscar_incompatible(Evento_t*, Editor* editor)
{
    busca(editor, Busqueda::cualquiera);
}

void receptor_buscar_valor_incompatible(Evento_t*, Editor* editor)
{
    busca(editor, Busqueda::con_valor);
}

// The receiver is a template argument and the editor is bound to it, so the editor must stay alive
// as long as the button can be pressed.
template <auto H>
Componente_t* boton(const char* nombre, vk_func_mensaje_t texto, Editor* editor)
{
    return boton_crea_u(nombre, nousar_msglocal_original_u(texto), vk::action_receiver<H>(editor));
}

} // namespace

Panel_t* crea_botones(Editor* editor, bool con_compatibles)
{
    Panel_t* botones = panel_creaConDisposicion("botones edicion", dispcaja_creaCajaHorizontal());
    panel_anade(botones, boton<receptor_iguala_valores>("iguala_valores", msg_edmatriz_iguala_valores, editor));
    // Clearing and searching work on the compatibility flag of text and number cells, so a boolean
    // matrix gets just the matching button.
    if (con_compatibles && editor->tipo != TipoMatriz::booleanos) {
        panel_anade(botones, boton<receptor_borra_valores>("borra_valores", msg_edmatriz_borra_valores, editor));
        panel_anade(botones, boton<receptor_buscar_incompatible>("buscar_incompatible",
                                                                 msg_edmatriz_buscar_incompatible, editor));
        panel_anade(botones, boton<receptor_buscar_valor_incompatible>("buscar_valor_incompatible",
                                                                       msg_edmatriz_buscar_valor_incompatible, editor));
    }
    panel_alinear(botones, vk_alinea::centro_horizontal);
    panel_alinear(botones, vk_alinea::expandido_vertical);
    return botones;
}

} // namespace vk::edmatriz
