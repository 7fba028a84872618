// The cells of a matrix editor: one computed column per matrix column, whose
// value function shows the row's cell and whose receiver writes what the
// user entered back into it; the background colours and tooltips of the
// cells, and the checks on OK.
#include "lists/edmatriz_interno.h"

#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

// Links each column of the list to the cells of the row records. anade_columnas creates the
// columns and binds the matrix column j into their receivers and callbacks, so one function per
// type serves all columns. Value functions carry a cell to the screen and receivers carry the
// user's entry back into the same cell. List column 0 holds the row titles, so matrix column j is
// list column j + 1 throughout. Text matrices also get a tooltip and a check of each row before
// the dialog may finish.
VK_MODULO("edmatriz (VORMIKA.DLL)")

namespace vk::edmatriz {

namespace {

using es_compatible_t = fncptr_bpunicode_texto_edicion_es_compatible_ANSI;

// Null means that the row has no cells or that column j has none. Both cases have been through a
// check here, so callers just leave the cell alone.
dat_cadena* celda_cadena(void* fila, uint32_t j)
{
    const ArrPuntero celdas = celdas_de(fila, TipoMatriz::cadenas);
    REQUIRE_NOT_NULL_OR(celdas, nullptr);
    auto* celda = static_cast<dat_cadena*>(arr_GetPunteroConTipo(celdas, j, tipo_dat_cadena));
    REQUIRE_TEXT_OR(celda != nullptr, "(dat_cadena) != NULL", nullptr);
    return celda;
}

dat_double* celda_double(void* fila, uint32_t j)
{
    const ArrPuntero celdas = celdas_de(fila, TipoMatriz::doubles);
    REQUIRE_NOT_NULL_OR(celdas, nullptr);
    auto* celda = static_cast<dat_double*>(arr_GetPunteroConTipo(celdas, j, tipo_dat_double));
    REQUIRE_TEXT_OR(celda != nullptr, "(dat_double) != NULL", nullptr);
    return celda;
}

// Anything other than CIERTO counts as incompatible, not just FALSO.
bool incompatible(qzbool compatible)
{
    return compatible != CIERTO;
}

// Value functions: list column c shows matrix column c - 1.

void valor_QZBOOL(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro, void*)
{
    // Column 0 is the title column. Since the index is unsigned, 0 - 1 would wrap to 4294967295
    // instead of going negative.
    REQUIRE(columna > 0);
    auto* linea_QZBOOLs = static_cast<i_linea_QZBOOLs_t*>(registro);
    REQUIRE_NOT_NULL(linea_QZBOOLs);
    lista_celdaSetBool(lista, fila, columna, arr_GetBOOL(linea_QZBOOLs->celdas, columna - 1));
}

void valor_cadena(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro, void*)
{
    REQUIRE(columna > 0);
    if (const dat_cadena* celda = celda_cadena(registro, columna - 1))
        lista_celdaSetCadenaU(lista, fila, columna, celda->texto);
}

void valor_double(Lista_t* lista, uint32_t fila, uint32_t columna, void* registro, void*)
{
    REQUIRE(columna > 0);
    if (const dat_double* celda = celda_double(registro, columna - 1))
        lista_celdaSetDouble(lista, fila, columna, celda->valor);
}

// Receivers: what the user entered in matrix column j of the selected row.

void* fila_editada(Evento_t* evento, Lista_t*& lista, uint32_t& indice, TipoMatriz tipo)
{
    // The event knows the component but not the row, so the list comes from the component and the
    // row from the selection. `lista` and `indice` are handed back because the receivers need them
    // to read the entered value.
    lista = lista_getLista(evtaccion_getComponente(evento));
    REQUIRE_NOT_NULL_OR(lista, nullptr);
    indice = lista_getIndiceSeleccionado(lista);
    return lista_filaObtener2(lista, indice, nombres_de(tipo).tipo_fila);
}

void receptor_QZBOOL(Evento_t* evento, uint32_t j)
{
    Lista_t* lista = nullptr;
    uint32_t indice = 0;
    auto* linea_QZBOOLs = static_cast<i_linea_QZBOOLs_t*>(fila_editada(evento, lista, indice, TipoMatriz::booleanos));
    REQUIRE_NOT_NULL(linea_QZBOOLs);
    // The record is found by matrix column j, while the list is asked for column j + 1. Editing
    // matrix column 0 therefore reads list column 1.
    arr_SetBOOL(linea_QZBOOLs->celdas, j, lista_getValorExtBool(lista, indice, j + 1));
}

void receptor_cadena(Evento_t* evento, uint32_t j)
{
    Lista_t* lista = nullptr;
    uint32_t indice = 0;
    void* linea_cadenas = fila_editada(evento, lista, indice, TipoMatriz::cadenas);
    REQUIRE_NOT_NULL(linea_cadenas);
    dat_cadena* celda = celda_cadena(linea_cadenas, j);
    if (celda == nullptr)
        return;
    // The cell takes over the text obtained from the list and lets go of its previous one.
    celda->texto.reset(lista_getCadenaExt_u(lista, indice, j + 1));
}

void receptor_double(Evento_t* evento, uint32_t j)
{
    Lista_t* lista = nullptr;
    uint32_t indice = 0;
    void* linea_doubles = fila_editada(evento, lista, indice, TipoMatriz::doubles);
    REQUIRE_NOT_NULL(linea_doubles);
    // Only the value is replaced; the cell's flag and colour stay, and color_double combines them
    // with the new value.
    if (dat_double* celda = celda_double(linea_doubles, j))
        celda->valor = lista_getValorExtDouble(lista, indice, j + 1);
}

// Colours and tooltips, asked by the list for the cells it shows.

uint32_t color_cadena(void* fila, uint32_t j)
{
    const dat_cadena* celda = celda_cadena(fila, j);
    if (celda == nullptr || !incompatible(celda->compatible))
        return vk_color_lista::ninguno;
    // An incompatible cell that still holds text is a conflict and gets the warning colour; an
    // empty one is merely shown as inactive.
    return tiene_valor(celda) ? vk_color_lista::aviso : vk_color_lista::inactivo;
}

// The order of the tests sets the priority. A compatible cell shows its own colour. An
// incompatible cell holding 5.0 gets the warning colour, even with `por_colores`. An incompatible
// cell holding 0 keeps its own colour with `por_colores` and is inactive without it.
uint32_t color_double(void* fila, uint32_t j, qzbool por_colores)
{
    const dat_double* celda = celda_double(fila, j);
    if (celda == nullptr)
        return vk_color_lista::ninguno;
    if (!incompatible(celda->compatible))
        return celda->color;
    if (tiene_valor(celda))
        return vk_color_lista::aviso;
    return por_colores == CIERTO ? celda->color : vk_color_lista::inactivo;
}

// Null means no tooltip. Any text returned is a fresh copy that does not depend on the cell.
WCHAR* tooltip_cadena(uint32_t* indice_fila, Lista_t* lista, uint32_t j,
                      es_compatible_t fncptr_bpunicode_texto_edicion_es_compatible_ANSI)
{
    REQUIRE_NOT_NULL_OR(indice_fila, nullptr);
    void* fila = lista_filaObtener2(lista, *indice_fila, nombres_de(TipoMatriz::cadenas).tipo_fila);
    const dat_cadena* celda = fila != nullptr ? celda_cadena(fila, j) : nullptr;
    if (celda == nullptr)
        return nullptr;
    // The flag goes first: an incompatible cell gets the warning or nothing, and its text is not
    // examined.
    if (incompatible(celda->compatible))
        return tiene_valor(celda) ? vk::copy_or_null(u"Se da valor a una incompatibilidad!") : nullptr;
    REQUIRE_NOT_NULL_OR(fncptr_bpunicode_texto_edicion_es_compatible_ANSI, nullptr);
    vk::OwnedAnsi mensaje;
    if (fncptr_bpunicode_texto_edicion_es_compatible_ANSI(celda->texto, mensaje.out()) == CIERTO)
        return nullptr;
    // `mensaje` is released on leaving, so the result has to be this separate wide conversion.
    return glifora2_ANSI_a_UNICODE(mensaje);
}

// Checks on OK.

/// A text row may be accepted when every text that counts can be written as
/// ANSI; the first that cannot is explained and keeps the dialog open.
qzbool fila_cadenas_se_puede_finalizar(Lista_t* lista, uint32_t, void* registro, void* dato)
{
    // The generic data pointer carries the check function itself, put there by dato_funcion; both
    // casts must name the same function type.
    const auto fncptr_bpunicode_texto_edicion_es_compatible_ANSI = reinterpret_cast<es_compatible_t>(dato);
    REQUIRE_NOT_NULL_OR(fncptr_bpunicode_texto_edicion_es_compatible_ANSI, FALSO);
    const ArrPuntero celdas = celdas_de(registro, TipoMatriz::cadenas);
    REQUIRE_NOT_NULL_OR(celdas, FALSO);
    for (uint32_t j = 0; j < arr_NumElemsPuntero(celdas); ++j) {
        const dat_cadena* celda = celda_cadena(registro, j);
        // An empty incompatible cell does not count. An incompatible cell with a text is still
        // examined, because that text would be accepted along with the others.
        if (celda == nullptr || (incompatible(celda->compatible) && !tiene_valor(celda)))
            continue;
        vk::OwnedAnsi mensaje;
        if (fncptr_bpunicode_texto_edicion_es_compatible_ANSI(celda->texto, mensaje.out()) == CIERTO)
            continue;
        // The row is refused even if the check gave no explanation; then the dialog just stays
        // open.
        if (mensaje != nullptr)
            dlgavis_fallo(lista_getDialogo(lista), mensaje);
        return FALSO;
    }
    return CIERTO;
}

// The list as a whole adds no condition, which leaves the decision to the row check.
qzbool lista_se_puede_finalizar(Lista_t*, void*)
{
    return CIERTO;
}

void* dato_funcion(es_compatible_t f)
{
    // A function pointer does not convert to void* implicitly, and C++ leaves this cast to the
    // implementation; the Windows platform supports it.
    return reinterpret_cast<void*>(f);
}

} // namespace

bool tiene_valor(const dat_cadena* celda)
{
    return widestr_nousar_hay_texto(celda->texto) == CIERTO;
}

bool tiene_valor(const dat_double* celda)
{
    // Numbers are compared with a margin, so a rest of rounding near zero does not count as a
    // value.
    return ES_CERO_PREC(celda->valor, Eps) != CIERTO;
}

void anade_columnas(Editor* editor, const Opciones& o)
{
    REQUIRE_NOT_NULL(editor);
    Lista_t* lista = editor->lista;
    const Nombres nombres = nombres_de(o.tipo);
    // Reduced to exactly CIERTO or FALSO, so any other value makes the columns read-only, in line
    // with the test in crea_panel.
    const qzbool editable = o.editable == CIERTO ? CIERTO : FALSO;
    // The title column has to be added first: it takes index 0 and so causes the shift by one that
    // all the functions above rely on.
    Columna_t* titulos = lista_nousar_columnaCrea("", nombres.tipo_columna, 0, nullptr, vk_campo::texto, FALSO, CIERTO);
    lista_columnaAnade(lista, titulos);
    const uint32_t num_columnas = arr_NumElemsCADENA(o.titulos_columnas);
    for (uint32_t j = 0; j < num_columnas; ++j) {
        const char* titulo = arr_GetCADENA(o.titulos_columnas, j);
        Columna_t* columna = nullptr;
        switch (o.tipo) {
        case TipoMatriz::booleanos:
            columna = lista_nousar_columnaCreaCalculadaCheckBox2(titulo, nombres.tipo_columna, &valor_QZBOOL, nullptr,
                                                                 nullptr);
            break;
        case TipoMatriz::cadenas:
            columna = lista_nousar_columnaCreaCalculada2U(vk::Wide{titulo}, nombres.tipo_columna, vk_campo::texto_u,
                                                          &valor_cadena, nullptr, nullptr, FALSO);
            break;
        case TipoMatriz::doubles:
            // The limits, step and unit are given to the column itself; receptor_double stores
            // what it reads without testing it against them.
            columna = lista_nousar_columnaCreaCalculadaNum2(titulo, nombres.tipo_columna, vk_campo::real, o.minimo,
                                                            o.maximo, o.precision, o.unidad, nullptr, &valor_double,
                                                            nullptr, nullptr, FALSO);
            break;
        }
        // Checked before the column is used; the steps below all need it.
        REQUIRE_NOT_NULL(columna);
        lista_columnaAnade(lista, columna);
        lista_columnaSetEditable(columna, editable);
        switch (o.tipo) {
        case TipoMatriz::booleanos:
            // j is stored in the receiver at this point, so later turns of the loop do not affect
            // it.
            lista_anadeReceptorDeColumna(columna, vk::action_receiver<receptor_QZBOOL>(j));
            break;
        case TipoMatriz::cadenas: {
            lista_anadeReceptorDeColumna(columna, vk::action_receiver<receptor_cadena>(j));
            // The null stands in the place of the row, which is supplied when the colour is asked
            // for; j is fixed now.
            callback_t* color = vk::callback<color_cadena>(nullptr, j);
            lista_nousar_columnaColorFondo(columna, CIERTO, vk_color_lista::ninguno, 0, &color, FALSO);
            // The tooltip callback is given the address of a row index and not the row, so the
            // list is bound as well to look the row up.
            callback_t* tooltip = vk::callback<tooltip_cadena>(nullptr, lista, j, o.es_compatible);
            lista_columnaSetTooltipParaCelda_u(columna, &tooltip);
            break;
        }
        case TipoMatriz::doubles: {
            lista_anadeReceptorDeColumna(columna, vk::action_receiver<receptor_double>(j));
            // The bool becomes a qzbool because that is the parameter type of color_double, which
            // compares it with CIERTO.
            callback_t* color = vk::callback<color_double>(nullptr, j, o.por_colores ? CIERTO : FALSO);
            lista_nousar_columnaColorFondo(columna, CIERTO, vk_color_lista::ninguno, 0, &color, FALSO);
            break;
        }
        }
    }
    lista_columnaOrganiza(lista, titulos);
    // Only texts need this check. Numbers have none here, and the question about an empty boolean
    // matrix is attached by edita.
    if (o.tipo == TipoMatriz::cadenas)
        lista_nousar_setFuncionSePuedeFinalizar(lista, nombres.tipo_fila, &fila_cadenas_se_puede_finalizar,
                                                &lista_se_puede_finalizar, dato_funcion(o.es_compatible));
}

} // namespace vk::edmatriz
