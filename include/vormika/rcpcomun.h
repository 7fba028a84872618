// Ready-made receivers to attach to components: flags set on accept or
// cancel, acceptance of a component's data on every change, the whole drawing
// of a drawing view shown again, a dialog that
// Escape does not cancel, change notification and callback receivers; and the
// records that tie arrays, records and callback objects to a component so that
// they die with it.
//
// Every receiver added here belongs to the component it is added to. The
// variables a receiver writes belong to the caller and must outlive the
// component.
#pragma once

#include "vormika/vormika.h"

#include "platform/rellamo.h"
#include "platform/serixa.h"

/// Destroys a datum tied with an extra argument: receives the address of the
/// datum pointer (to clear it) and the extra value given at the tie.
using rcpcomun_func_destruye_dato_con_1extra_t = void (*)(void** dato, uint64_t extra);

#pragma pack(push, 1)

/// What the tie functions below hand to a component (type tag
/// "struct i_dato_asociado_destruir_t *"). When the component dies, the array
/// is destroyed with its element destructor, then the extra datum with its
/// function, then the record.
struct i_dato_asociado_destruir_t
{
    /// A typed array to destroy with the component, or null.
    ArrPuntero array;
    /// CIERTO: `array` holds arrays of records.
    qzbool es_array_de_arrays;
    /// Given the address of each element pointer, or null to leave the
    /// elements alone.
    vk_func_destruye_elemento_t func_destruye_elemento;
    /// One further datum to destroy, or null.
    void* dato_extra;
    /// Called as (address of `dato_extra`, `extra`); required when
    /// `dato_extra` is set.
    rcpcomun_func_destruye_dato_con_1extra_t func_destruye_dato_con_1extra;
    uint64_t extra;
};

#pragma pack(pop)

static_assert(sizeof(i_dato_asociado_destruir_t) == 42);
static_assert(offsetof(i_dato_asociado_destruir_t, es_array_de_arrays) == 8);
static_assert(offsetof(i_dato_asociado_destruir_t, func_destruye_elemento) == 10);
static_assert(offsetof(i_dato_asociado_destruir_t, dato_extra) == 18);
static_assert(offsetof(i_dato_asociado_destruir_t, func_destruye_dato_con_1extra) == 26);
static_assert(offsetof(i_dato_asociado_destruir_t, extra) == 34);

// Flags. The flag is written only by the event named; a null flag is reported
// when that event arrives.

/// On accept, sets `*aceptado` to CIERTO. On cancel it keeps what the caller
/// put there.
VORMIKA_API void rcpcomun_setPanelAceptado(Panel_t* panel, qzbool* aceptado);
/// On cancel, sets `*revisado` to FALSO. On accept it keeps what the caller
/// put there.
VORMIKA_API void rcpcomun_setPanelRevisadoCancelado(Panel_t* panel, qzbool* revisado);

// Change acceptance: on every data change of the component (event 20) its
// bound controls write their variables at once, without validation, and its
// accept receivers run. Those writes stay even when the dialog is cancelled.

VORMIKA_API void rcpcomun_setReceptorCambioAceptaDatosComp(Componente_t* comp);
/// The same on the panel's component.
VORMIKA_API void rcpcomun_setReceptorCambioAceptaDatosPanel(Panel_t* panel);

/// Once the panel's dialog is shown, Escape no longer cancels it (Cancel and
/// the window's close control still do).
VORMIKA_API void rcpcomun_set_tecla_escape_no_cancela_dialogo(Panel_t* panel);

/// Every action of `origen` tells `destino` that its data changed: `destino`
/// and its ancestors get event 20.
VORMIKA_API void rcpcomun_notifica_cambio(Componente_t* origen, Componente_t* destino);

// Callback receivers. Each returns a new action receiver, added nowhere: the
// caller adds it to a component, which then owns it. The callback object stays
// the caller's (rcpcomun_nousar_destruyeDatoAsociadoCallback ties it to a
// component) and must outlive the receiver.

