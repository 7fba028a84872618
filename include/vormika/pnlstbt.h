// Lists with a toolbar: a toolbar of row actions put above a list the caller
// has made over its own rows — add, edit, copy, delete, clear all, move up
// and down, the list's own cut, copy and paste and multiple assignment,
// exchange of whole rows with the clipboard as text, and buttons of the
// caller's.
//
// The caller keeps its rows and its row logic; its callbacks are asked
// before an action and may refuse it. The keypad keys + and − press the add
// and delete buttons, Control+Enter the edit button, and a double click on a
// row edits it when asked for. The list's context menu offers the edit, copy
// and delete buttons and the list's own actions.
//
// Clipboard rows are text: one row per line, the row's fields in the order
// the caller's copy function gives them, separated by one TAB. Fields are
// neither quoted nor escaped, so a TAB inside a field splits it when the row
// comes back.
//
// Every function returns the outer panel, which owns the list's component
// from then on. The list's record, with the caller's datum, dies with the
// list. A button flag shows its button only when it is exactly CIERTO.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"
#include "platform/velkit/lista.h"

struct ArbolMenu_t;

// Clipboard functions. `fila` is the row record inside the list; the fields
// array belongs to the toolbar and is freed after the call.

/// The field texts of a row: a new array, which the toolbar frees.
using pnlstbt_func_copiar_al_portapapeles_t = ArrCADENA_u (*)(void* fila);
/// A new row made from the fields of one line; the list takes it.
using pnlstbt_func_pegar_desde_portapapeles_t = void* (*)(ArrCADENA_u campos);
/// Writes the fields of one line into an existing row.
using pnlstbt_func_actualizar_desde_portapapeles_t = void (*)(ArrCADENA_u campos, void* fila);

// Callbacks with the caller's datum (`datos` is `datosParaBotones`). A check
// (quitar, vaciar, copiar) answering FALSO refuses the action; it is asked
// only when a row is selected.

using pnlstbt_rc_anadir_t = void (*)(Lista_t* lista, void* datos);
/// CIERTO when a row was added.
using pnlstbt_rc_anadir2_t = qzbool (*)(Lista_t* lista, void* datos);
using pnlstbt_rc_comprueba_t = qzbool (*)(Lista_t* lista, void* datos);
using pnlstbt_rc_editar_t = void (*)(Lista_t* lista, Dialogo_t* dialogo, void* datos);
/// Asked before a move with the index of the row that goes up; the move
/// happens only on CIERTO.
using pnlstbt_rc_subir_t = qzbool (*)(Lista_t* lista, void* datos, uint32_t fila_que_sube);
/// Told after a move where the selected row was and where it is now.
using pnlstbt_func_notifica_subir_bajar_t = void (*)(Lista_t* lista, void* datos, uint32_t antes, uint32_t despues);
/// Destroys the caller's datum given its address, when the list dies.
using pnlstbt_libera_datos_t = void (*)(void** datos);

// The same without datum.
using pnlstbt_rc_anadir_sin_t = void (*)(Lista_t* lista);
using pnlstbt_rc_comprueba_sin_t = qzbool (*)(Lista_t* lista);
using pnlstbt_rc_editar_sin_t = void (*)(Lista_t* lista, Dialogo_t* dialogo);
using pnlstbt_rc_subir_sin_t = qzbool (*)(Lista_t* lista, uint32_t fila_que_sube);

