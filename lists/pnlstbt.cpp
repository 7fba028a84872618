// The exports of the list with toolbar: each one call of the builder.
#include "lists/pnlstbt_interno.h"

#include "support/check.h"

#include "platform/velkit/lista.h"

using namespace vk::pnlstbt;

// Gives callers several ways to ask for a list with a toolbar, all ending in
// pnlstbt_crea_lista_botones with one record of named members. The variants differ along three
// lines: whether the callbacks receive a user data pointer, whether the rows are of a type the
// caller describes or plain texts, and whether those texts are narrow or wide. For rows of text
// the clipboard functions are chosen here from flags; otherwise the caller supplies them. The
// variant for two lists ties them together first and then builds the panel on the left one.
VK_MODULO("pnlstbt (VORMIKA.DLL)")

namespace {

// Row type given to the builder for narrow texts. It must go with the functions that
// funciones_cadena returns for ancha false, since those treat a row as this type.
constexpr const char* tipo_cadena = "char*";
// The wide counterpart, to be used with ancha true.
constexpr const char* tipo_cadena_u = "WCHAR*";

/// The ready-made functions of a list of one text per row, each where its
/// flag is exactly CIERTO.
struct FuncionesCadena
{
    // The three fields are filled independently, so a list may offer copying without pasting. A
    // null one stands for an operation that was not asked for.
    pnlstbt_func_copiar_al_portapapeles_t copiar;
    pnlstbt_func_pegar_desde_portapapeles_t pegar;
    pnlstbt_func_actualizar_desde_portapapeles_t actualizar;
};

// Turns the three flags into function pointers, with ancha choosing the family for all of them at
// once, so narrow and wide functions never mix in one result. With copiar and actualizar CIERTO,
// pegar FALSO and ancha true, the result is copia_cadena_u, nullptr, actualiza_cadena_u.
FuncionesCadena funciones_cadena(qzbool copiar, qzbool pegar, qzbool actualizar, bool ancha)
{
    return {copiar == CIERTO ? (ancha ? &copia_cadena_u : &copia_cadena) : nullptr,
            pegar == CIERTO ? (ancha ? &pega_cadena_u : &pega_cadena) : nullptr,
            actualizar == CIERTO ? (ancha ? &actualiza_cadena_u : &actualiza_cadena) : nullptr};
}

} // namespace

// The variant with the most options, for callbacks that take a data pointer. rcAnadir and
// rcAnadir2 are alternatives for adding: receptor_anadir prefers rcAnadir2, whose result says
// whether the new row may be selected, while rcAnadir returns nothing. rcQuitar, rcVaciar and
// rcCopiar are checks asked before the list acts and do not do the work themselves; rcEditar does
// the editing. rcSubir is asked before a single row moves, and
// func_notifica_tras_accion_subir_bajar is told after it.
Panel_t* pnlstbt_nousar_creaListaBotones(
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
    ArbolMenu_t* menu, qzbool linea, qzbool activo, qzbool doble_click_edita, qzbool con_textos)
{
    // The members are named because many parameters share a type: rcQuitar, rcVaciar and rcCopiar
    // could be swapped in a positional list and still compile. C++ requires designated members in
    // the order the structure declares them, so a new one has to go in its declared place. A
    // member left out takes the default of the structure's definition, or is value-initialized if
    // it has none.
    return pnlstbt_crea_lista_botones({.nombre = nombre,
                                       .lista = lista,
                                       .tipo_fila = tipo_fila,
                                       .copiar = fncptr_copiar_al_portapapeles,
                                       .pegar = fncptr_pegar_desde_portapapeles,
                                       .actualizar = fncptr_actualizar_desde_portapapeles,
                                       .rcAnadir = rcAnadir,
                                       .rcAnadir2 = rcAnadir2,
                                       .con_anadir = con_anadir,
                                       .rcQuitar = rcQuitar,
                                       .con_borrar = con_borrar,
                                       .rcVaciar = rcVaciar,
                                       .con_vaciar = con_vaciar,
                                       .rcCopiar = rcCopiar,
                                       .con_copiar = con_copiar,
                                       .rcEditar = rcEditar,
                                       .con_editar = con_editar,
                                       .rcSubir = rcSubir,
                                       .notifica = func_notifica_tras_accion_subir_bajar,
                                       .con_subir_bajar = con_subir_bajar,
                                       .con_dato = CIERTO,
                                       .datos = datosParaBotones,
                                       .libera_datos = liberaDatosUsuario,
                                       .botones_extra = {boton1, boton2, boton3, boton4, boton5, boton6},
                                       .array_botones = botones,
                                       .menu = menu,
                                       .linea = linea,
                                       .activo = activo,
                                       .doble_click_edita = doble_click_edita,
                                       .con_textos = con_textos});
}