/// Runs the callback with nothing on every action.
VORMIKA_API ReceptorAccion_t* rcpcomun_creaReceptorAccionCallback(callback_t* callback);
/// Runs the callback with the action's dialog (Dialogo_t*) as its datum.
VORMIKA_API ReceptorAccion_t* rcpcomun_creaReceptorAccionCallbackDialogo(callback_t* callback);

// Ties. The component owns what is tied from then on and destroys it when it
// dies; nothing tied here is ever read.

/// Ties a typed array: on destruction each element goes to `destruye` (which
/// may be null: the elements are left alone), then the array.
VORMIKA_API void rcpcomun_nousar_destruyeDatoAsociadoArray(Componente_t* comp, ArrPuntero array,
                                                           vk_func_destruye_elemento_t destruye);
/// The same for an array whose elements are typed arrays: `destruye` gets the
/// elements of the inner arrays.
VORMIKA_API void rcpcomun_nousar_destruyeDatoAsociadoArrayArray(Componente_t* comp, ArrPuntero array,
                                                                vk_func_destruye_elemento_t destruye);
/// Ties a datum destroyed as `destruye(&dato, extra)`. A null `destruye` is
/// reported when the component dies, and the datum is then left alone.
VORMIKA_API void rcpcomun_nousar_destruyeDatoAsociadoBasico_1Extra(Componente_t* comp, void* dato, uint64_t extra,
                                                                   rcpcomun_func_destruye_dato_con_1extra_t destruye);
/// Ties any record with its own destructor (type tag "struct rcpcomun_item_t *").
VORMIKA_API void rcpcomun_nousar_destruyeDatoAsociadoBasico(Componente_t* comp, void* registro,
                                                            vk_func_destruye_t destruye);
/// Ties a callback object, destroyed with callback_nousar_destruye (type tag
/// "struct callback_t *").
VORMIKA_API void rcpcomun_nousar_destruyeDatoAsociadoCallback(Componente_t* comp, callback_t* callback);

// Whole drawing. Each shows the whole drawing of `vista` again
// (vistaqzp_ventanaCompleta) when its event arrives; the view must outlive
// the component.

struct vistaqzp_t;
/// On every action of `comp`.
VORMIKA_API void rcpcomun_setReceptorAccionVistaCompleta(Componente_t* comp, vistaqzp_t* vista);
/// On every data change of `comp` (event 20).
VORMIKA_API void rcpcomun_setReceptorCambioVistaCompleta(Componente_t* comp, vistaqzp_t* vista);
/// On every item selection of `comp`.
VORMIKA_API void rcpcomun_setReceptorSeleccionVistaCompleta(Componente_t* comp, vistaqzp_t* vista);

struct Tab_t;
/// Shows the page `*indice_solapa_activa` names (the first when it names none)
/// and writes the front page into the variable whenever it changes; the
/// variable must outlive the tab control.
VORMIKA_API void rcpcomun_tab_setReceptorCambioGuardaSolapaActiva(Tab_t* tab, uint32_t* indice_solapa_activa);

// Lists.

struct Lista_t;
struct Columna_t;

/// A double click on a row of `lista` ends its dialog as accepted (the road
/// of OK, which may still refuse).
VORMIKA_API void rcpcomun_setReceptorDobleClickListaAceptada(Lista_t* lista);
/// On every action of the list (an edited cell) and whenever the user
/// changes its selected row.
VORMIKA_API void rcpcomun_setReceptorListaVistaCompleta(Lista_t* lista, vistaqzp_t* vista);
/// On OK, checks the texts of `columna` of `lista`, in row order: with
/// `no_blancos` CIERTO none may be empty, with `no_repetidos` CIERTO no two
/// may be equal regardless of letter case. The first fault found is shown as
/// a warning (an empty text first) and keeps the dialog open; the list is
/// left as it is. The list and the column must outlive `comp`.
VORMIKA_API void rcpcomun_append_receptor_se_puede_finalizar_lista_referencias(Componente_t* comp, Lista_t* lista,
                                                                               Columna_t* columna, qzbool no_blancos,
                                                                               qzbool no_repetidos);