/// The full toolbar with the caller's datum, handed to every callback.
/// `tipo_fila` is the list's row tag (copied). The clipboard buttons appear
/// where the copy function is given, which then needs the paste or the update
/// function (and those need it). Without add callbacks the add button
/// appends a default row; `rcAnadir2` says whether it added one. The edit
/// button needs `rcEditar`. With `rcSubir` the list can no longer be sorted
/// by its titles; without it the user is asked before a sort reorders the
/// rows. `liberaDatosUsuario` (or null) destroys the datum with the list.
/// The six buttons and the array's entries (components; a null entry is a
/// separator) join the toolbar; the array stays the caller's. `menu` (or
/// null) becomes a second button bar, which borrows it. `linea` CIERTO puts a
/// line above the toolbar; `activo` enables the toolbar; `doble_click_edita`
/// CIERTO lets a double click edit, unless the list has a double-click
/// receiver of its own; `con_textos` CIERTO shows the buttons' texts.
VORMIKA_API Panel_t* pnlstbt_nousar_creaListaBotones(
    const char* nombre, Lista_t* lista, const char* tipo_fila,
    pnlstbt_func_copiar_al_portapapeles_t fncptr_copiar_al_portapapeles,
    pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles,
    pnlstbt_func_actualizar_desde_portapapeles_t fncptr_actualizar_desde_portapapeles, pnlstbt_rc_anadir_t rcAnadir,
    pnlstbt_rc_anadir2_t rcAnadir2, qzbool con_anadir, pnlstbt_rc_comprueba_t rcQuitar, qzbool con_borrar,
    pnlstbt_rc_comprueba_t rcVaciar, qzbool con_vaciar, pnlstbt_rc_comprueba_t rcCopiar, qzbool con_copiar,
    pnlstbt_rc_editar_t rcEditar, qzbool con_editar, pnlstbt_rc_subir_t rcSubir,
    pnlstbt_func_notifica_subir_bajar_t func_notifica_tras_accion_subir_bajar, qzbool con_subir_bajar,
    void* datosParaBotones, pnlstbt_libera_datos_t liberaDatosUsuario, Componente_t* boton1, Componente_t* boton2,
    Componente_t* boton3, Componente_t* boton4, Componente_t* boton5, Componente_t* boton6, ArrPuntero botones,
    ArbolMenu_t* menu, qzbool linea, qzbool activo, qzbool doble_click_edita, qzbool con_textos);

/// The same without datum and without clear-all button. A caller that offers
/// no clipboard button passes three nulls and may pass the empty tag "".
VORMIKA_API Panel_t* pnlstbt_nousar_creaListaBotonesSinDato(
    const char* nombre, Lista_t* lista, const char* tipo_fila,
    pnlstbt_func_copiar_al_portapapeles_t fncptr_copiar_al_portapapeles,
    pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles,
    pnlstbt_func_actualizar_desde_portapapeles_t fncptr_actualizar_desde_portapapeles,
    pnlstbt_rc_anadir_sin_t rc_anyadir_sin, qzbool con_anadir, pnlstbt_rc_comprueba_sin_t rc_borrar_sin,
    qzbool con_borrar, pnlstbt_rc_comprueba_sin_t rc_copiar_sin, qzbool con_copiar,
    pnlstbt_rc_editar_sin_t rc_editar_sin, qzbool con_editar, pnlstbt_rc_subir_sin_t rc_subir_sin,
    qzbool con_subir_bajar, Componente_t* boton1, Componente_t* boton2, Componente_t* boton3, Componente_t* boton4,
    Componente_t* boton5, Componente_t* boton6, ArrPuntero botones, ArbolMenu_t* menu, qzbool linea, qzbool activo,
    qzbool doble_click_edita);

// Lists whose rows are one text: a record holding one char* (tag "char*") or
// one WCHAR* (tag "WCHAR*"), owned by the row. The clipboard flags choose the
// ready-made clipboard functions: a row is one field; a pasted line keeps its
// first field only, and a line without text gives the empty text. The paste
// and update flags need the copy flag, and the copy flag one of them.

/// ANSI texts, with datum.
VORMIKA_API Panel_t* pnlstbt_nousar_creaListaCadenasBotones(
    const char* nombre, Lista_t* lista, qzbool copiar_al_portapapeles, qzbool pegar_desde_portapapeles,
    qzbool actualizar_desde_portapapeles, pnlstbt_rc_anadir_t rcAnadir, qzbool con_anadir,
    pnlstbt_rc_comprueba_t rcQuitar, qzbool con_borrar, pnlstbt_rc_comprueba_t rcCopiar, qzbool con_copiar,
    pnlstbt_rc_editar_t rcEditar, qzbool con_editar, pnlstbt_rc_subir_t rcSubir, qzbool con_subir_bajar,
    void* datosParaBotones, pnlstbt_libera_datos_t liberaDatosUsuario, Componente_t* boton1, Componente_t* boton2,
    Componente_t* boton3, ArrPuntero botones, qzbool linea, qzbool activo, qzbool doble_click_edita);