// The counterpart for callbacks that take no data pointer and work from the list alone. It has no
// parameters for emptying the list, for a notice after a move or for con_textos, so a caller that
// needs one of these must use the variant with data.
Panel_t* pnlstbt_nousar_creaListaBotonesSinDato(
    const char* nombre, Lista_t* lista, const char* tipo_fila,
    pnlstbt_func_copiar_al_portapapeles_t fncptr_copiar_al_portapapeles,
    pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles,
    pnlstbt_func_actualizar_desde_portapapeles_t fncptr_actualizar_desde_portapapeles,
    pnlstbt_rc_anadir_sin_t rc_anyadir_sin, qzbool con_anadir, pnlstbt_rc_comprueba_sin_t rc_borrar_sin,
    qzbool con_borrar, pnlstbt_rc_comprueba_sin_t rc_copiar_sin, qzbool con_copiar,
    pnlstbt_rc_editar_sin_t rc_editar_sin, qzbool con_editar, pnlstbt_rc_subir_sin_t rc_subir_sin,
    qzbool con_subir_bajar, Componente_t* boton1, Componente_t* boton2, Componente_t* boton3, Componente_t* boton4,
    Componente_t* boton5, Componente_t* boton6, ArrPuntero botones, ArbolMenu_t* menu, qzbool linea, qzbool activo,
    qzbool doble_click_edita)
{
    // con_dato, datos and libera_datos are left out together: there is no user data to pass or
    // release. The callbacks go into the members ending in _sin, a separate set from the ones with
    // data. Putting one into the other set would not compile where the signatures differ, and the
    // button receivers consult just the set that con_datos() selects.
    return pnlstbt_crea_lista_botones({.nombre = nombre,
                                       .lista = lista,
                                       .tipo_fila = tipo_fila,
                                       .copiar = fncptr_copiar_al_portapapeles,
                                       .pegar = fncptr_pegar_desde_portapapeles,
                                       .actualizar = fncptr_actualizar_desde_portapapeles,
                                       .rc_anyadir_sin = rc_anyadir_sin,
                                       .con_anadir = con_anadir,
                                       .rc_borrar_sin = rc_borrar_sin,
                                       .con_borrar = con_borrar,
                                       .rc_copiar_sin = rc_copiar_sin,
                                       .con_copiar = con_copiar,
                                       .rc_editar_sin = rc_editar_sin,
                                       .con_editar = con_editar,
                                       .rc_subir_sin = rc_subir_sin,
                                       .con_subir_bajar = con_subir_bajar,
                                       .botones_extra = {boton1, boton2, boton3, boton4, boton5, boton6},
                                       .array_botones = botones,
                                       .menu = menu,
                                       .linea = linea,
                                       .activo = activo,
                                       .doble_click_edita = doble_click_edita});
}

// For rows that are narrow texts, with callbacks that take the data pointer. The caller sends
// flags for the clipboard instead of functions and gives no row type, as both follow from the kind
// of row. The callbacks for adding, deleting, copying, editing and moving remain the caller's.
Panel_t* pnlstbt_nousar_creaListaCadenasBotones(
    const char* nombre, Lista_t* lista, qzbool copiar_al_portapapeles, qzbool pegar_desde_portapapeles,
    qzbool actualizar_desde_portapapeles, pnlstbt_rc_anadir_t rcAnadir, qzbool con_anadir,
    pnlstbt_rc_comprueba_t rcQuitar, qzbool con_borrar, pnlstbt_rc_comprueba_t rcCopiar, qzbool con_copiar,
    pnlstbt_rc_editar_t rcEditar, qzbool con_editar, pnlstbt_rc_subir_t rcSubir, qzbool con_subir_bajar,
    void* datosParaBotones, pnlstbt_libera_datos_t liberaDatosUsuario, Componente_t* boton1, Componente_t* boton2,
    Componente_t* boton3, ArrPuntero botones, qzbool linea, qzbool activo, qzbool doble_click_edita)
{
    // The false has to agree with tipo_cadena below; the compiler can't catch a mismatch, because
    // the narrow and wide functions have the same pointer types.
    const FuncionesCadena f =
        funciones_cadena(copiar_al_portapapeles, pegar_desde_portapapeles, actualizar_desde_portapapeles, false);
    // rcAnadir2, the emptying members, notifica, menu and con_textos are not set, as this variant
    // has no parameters for them. datos and libera_datos travel together, so the function that
    // releases the data arrives with the pointer it is meant for.
    return pnlstbt_crea_lista_botones({.nombre = nombre,
                                       .lista = lista,
                                       .tipo_fila = tipo_cadena,
                                       .copiar = f.copiar,
                                       .pegar = f.pegar,
                                       .actualizar = f.actualizar,
                                       .rcAnadir = rcAnadir,
                                       .con_anadir = con_anadir,
                                       .rcQuitar = rcQuitar,
                                       .con_borrar = con_borrar,
                                       .rcCopiar = rcCopiar,
                                       .con_copiar = con_copiar,
                                       .rcEditar = rcEditar,
                                       .con_editar = con_editar,
                                       .rcSubir = rcSubir,
                                       .con_subir_bajar = con_subir_bajar,
                                       .con_dato = CIERTO,
                                       .datos = datosParaBotones,
                                       .libera_datos = liberaDatosUsuario,
                                       .botones_extra = {boton1, boton2, boton3},
                                       .array_botones = botones,
                                       .linea = linea,
                                       .activo = activo,
                                       .doble_click_edita = doble_click_edita});
}

