// What the standard buttons of a list with toolbar do: the caller's checks
// first, then the list's row operations or the caller's own.
#include "lists/pnlstbt_interno.h"

#include "support/check.h"
#include "support/memory.h"

#include "platform/velkit.h"

// Carries out the toolbar's add, edit, copy, delete, empty and move actions on the list named in
// the pnlstbt_datos_t record. Copy, delete and empty are split in two receivers: the first asks
// the caller's check and can stop the event chain, the second changes the list, so the check must
// come first in the chain. Adding, editing and moving call the caller's functions directly. Where
// both kinds of callback exist, con_datos() decides whether the one with user data or the one
// without is used.
VK_MODULO("pnlstbt (VORMIKA.DLL)")

namespace {

bool hay_seleccion(Lista_t* lista)
{
    return lista_getIndiceSeleccionado(lista) != VK_NINGUNO;
}

/// Runs the check of the record's set when it is given and a row is
/// selected; a refusal stops the receivers after it.
void comprueba(Evento_t* evento, pnlstbt_datos_t* d, pnlstbt_rc_comprueba_t con_dato,
               pnlstbt_rc_comprueba_sin_t sin_dato)
{
    if (!hay_seleccion(d->lista))
        return;
    // With no callback in the chosen set, the action goes ahead.
    qzbool permitido = CIERTO;
    if (d->con_datos() && con_dato != nullptr)
        permitido = con_dato(d->lista, d->datosParaBotones);
    else if (!d->con_datos() && sin_dato != nullptr)
        permitido = sin_dato(d->lista);
    if (permitido == FALSO)
        evtaccion_noContinuarEncadenamiento(evento);
}

/// Moves the selected row one place; `arriba` says which way.
void mueve(pnlstbt_datos_t* d, bool arriba)
{
    Lista_t* lista = d->lista;
    // Marks the list as inside a move until the last line clears it. Every path reaches that line,
    // so an early return added in between would leave the mark set.
    lista_set_en_de_evento_subir_bajar(lista, CIERTO, arriba ? CIERTO : FALSO);
    const uint32_t indice = lista_getIndiceSeleccionado(lista);
    const vk::OwnedULongs seleccion{lista_filasSeleccionadas(lista)};
    // A move callback judges one row at a time, so its presence rules out moving the selection as
    // a group.
    const bool con_callback = d->rcSubir != nullptr || d->rc_subir_sin != nullptr;
    // A left list of a pair moves several rows down together but up only
    // one: the mirror of a multiple move up is not offered by the pair.
    if (arr_NumElemsULong(seleccion) > 1 && !con_callback && (!arriba || d->lista_sincronizada == nullptr)) {
        lista_filaMoverMultiples(lista, seleccion, arriba ? CIERTO : FALSO);
    } else {
        const uint32_t num_filas = lista_getNumFilas(lista);
        // The first row can't go up nor the last one down: with 3 rows, index 2 fails because 3 <
        // 3 is false. Adding in 64 bits keeps the sum from wrapping to 0.
        const bool posible =
            indice != VK_NINGUNO && (arriba ? indice > 0 : static_cast<uint64_t>(indice) + 1 < num_filas);
        if (posible) {
            // The callback hears of either direction as a row going up. Moving row 4 down lifts
            // row 5, so it gets 5; moving row 4 up, it gets 4.
            const uint32_t sube = arriba ? indice : indice + 1;
            qzbool permitido = CIERTO;
            if (d->con_datos() && d->rcSubir != nullptr)
                permitido = d->rcSubir(lista, d->datosParaBotones, sube);
            else if (!d->con_datos() && d->rc_subir_sin != nullptr)
                permitido = d->rc_subir_sin(lista, sube);
            if (permitido == CIERTO) {
                const uint32_t nuevo = arriba ? indice - 1 : indice + 1;
                lista_filaMover(lista, indice, nuevo);
                if (d->func_notifica_tras_accion_subir_bajar != nullptr)
                    d->func_notifica_tras_accion_subir_bajar(lista, d->datosParaBotones, indice, nuevo);
            }
        }
    }
    lista_set_en_de_evento_subir_bajar(lista, FALSO, FALSO);
}

} // namespace

