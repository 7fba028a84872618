// Components: the common face of every control and panel of the toolkit.
#pragma once

#include "../vk_types.h"

// Enabled, shown, ticked. Visible and enabled are each component's own flags,
// inherited downwards without overwriting a child's.
void comp_setActivo(Componente_t* comp, qzbool activo);
qzbool comp_estaActivo(Componente_t* comp);
/// Hides or shows and keeps the space.
void comp_setVisible(Componente_t* comp, qzbool visible);
/// Hides or shows and gives the space up (an emptied table row closes).
void comp_set_visible_and_resize(Componente_t* comp, qzbool visible);
/// The component's own flag, whatever its ancestors.
qzbool comp_esVisibleCompSinMirarPadres(Componente_t* comp);
qzbool comp_estaMarcado(Componente_t* comp);
/// Raises 17 or 18 when the state changes, never the action.
void comp_setMarcado(Componente_t* comp, qzbool marcado);
/// 1: the button becomes a toggle, which each press puts down or up and whose
/// state comp_setMarcado sets; 0: an ordinary button. Only for buttons.
void comp_setInterruptor(Componente_t* comp, qzbool interruptor);

// Texts. Texts handed in are copied.
void comp_setTexto(Componente_t* comp, const char* texto);
void comp_setTexto_u(Componente_t* comp, const WCHAR* texto);
/// The shown text, lent until the next change.
const WCHAR* comp_getTexto_u(Componente_t* comp);
/// The text as ANSI, lent until the next call for the component. A text area
/// given ANSI bytes answers those very bytes while the user has not touched
/// them, line ends and bytes that are not UTF-8 included.
const char* comp_getTexto(Componente_t* comp);
/// The same as a new text of the base allocator, freed by the caller.
char* comp_getTexto_copia(Componente_t* comp);
void comp_setToolTip_u(Componente_t* comp, const WCHAR* texto);
const WCHAR* comp_getToolTip_u(Componente_t* comp);
void comp_setAyuda_u(Componente_t* comp, const WCHAR* texto);
void comp_setAyuda(Componente_t* comp, const char* texto);
/// The help text, lent; empty when it has none.
const WCHAR* comp_getAyuda_u(Componente_t* comp);
/// Sets the text and re-lays the dialog out, as a longer text may need room.
void comp_setTextoYRedimensiona_u(Componente_t* comp, const WCHAR* texto);
void comp_setTextoYRedimensiona(Componente_t* comp, const char* texto);
/// Sets the text as if the user had typed it: the data-change receivers run.
void comp_setTextoYNotifica_u(Componente_t* comp, const WCHAR* texto);

// Tree. Children count in order of addition, hidden ones included.
uint32_t comp_getNumHijos(Componente_t* comp);
Componente_t* comp_getHijo(Componente_t* comp, uint32_t indice);
Componente_t* comp_getPadre(Componente_t* comp);
/// The name given at creation (copied).
const char* comp_getNombre(Componente_t* comp);
/// 1 when the component was created with exactly this name pointer.
qzbool comp_idUnico_igual(Componente_t* comp, const char* id);

// Looks and size.

/// Cursors over a component.
namespace vk_cursor {
inline constexpr uint32_t flecha = 0;
/// Over a clickable element.
inline constexpr uint32_t mano = 10;
/// A thin cross, for picking a point.
inline constexpr uint32_t cruz = 14;
} // namespace vk_cursor

/// Shows an image on the component (a button beside its text, a page on its
/// tab, the picture a drawing area keeps for its receivers); the component
/// takes the image over and destroys the one it had.
void comp_setIcono(Componente_t* comp, Imagen_t* imagen);
/// The image set last, lent; null when none.
Imagen_t* comp_getIcono(Componente_t* comp);
void comp_setCursor(Componente_t* comp, uint32_t cursor);
/// The same cursor over the component and everything it holds.
void comp_setCursorComponente(Componente_t* comp, uint32_t cursor);
/// The same cursor over the component and all it holds (as
/// comp_setCursorComponente).
void comp_setCursorRecursivamente(Componente_t* comp, uint32_t cursor);
void comp_setColorFondo(Componente_t* comp, uint32_t rgb);
/// The component paints no background of its own: what lies behind it shows
/// through wherever it draws nothing (a colour set later paints again).
void comp_setColorFondoTransparente(Componente_t* comp);

/// Border types of comp_setTipoBorde.
namespace vk_tipo_borde {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t linea = 1;
inline constexpr uint32_t realzado = 2;
inline constexpr uint32_t hundido = 3;
inline constexpr uint32_t grupo = 4;
} // namespace vk_tipo_borde

/// A border drawn around an area or a panel; an unknown type is reported
/// and changes nothing.
void comp_setTipoBorde(Componente_t* comp, uint32_t tipo);
/// Paints the component again (its drawing receivers run on the next paint).
void comp_dibuja(Componente_t* comp);
/// The smallest size the layout may give it, in pixels.
void comp_setDimMinimaExigida(Componente_t* comp, uint16_t ancho, uint16_t alto);
/// The size it has now, in pixels.
void comp_getDimension(Componente_t* comp, uint32_t* ancho, uint32_t* alto);
/// 0 takes away the frame a control draws around itself (areas and drawn
/// components included); 1 gives it back.
void comp_setBorde(Componente_t* comp, qzbool con_borde);
/// Where it lies in its parent, in pixels (negative inside a scrolled
/// canvas moved up or left).
void comp_getPosicion(Componente_t* comp, int32_t* x, int32_t* y);
/// 0: clicks and Tab never give the component the focus.
void comp_puedeTenerFoco(Componente_t* comp, qzbool puede);
void comp_setFoco(Componente_t* comp);
/// Presses the component as a click would; nothing while disabled.
void comp_provocaClickSimulado(Componente_t* comp);