// Narrow texts again, with callbacks that receive no data pointer. It offers the same buttons as
// the variant with data, so moving between the two changes the callback signatures and drops the
// data and its release function.
Panel_t* pnlstbt_nousar_creaListaCadenasBotonesSinDato(
    const char* nombre, Lista_t* lista, qzbool copiar_al_portapapeles, qzbool pegar_desde_portapapeles,
    qzbool actualizar_desde_portapapeles, pnlstbt_rc_anadir_sin_t rc_anyadir_sin, qzbool con_anadir,
    pnlstbt_rc_comprueba_sin_t rc_borrar_sin, qzbool con_borrar, pnlstbt_rc_comprueba_sin_t rc_copiar_sin,
    qzbool con_copiar, pnlstbt_rc_editar_sin_t rc_editar_sin, qzbool con_editar, pnlstbt_rc_subir_sin_t rc_subir_sin,
    qzbool con_subir_bajar, Componente_t* boton1, Componente_t* boton2, Componente_t* boton3, ArrPuntero botones,
    qzbool linea, qzbool activo, qzbool doble_click_edita)
{
    // A flag other than CIERTO, even a nonzero one, leaves its function null.
    const FuncionesCadena f =
        funciones_cadena(copiar_al_portapapeles, pegar_desde_portapapeles, actualizar_desde_portapapeles, false);
    // As in the general variant without data, con_dato is not set and the callbacks fill the _sin
    // members. Here three extra components are passed on, where the general variants pass six.
    return pnlstbt_crea_lista_botones({.nombre = nombre,
                                       .lista = lista,
                                       .tipo_fila = tipo_cadena,
                                       .copiar = f.copiar,
                                       .pegar = f.pegar,
                                       .actualizar = f.actualizar,
                                       .rc_anyadir_sin = rc_anyadir_sin,
                                       .con_anadir = con_anadir,
                                       .rc_borrar_sin = rc_borrar_sin,
                                       .con_borrar = con_borrar,
                                       .rc_copiar_sin = rc_copiar_sin,
                                       .con_copiar = con_copiar,
                                       .rc_editar_sin = rc_editar_sin,
                                       .con_editar = con_editar,
                                       .rc_subir_sin = rc_subir_sin,
                                       .con_subir_bajar = con_subir_bajar,
                                       .botones_extra = {boton1, boton2, boton3},
                                       .array_botones = botones,
                                       .linea = linea,
                                       .activo = activo,
                                       .doble_click_edita = doble_click_edita});
}

