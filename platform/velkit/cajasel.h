// Drop-downs: a list of entries of which at most one is selected, plain,
// bound to the caller's index or value, or editable and bound to a text.
//
// A drop-down may have nothing selected (index VK_NINGUNO), and a disabled
// entry may be selected from code although the user cannot pick it. Filling
// raises nothing. The user picking an entry other than the selected one
// raises the selection receivers, then the action receivers, then the data
// change; code changing the selection raises the selection receivers only.
#pragma once

#include "../serixa.h"
#include "../vk_types.h"

struct CajaSeleccion_t;

/// A drop-down bound to nothing; it starts empty, with nothing selected.
Componente_t* cajasel_crea(const char* nombre);
/// Bound to the caller's index: the entry at *`indice` is selected as soon
/// as it is added, and on accept the selected index (VK_NINGUNO for none)
/// is written into *`indice`.
Componente_t* nousar_cajasel_creaULong(const char* nombre, uint32_t* indice);
/// The same with a default index, offered by "return to default" in the
/// context menu, and a program-level index: when the user marks "save as
/// program value", accepting also writes the selected index into
/// *`indice_programa` (which may be null: no such entry).
Componente_t* nousar_cajasel_creaULongConValorDefecto(const char* nombre, uint32_t* indice, uint32_t indice_defecto,
                                                      uint32_t* indice_programa);
/// Bound to the caller's value: entries carry values of their own
/// (cajasel_anadeNoCorrelativo_u); the first entry whose value is *`valor`
/// is selected as it is added, and on accept the selected entry's value is
/// written (nothing is written while none is selected).
Componente_t* nousar_cajasel_creaULongNoCorrelativo(const char* nombre, uint32_t* valor);
/// An editable drop-down bound to the caller's wide text: it shows *`texto`,
/// the user may type any text or pick an entry, and on accept the text shown
/// replaces *`texto` through the base allocator. Null *`texto` is empty.
Componente_t* nousar_cajasel_creaEditable_u(const char* nombre, WCHAR** texto);

/// The drop-down of a component, or null when it is none.
CajaSeleccion_t* cajasel_getCajaSeleccion(Componente_t* comp);
Componente_t* cajasel_getComp(CajaSeleccion_t* caja);

// Filling. The texts are copied; nothing is raised.
/// Appends an entry whose value is its index.
void cajasel_anade_u(CajaSeleccion_t* caja, const WCHAR* texto);
/// Appends an entry with an icon (taken over, may be null), a second line
/// shown as the entry's tooltip (may be null), a value (VK_NINGUNO: its
/// index) and whether the user may pick it.
void cajasel_anade_ex_u(CajaSeleccion_t* caja, Imagen_t* icono, const WCHAR* texto, const WCHAR* linea2, uint32_t valor,
                        uint32_t reservado1, uint32_t reservado2, qzbool activo);
/// Appends an entry that carries `valor`.
void cajasel_anadeNoCorrelativo_u(CajaSeleccion_t* caja, const WCHAR* texto, uint32_t valor);
/// Appends the texts in order and selects the entry at `indice` among all
/// entries (VK_NINGUNO: the selection is left as it was). An editable
/// drop-down keeps the text it shows when nothing is selected.
void cajasel_anadeArray(CajaSeleccion_t* caja, ArrCADENA textos, uint32_t indice);
void cajasel_anadeArray_u(CajaSeleccion_t* caja, ArrCADENA_u textos, uint32_t indice);
/// Replaces every entry by the texts and selects `indice` (VK_NINGUNO: none).
void cajasel_sustituirListaOpciones_u(CajaSeleccion_t* caja, ArrCADENA_u textos, uint32_t indice);

// Selection.
/// The selected index, VK_NINGUNO when none is.
uint32_t cajasel_getIndiceSeleccionado(CajaSeleccion_t* caja);
/// Selects the entry (VK_NINGUNO or an index past the end: none); raises the
/// selection receivers when the selection changed.
void cajasel_setIndiceSeleccionado(CajaSeleccion_t* caja, uint32_t indice);
/// The value the selected entry carries, VK_NINGUNO when none is selected.
uint32_t cajasel_getValorSeleccionadoNoCorrelativo(CajaSeleccion_t* caja);
/// The text of an entry, lent until the entries change; null past the end.
const char* cajasel_getCadena(CajaSeleccion_t* caja, uint32_t indice);
const WCHAR* cajasel_getCadena_u(CajaSeleccion_t* caja, uint32_t indice);

// Change receivers: they run, in order of addition, whenever the selection
// or the text shown changes, from the user or from code, and with
// cajasel_notificaCambioEdit also on every key typed into an editable
// drop-down. The drop-down owns them. Filling does not run them.
void cajasel_anadeReceptorCambio(CajaSeleccion_t* caja, ReceptorAccion_t* receptor);
/// 1: typing into the editable drop-down of `comp` runs its change receivers.
void cajasel_notificaCambioEdit(Componente_t* comp, qzbool notificar);

// Size. Texts wider than the widest allowed are cut with an ellipsis.
void cajasel_setAnchoMaximo(CajaSeleccion_t* caja, uint32_t pixeles);
void cajasel_setAnchoMinimo(CajaSeleccion_t* caja, uint32_t pixeles);
/// How many entries the open list shows before it scrolls.
void cajasel_setNumLineasVisiblesAlDesplegar(CajaSeleccion_t* caja, uint32_t lineas);