/// Ties `dato` to the component under a type tag; when the component dies,
/// `destructor(&dato)` runs. Any number of data, tags may repeat.
void comp_destruyeDato(Componente_t* comp, const char* tipo, void* dato, vk_func_destruye_t destructor);
/// Options of a component with a default value: its context menu offers
/// "return to default", which runs `volver_defecto(dato)`, and "save as
/// program value", which runs `grabar(dato)`. `dato` stays the caller's.
using vk_func_opcion_dato_t = void (*)(void* dato);
void comp_nousar_setFuncionesDialogoOpcionesEx(Componente_t* comp, vk_func_opcion_dato_t volver_defecto,
                                               vk_func_opcion_dato_t grabar, void* dato);
/// The first datum tied under `tipo`, or null.
void* comp_getDato(Componente_t* comp, const char* tipo);
/// Destroys the component, its subtree and its tied data, and clears the
/// pointer. Inside one of its own handlers it is detached now and destroyed
/// when the dispatch returns.
void comp_destruye(Componente_t** comp);

// Receivers run in order of addition; the component owns them.
void comp_anadeReceptorAccion(Componente_t* comp, ReceptorAccion_t* receptor);
void comp_anadeReceptorComp(Componente_t* comp, ReceptorComp_t* receptor);
void comp_anadeReceptorSeleccion(Componente_t* comp, ReceptorItemSel_t* receptor);
/// A check that may keep the dialog open on OK; the component owns the block.
void comp_setFuncionSePuedeFinalizar(Componente_t* comp, vk_func_se_puede_finalizar_t funcion,
                                     bloque_parametros_t* bloque);
/// 0 exempts the subtree from validation on OK; invalid values there are not
/// written.
void comp_set_analizable_al_finalizar(Componente_t* comp, qzbool analizable);

// Re-layout. One process-wide switch (no nesting) and a "wanted" flag.
void comp_bloquea_redisponer(qzbool bloquear);
qzbool comp_hay_que_redisponer_tras_desbloquear();
/// Re-lays out the dialog holding the component (remembered while blocked).
void comp_redisponeDialogoComponente(Componente_t* comp, uint32_t reservado);
/// Lays the component's subtree out again now, inside the room it has.
void comp_valida(Componente_t* comp);
/// 1 when a layout within the component's subtree changed since it last
/// placed its children.
qzbool comp_disposicion_pendiente(Componente_t* comp);
/// Asks for one more layout pass of the running dialog: at once, or when the
/// dispatch running now returns.
void comp_marca_hay_que_disponerHijos_otra_vez();
/// Places the component's subtree again within its present size, now, and
/// lets its dialog take its new wishes on the dialog's next layout. Not
/// blocked by the switch, and not counted as a dialog re-layout.
void comp_redisponeComponente(Componente_t* comp);
/// Number of whole-dialog re-layouts done so far (tests and benchmarks).
uint64_t comp_num_redisposiciones();

// Accepting a subtree while the dialog runs. Never reaches an ancestor and
// never raises 20.
void comp_aceptaDatosComponente(Componente_t* comp);
void comp_aceptaDatosComponenteSinValidar(Componente_t* comp);
void comp_AceptaDatosComponenteHijosSinValidar(Componente_t* comp);
/// Validates the descendants; when all pass, writes them and answers 1.
qzbool comp_seAceptaDatosComponente(Componente_t* comp);
qzbool comp_seAceptaDatosComponenteParaCerrar(Componente_t* comp);

/// Tells `comp` that data changed in `origen`: raises 20 on it and every
/// ancestor, once.
void comp_seHaProducidoCambio(Componente_t* comp, Componente_t* origen);
void velkit_procesa_cambio_datos(Componente_t* comp);

/// 1 when an editing control that is not hidden lies within the subtree.
qzbool velkit_tiene_componente_edicion_visible_en_pantalla(Componente_t* comp);

/// Ties to the panel a working copy of `*dato` (an empty datum from
/// `crea_vacio` when `*dato` is null) and returns the copy itself, at a stable
/// address, for controls to edit. Each accept of the panel writes a fresh copy
/// of it into `*dato` (destroying the old value; skipped when `iguales` says
/// nothing changed) before the panel's accept receivers run. The copy dies
/// with the panel.
using vk_func_crea_vacio_t = void* (*)();
using vk_func_copia_dato_t = void* (*)(const void* dato);
using vk_func_destruye_dato_t = void (*)(void** dato);
using vk_func_compara_dato_t = qzbool (*)(const void* dato1, const void* dato2);
DatoAsociado_t* nousar_CreaDatoAsociado(Panel_t* panel, void** dato, vk_func_crea_vacio_t crea_vacio,
                                        vk_func_copia_dato_t copia, vk_func_destruye_dato_t destruye,
                                        vk_func_compara_dato_t iguales);

/// The background colour the component shows: its own, else its nearest
/// ancestor's that paints one. 0 when none does (`*rgb` is then left alone).
qzbool comp_getColorFondoRecursivamente(Componente_t* comp, uint32_t* rgb);