// With no callback the list itself appends a row. Otherwise the callback does the adding, and the
// row is selected only if the record still describes the same list and the count grew by exactly
// one: from 5 to 6, but not to 7.
void vk::pnlstbt::receptor_anadir(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    pnlstbt_datos_t* d = datosLista;
    Lista_t* lista = d->lista;
    if (d->rcAnadir == nullptr && d->rcAnadir2 == nullptr && d->rc_anyadir_sin == nullptr) {
        lista_filaInsertar(lista, lista_getNumFilas(lista));
        lista_seleccionaUltimaFilaAnadida(lista);
        if (lista_getNumFilas(lista) == 1)
            lista_reorganizaColumnas(lista);
        return;
    }
    const char* tipo_fila = d->tipo_fila;
    const uint32_t num_filas = lista_getNumFilas(lista);
    // Expires when the record's own vivo goes, which lets the code notice that d is gone without
    // touching it.
    const std::weak_ptr<bool> vivo = d->vivo;
    // Clears the earlier mark, so that the selection below can't fall on a row from a previous
    // addition.
    lista_reset_UltimaFilaAnadida(lista);
    qzbool resultado = CIERTO;
    if (d->con_datos()) {
        if (d->rcAnadir2 != nullptr)
            resultado = d->rcAnadir2(lista, d->datosParaBotones);
        else
            d->rcAnadir(lista, d->datosParaBotones);
    } else {
        REQUIRE_TEXT_OR(d->rc_anyadir_sin != nullptr, "(datosLista->rc_anyadir_sin) != NULL", );
        d->rc_anyadir_sin(lista);
    }
    // The callback may have destroyed the list, and the record with it.
    if (vivo.expired())
        return;
    // The record survived but was changed to another list or row type; the counts no longer
    // compare.
    if (d->lista != lista || d->tipo_fila != tipo_fila)
        resultado = FALSO;
    if (resultado == CIERTO && lista_getNumFilas(lista) == num_filas + 1)
        lista_seleccionaUltimaFilaAnadida(lista);
}

void vk::pnlstbt::receptor_editar(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    pnlstbt_datos_t* d = datosLista;
    if (d->con_datos())
        REQUIRE_TEXT_OR(d->rcEditar != nullptr, "(datosLista->rcEditar) != NULL", );
    else
        REQUIRE_TEXT_OR(d->rc_editar_sin != nullptr, "(datosLista->rc_editar_sin) != NULL", );
    if (!hay_seleccion(d->lista))
        return;
    if (d->con_datos())
        d->rcEditar(d->lista, lista_getDialogo(d->lista), d->datosParaBotones);
    else
        d->rc_editar_sin(d->lista, lista_getDialogo(d->lista));
}

void vk::pnlstbt::receptor_comprueba_copiar(Evento_t* evento, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    comprueba(evento, datosLista, datosLista->rcCopiar, datosLista->rc_copiar_sin);
}

// Two or more selected rows are copied as a group; a single one is copied to the end, the row
// count being the position after the last row.
void vk::pnlstbt::receptor_copiar(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    Lista_t* lista = datosLista->lista;
    const uint32_t indice = lista_getIndiceSeleccionado(lista);
    const vk::OwnedULongs seleccion{lista_filasSeleccionadas(lista)};
    if (arr_NumElemsULong(seleccion) >= 2)
        lista_filaCopiarMultiples(lista, seleccion);
    else if (indice != VK_NINGUNO)
        lista_filaCopiar(lista, indice, lista_getNumFilas(lista));
}

void vk::pnlstbt::receptor_comprueba_borrar(Evento_t* evento, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    comprueba(evento, datosLista, datosLista->rcQuitar, datosLista->rc_borrar_sin);
}

// The selection is read afresh here, as the check may have changed it.
void vk::pnlstbt::receptor_borrar(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    Lista_t* lista = datosLista->lista;
    const uint32_t indice = lista_getIndiceSeleccionado(lista);
    const vk::OwnedULongs seleccion{lista_filasSeleccionadas(lista)};
    if (arr_NumElemsULong(seleccion) >= 2)
        lista_filaBorrarMultiples(lista, seleccion);
    else if (indice != VK_NINGUNO)
        lista_filaBorrar(lista, indice);
}

void vk::pnlstbt::receptor_comprueba_vaciar(Evento_t* evento, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    comprueba(evento, datosLista, datosLista->rcVaciar, datosLista->rc_vaciar_sin);
}

void vk::pnlstbt::receptor_vaciar(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    lista_filaBorrarTodas(datosLista->lista);
}

void vk::pnlstbt::receptor_subir(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    mueve(datosLista, true);
}

void vk::pnlstbt::receptor_bajar(Evento_t*, pnlstbt_datos_t* datosLista)
{
    REQUIRE_NOT_NULL(datosLista);
    mueve(datosLista, false);
}