// The wide-text list for callbacks without a data pointer. Of the three variants for texts, it
// alone can offer emptying the list, through rc_vaciar_sin and con_vaciar; those two sit between
// the delete and copy parameters, so a call written for the narrow variant does not line up with
// this one.
Panel_t* pnlstbt_nousar_creaListaCadenasBotonesSinDato_u(
    const char* nombre, Lista_t* lista, qzbool copiar_al_portapapeles, qzbool pegar_desde_portapapeles,
    qzbool actualizar_desde_portapapeles, pnlstbt_rc_anadir_sin_t rc_anyadir_sin, qzbool con_anadir,
    pnlstbt_rc_comprueba_sin_t rc_borrar_sin, qzbool con_borrar, pnlstbt_rc_comprueba_sin_t rc_vaciar_sin,
    qzbool con_vaciar, pnlstbt_rc_comprueba_sin_t rc_copiar_sin, qzbool con_copiar,
    pnlstbt_rc_editar_sin_t rc_editar_sin, qzbool con_editar, pnlstbt_rc_subir_sin_t rc_subir_sin,
    qzbool con_subir_bajar, Componente_t* boton1, Componente_t* boton2, Componente_t* boton3, ArrPuntero botones,
    qzbool linea, qzbool activo, qzbool doble_click_edita)
{
    // True picks the functions ending in _u, which must go with tipo_cadena_u below.
    const FuncionesCadena f =
        funciones_cadena(copiar_al_portapapeles, pegar_desde_portapapeles, actualizar_desde_portapapeles, true);
    // rc_borrar_sin, rc_vaciar_sin and rc_copiar_sin share one type, so the member names are what
    // keeps each check with its own button.
    return pnlstbt_crea_lista_botones({.nombre = nombre,
                                       .lista = lista,
                                       .tipo_fila = tipo_cadena_u,
                                       .copiar = f.copiar,
                                       .pegar = f.pegar,
                                       .actualizar = f.actualizar,
                                       .rc_anyadir_sin = rc_anyadir_sin,
                                       .con_anadir = con_anadir,
                                       .rc_borrar_sin = rc_borrar_sin,
                                       .con_borrar = con_borrar,
                                       .rc_vaciar_sin = rc_vaciar_sin,
                                       .con_vaciar = con_vaciar,
                                       .rc_copiar_sin = rc_copiar_sin,
                                       .con_copiar = con_copiar,
                                       .rc_editar_sin = rc_editar_sin,
                                       .con_editar = con_editar,
                                       .rc_subir_sin = rc_subir_sin,
                                       .con_subir_bajar = con_subir_bajar,
                                       .botones_extra = {boton1, boton2, boton3},
                                       .array_botones = botones,
                                       .linea = linea,
                                       .activo = activo,
                                       .doble_click_edita = doble_click_edita});
}

// Builds one toolbar for two lists shown side by side. The buttons and callbacks are attached to
// lista_izq; lista_der takes part only through the synchronization and is not passed to the
// builder. The callbacks therefore get the left list, and a caller that keeps matching rows on the
// right must reach that list by its own means, for instance through datosParaBotones.
Panel_t* pnlstbt_nousar_creaListasSincronizadas(
    const char* nombre, Lista_t* lista_izq, Lista_t* lista_der, const char* tipo_fila,
    pnlstbt_func_copiar_al_portapapeles_t fncptr_copiar_al_portapapeles,
    pnlstbt_func_pegar_desde_portapapeles_t fncptr_pegar_desde_portapapeles,
    pnlstbt_func_actualizar_desde_portapapeles_t fncptr_actualizar_desde_portapapeles, pnlstbt_rc_anadir_t rcAnadir,
    pnlstbt_rc_anadir2_t rcAnadir2, qzbool con_anadir, pnlstbt_rc_comprueba_t rcQuitar, qzbool con_borrar,
    pnlstbt_rc_comprueba_t rcCopiar, qzbool con_copiar, pnlstbt_rc_editar_t rcEditar, qzbool con_editar,
    pnlstbt_rc_subir_t rcSubir, qzbool con_subir_bajar, void* datosParaBotones,
    pnlstbt_libera_datos_t liberaDatosUsuario, ArrPuntero botones)
{
    // Both lists are checked before anything is changed, so a null one gives nullptr without
    // leaving the other tied to it.
    REQUIRE_NOT_NULL_OR(lista_izq, nullptr);
    REQUIRE_NOT_NULL_OR(lista_der, nullptr);
    // Done before the builder runs, so that it receives a left list that is already tied to its
    // partner. The link is made whatever the builder then returns.
    lista_sincroniza_verticalmente_2_listas(lista_izq, lista_der, CIERTO);
    // linea, activo and doble_click_edita are fixed at CIERTO, where the other variants let the
    // caller choose. No extra components, menu, emptying or notice after a move can be given here;
    // array_botones is the one way to add buttons.
    return pnlstbt_crea_lista_botones({.nombre = nombre,
                                       .lista = lista_izq,
                                       .tipo_fila = tipo_fila,
                                       .copiar = fncptr_copiar_al_portapapeles,
                                       .pegar = fncptr_pegar_desde_portapapeles,
                                       .actualizar = fncptr_actualizar_desde_portapapeles,
                                       .rcAnadir = rcAnadir,
                                       .rcAnadir2 = rcAnadir2,
                                       .con_anadir = con_anadir,
                                       .rcQuitar = rcQuitar,
                                       .con_borrar = con_borrar,
                                       .rcCopiar = rcCopiar,
                                       .con_copiar = con_copiar,
                                       .rcEditar = rcEditar,
                                       .con_editar = con_editar,
                                       .rcSubir = rcSubir,
                                       .con_subir_bajar = con_subir_bajar,
                                       .con_dato = CIERTO,
                                       .datos = datosParaBotones,
                                       .libera_datos = liberaDatosUsuario,
                                       .array_botones = botones,
                                       .linea = CIERTO,
                                       .activo = CIERTO,
                                       .doble_click_edita = CIERTO});
}