/// ANSI texts, without datum.
VORMIKA_API Panel_t* pnlstbt_nousar_creaListaCadenasBotonesSinDato(
    const char* nombre, Lista_t* lista, qzbool copiar_al_portapapeles, qzbool pegar_desde_portapapeles,
    qzbool actualizar_desde_portapapeles, pnlstbt_rc_anadir_sin_t rc_anyadir_sin, qzbool con_anadir,
    pnlstbt_rc_comprueba_sin_t rc_borrar_sin, qzbool con_borrar, pnlstbt_rc_comprueba_sin_t rc_copiar_sin,
    qzbool con_copiar, pnlstbt_rc_editar_sin_t rc_editar_sin, qzbool con_editar, pnlstbt_rc_subir_sin_t rc_subir_sin,
    qzbool con_subir_bajar, Componente_t* boton1, Componente_t* boton2, Componente_t* boton3, ArrPuntero botones,
    qzbool linea, qzbool activo, qzbool doble_click_edita);

/// Wide texts, without datum, with a clear-all button.
VORMIKA_API Panel_t* pnlstbt_nousar_creaListaCadenasBotonesSinDato_u(
    const char* nombre, Lista_t* lista, qzbool copiar_al_portapapeles, qzbool pegar_desde_portapapeles,
    qzbool actualizar_desde_portapapeles, pnlstbt_rc_anadir_sin_t rc_anyadir_sin, qzbool con_anadir,
    pnlstbt_rc_comprueba_sin_t rc_borrar_sin, qzbool con_borrar, pnlstbt_rc_comprueba_sin_t rc_vaciar_sin,
    qzbool con_vaciar, pnlstbt_rc_comprueba_sin_t rc_copiar_sin, qzbool con_copiar,
    pnlstbt_rc_editar_sin_t rc_editar_sin, qzbool con_editar, pnlstbt_rc_subir_sin_t rc_subir_sin,
    qzbool con_subir_bajar, Componente_t* boton1, Componente_t* boton2, Componente_t* boton3, ArrPuntero botones,
    qzbool linea, qzbool activo, qzbool doble_click_edita);

/// One toolbar over two lists that move together: `lista_izq` is tied to
/// `lista_der` (rows, order, selection and scrolling follow each other) and
/// shown on the left, beside `lista_der`, with a divider between them. The
/// toolbar, keys, double click and context menu act on the left list. With
/// datum, a line above, enabled, double click editing; no clear-all button,
/// notification, extra buttons but the array, or menu.
VORMIKA_API Panel_t* pnlstbt_nousar_creaListasSincronizadas(
    const char* nombre, Lista_t* lista_izq, Lista_t* lista_der, const char* tipo_fila,
    pnlstbt_func_copiar_al_portapapeles_t fncptr_copiar_al_portapapeles,
    pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles,
    pnlstbt_func_actualizar_desde_portapapeles_t fncptr_actualizar_desde_portapapeles, pnlstbt_rc_anadir_t rcAnadir,
    pnlstbt_rc_anadir2_t rcAnadir2, qzbool con_anadir, pnlstbt_rc_comprueba_t rcQuitar, qzbool con_borrar,
    pnlstbt_rc_comprueba_t rcCopiar, qzbool con_copiar, pnlstbt_rc_editar_t rcEditar, qzbool con_editar,
    pnlstbt_rc_subir_t rcSubir, qzbool con_subir_bajar, void* datosParaBotones,
    pnlstbt_libera_datos_t liberaDatosUsuario, ArrPuntero botones);
