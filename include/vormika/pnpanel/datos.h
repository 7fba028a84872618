// Data boxes and the life cycle of panels.
//
// A data box is a small record holding a copy of one caller value; a control
// is bound to the box's `valor` (or `cadena`) instead of the caller's
// variable. A box belongs to the caller until it is tied to a component, and
// then dies with that component. The five boxes with a target (an inverted
// flag, an element of a typed array, an enumeration variable with two values)
// write their value into it when the component is accepted, never on cancel;
// the other boxes are read back by whoever made them. Targets are never owned
// by a box and must outlive the component.
//
// Cancellable editing lets a panel edit a copy of the caller's item or array:
// accepting replaces or refills it, cancelling leaves it untouched.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

#pragma pack(push, 1)

struct pnpanel_datos_panel_ulong_t
{
    uint32_t valor;
};

struct pnpanel_datos_panel_enum_t
{
    uint32_t valor;
};

struct pnpanel_datos_panel_ushort_t
{
    uint16_t valor;
};

struct pnpanel_datos_panel_qzbool_t
{
    qzbool valor;
};

struct pnpanel_datos_panel_uchar_t
{
    uint8_t valor;
};

struct pnpanel_datos_panel_double_t
{
    double valor;
};

/// Owns its text.
struct pnpanel_datos_panel_cadena_t
{
    char* cadena;
};

/// Owns its text.
struct pnpanel_datos_panel_cadena_u_t
{
    WCHAR* cadena;
};

struct pnpanel_datos_panel_qzbool_invertido_t
{
    /// The inverse of the caller's flag.
    qzbool valor;
    /// The caller's flag.
    qzbool* dato_qzbool_original;
};

struct pnpanel_datos_panel_qzbool_de_ArrBool_t
{
    ArrBool array;
    uint32_t indice;
    qzbool valor;
};

struct pnpanel_datos_panel_enum_de_ArrEnum_t
{
    ArrEnum array;
    uint32_t indice;
    uint32_t valor;
};

/// `valor` lies at an offset that is not a multiple of 8.
struct pnpanel_datos_panel_double_de_ArrDouble_t
{
    ArrDouble array;
    uint32_t indice;
    double valor;
};

struct pnpanel_datos_panel_qzbool_de_2Enum_t
{
    /// The caller's enumeration variable.
    uint32_t* dato_destino;
    uint32_t valor_si;
    uint32_t valor_no;
    /// CIERTO for `valor_si`.
    qzbool valor;
};

/// The token of an open redisposition block.
struct pnpanel_redisp_t
{
    /// The component whose dialog is re-laid out when the block ends; not
    /// owned.
    Componente_t* comp;
};

#pragma pack(pop)

static_assert(sizeof(pnpanel_datos_panel_ulong_t) == 4);
static_assert(sizeof(pnpanel_datos_panel_enum_t) == 4);
static_assert(sizeof(pnpanel_datos_panel_ushort_t) == 2);
static_assert(sizeof(pnpanel_datos_panel_qzbool_t) == 2);
static_assert(sizeof(pnpanel_datos_panel_uchar_t) == 1);
static_assert(sizeof(pnpanel_datos_panel_double_t) == 8);
static_assert(sizeof(pnpanel_datos_panel_cadena_t) == 8);
static_assert(sizeof(pnpanel_datos_panel_cadena_u_t) == 8);
static_assert(sizeof(pnpanel_datos_panel_qzbool_invertido_t) == 10);
static_assert(offsetof(pnpanel_datos_panel_qzbool_invertido_t, dato_qzbool_original) == 2);
static_assert(sizeof(pnpanel_datos_panel_qzbool_de_ArrBool_t) == 14);
static_assert(offsetof(pnpanel_datos_panel_qzbool_de_ArrBool_t, indice) == 8);
static_assert(offsetof(pnpanel_datos_panel_qzbool_de_ArrBool_t, valor) == 12);
static_assert(sizeof(pnpanel_datos_panel_enum_de_ArrEnum_t) == 16);
static_assert(offsetof(pnpanel_datos_panel_enum_de_ArrEnum_t, indice) == 8);
static_assert(offsetof(pnpanel_datos_panel_enum_de_ArrEnum_t, valor) == 12);
static_assert(sizeof(pnpanel_datos_panel_double_de_ArrDouble_t) == 20);
static_assert(offsetof(pnpanel_datos_panel_double_de_ArrDouble_t, indice) == 8);
static_assert(offsetof(pnpanel_datos_panel_double_de_ArrDouble_t, valor) == 12);
static_assert(sizeof(pnpanel_datos_panel_qzbool_de_2Enum_t) == 18);
static_assert(offsetof(pnpanel_datos_panel_qzbool_de_2Enum_t, valor_si) == 8);
static_assert(offsetof(pnpanel_datos_panel_qzbool_de_2Enum_t, valor_no) == 12);
static_assert(offsetof(pnpanel_datos_panel_qzbool_de_2Enum_t, valor) == 16);
static_assert(sizeof(pnpanel_redisp_t) == 8);

// Creating a box. Each returns a new box that the caller owns until it ties
// it to a component or destroys it.

/// `valor` = `valor`. The same operation as pnpanel_nousar_crea_datos_panel_enum.
VORMIKA_API pnpanel_datos_panel_ulong_t* pnpanel_crea_datos_panel_ulong(uint32_t valor);
VORMIKA_API pnpanel_datos_panel_enum_t* pnpanel_nousar_crea_datos_panel_enum(uint32_t valor);
/// `valor` = `valor`. The same operation as pnpanel_crea_datos_panel_qzbool.
VORMIKA_API pnpanel_datos_panel_ushort_t* pnpanel_crea_datos_panel_ushort(uint16_t valor);
VORMIKA_API pnpanel_datos_panel_qzbool_t* pnpanel_crea_datos_panel_qzbool(qzbool valor);
VORMIKA_API pnpanel_datos_panel_uchar_t* pnpanel_crea_datos_panel_uchar(uint8_t valor);
VORMIKA_API pnpanel_datos_panel_double_t* pnpanel_crea_datos_panel_double(double valor);
/// The box holds a copy of `texto` (null for null).
VORMIKA_API pnpanel_datos_panel_cadena_t* pnpanel_crea_datos_panel_cadena(const char* texto);
VORMIKA_API pnpanel_datos_panel_cadena_u_t* pnpanel_crea_datos_panel_cadena_u(const WCHAR* texto);
/// `valor` is FALSO when `*dato` is CIERTO and CIERTO for anything else (2
/// too). `dato` may not be null (null is reported and gives null).
VORMIKA_API pnpanel_datos_panel_qzbool_invertido_t* pnpanel_crea_datos_panel_qzbool_invertido(qzbool* dato);
/// `valor` is the element `indice` of the array, which is not copied.
VORMIKA_API pnpanel_datos_panel_qzbool_de_ArrBool_t* pnpanel_crea_datos_panel_qzbool_de_ArrBool(ArrBool array,
                                                                                                uint32_t indice);
VORMIKA_API pnpanel_datos_panel_enum_de_ArrEnum_t* pnpanel_nousar_crea_datos_panel_enum_de_ArrEnum(ArrEnum array,
                                                                                                   uint32_t indice);
VORMIKA_API pnpanel_datos_panel_double_de_ArrDouble_t* pnpanel_crea_datos_panel_double_de_ArrDouble(ArrDouble array,
                                                                                                    uint32_t indice);
/// `valor` is CIERTO when `*dato_destino` equals `valor_si` (tested first),
/// FALSO when it equals `valor_no`. A variable holding neither is reported
/// and the box starts FALSO; a null `dato_destino` is reported and gives null.
VORMIKA_API pnpanel_datos_panel_qzbool_de_2Enum_t*
pnpanel_nousar_crea_datos_panel_qzbool_de_2Enum(uint32_t* dato_destino, uint32_t valor_si, uint32_t valor_no);

// Tying a box to a component, which owns it from then on. A null component is
// reported and the box stays the caller's. The five boxes with a target also
// write back on the component's accept event (a null box is reported then):
// the inverted flag as the inverse of `valor` (only CIERTO counts as true),
// the array element as `valor`, the two-value variable as `valor_si` when
// `valor` is CIERTO and `valor_no` for anything else.

VORMIKA_API void pnpanel_comp_destruye_datos_panel_ulong(Componente_t* comp, pnpanel_datos_panel_ulong_t* datos_panel);
VORMIKA_API void pnpanel_comp_destruye_datos_panel_enum(Componente_t* comp, pnpanel_datos_panel_enum_t* datos_panel);
VORMIKA_API void pnpanel_comp_destruye_datos_panel_ushort(Componente_t* comp,
                                                          pnpanel_datos_panel_ushort_t* datos_panel);
VORMIKA_API void pnpanel_comp_destruye_datos_panel_qzbool(Componente_t* comp,
                                                          pnpanel_datos_panel_qzbool_t* datos_panel);
VORMIKA_API void pnpanel_comp_destruye_datos_panel_uchar(Componente_t* comp, pnpanel_datos_panel_uchar_t* datos_panel);
VORMIKA_API void pnpanel_comp_destruye_datos_panel_double(Componente_t* comp,
                                                          pnpanel_datos_panel_double_t* datos_panel);
/// The text dies with the box.
VORMIKA_API void pnpanel_comp_destruye_datos_panel_cadena(Componente_t* comp,
                                                          pnpanel_datos_panel_cadena_t* datos_panel);
VORMIKA_API void pnpanel_comp_destruye_datos_panel_cadena_u(Componente_t* comp,
                                                            pnpanel_datos_panel_cadena_u_t* datos_panel);
/// Ties a typed array of ANSI text boxes: each box, then the array.
VORMIKA_API void pnpanel_comp_destruye_datos_panel_cadenas(Componente_t* comp, ArrPuntero array);
/// Ties a typed array of wide text boxes: each box, then the array.
VORMIKA_API void pnpanel_comp_destruye_datos_panel_cadenas_u(Componente_t* comp, ArrPuntero array);
VORMIKA_API void
pnpanel_comp_destruye_datos_panel_qzbool_invertido(Componente_t* comp,
                                                   pnpanel_datos_panel_qzbool_invertido_t* datos_panel);
VORMIKA_API void
pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_ArrBool(Componente_t* comp,
                                                             pnpanel_datos_panel_qzbool_de_ArrBool_t* datos_panel);
VORMIKA_API void
pnpanel_comp_acepta_y_destruye_datos_panel_enum_de_ArrEnum(Componente_t* comp,
                                                           pnpanel_datos_panel_enum_de_ArrEnum_t* datos_panel);
VORMIKA_API void
pnpanel_comp_acepta_y_destruye_datos_panel_double_de_ArrDouble(Componente_t* comp,
                                                               pnpanel_datos_panel_double_de_ArrDouble_t* datos_panel);
VORMIKA_API void
pnpanel_comp_acepta_y_destruye_datos_panel_qzbool_de_2Enum(Componente_t* comp,
                                                           pnpanel_datos_panel_qzbool_de_2Enum_t* datos_panel);

// Destroying a box the caller still owns: frees it and clears the caller's
// pointer. A null box is left alone; the text box reports a null address or
// box. Boxes with a target have no destroy function: tie them.

/// The same operation as pnpanel_destruye_datos_panel_enum.
VORMIKA_API void pnpanel_destruye_datos_panel_ulong(pnpanel_datos_panel_ulong_t** datos_panel);
VORMIKA_API void pnpanel_destruye_datos_panel_enum(pnpanel_datos_panel_enum_t** datos_panel);
/// The same operation as pnpanel_destruye_datos_panel_qzbool.
VORMIKA_API void pnpanel_destruye_datos_panel_ushort(pnpanel_datos_panel_ushort_t** datos_panel);
VORMIKA_API void pnpanel_destruye_datos_panel_qzbool(pnpanel_datos_panel_qzbool_t** datos_panel);
VORMIKA_API void pnpanel_destruye_datos_panel_uchar(pnpanel_datos_panel_uchar_t** datos_panel);
VORMIKA_API void pnpanel_destruye_datos_panel_double(pnpanel_datos_panel_double_t** datos_panel);
/// The text, then the box.
VORMIKA_API void pnpanel_destruye_datos_panel_cadena_u(pnpanel_datos_panel_cadena_u_t** datos_panel);

// Reading an enumeration box; a null box is reported and gives 0 or null.

VORMIKA_API uint32_t pnpanel_nousar_get_enum_datos_panel_enum(pnpanel_datos_panel_enum_t* datos_panel);
/// The address of `valor`, to bind a control to; it lives as long as the box.
VORMIKA_API uint32_t* pnpanel_nousar_get_enum_p_datos_panel_enum(pnpanel_datos_panel_enum_t* datos_panel);

// Cancellable editing of an item: a pointer to a record of the caller's type,
// handled only through the caller's functions. `func_copia_item` returns a new
// copy of a record; `func_destruye_item` destroys the record whose address it
// gets and clears the pointer.

/// A new copy of `*item` for the caller to build its panel over; the caller
/// owns it until it hands it to pnpanel_nousar_fin_panel_cancelable. Null
/// `item` or function is reported and gives null.
VORMIKA_API void* pnpanel_nousar_inicio_panel_cancelable(void** item, vk_func_copia_elemento_t func_copia_item);
/// Takes the copy over, once the panel over it is built. When the panel shows
/// an edit, it stays in `*panel` and owns the copy; on accept the caller's
/// record is destroyed and `*item` set to a new copy of the edited one. When it
/// shows none, the panel and the copy are destroyed at once (`*panel` is
/// cleared) and the item is untouched.
VORMIKA_API void pnpanel_nousar_fin_panel_cancelable(Panel_t** panel, void** item, void* copia_item_edicion,
                                                     vk_func_copia_elemento_t func_copia_item,
                                                     vk_func_destruye_elemento_t func_destruye_item);

// Cancellable editing of a typed array of the caller's records.

/// A new array of copies of the elements (of the same pointers when
/// `func_copia` is null), owned by the caller until the end call.
VORMIKA_API ArrPuntero pnpanel_nousar_inicio_panel_ArrST_cancelable(ArrPuntero array,
                                                                    vk_func_copia_elemento_t func_copia);
/// Takes the copy over. When the panel shows an edit, it owns the copy and
/// its elements; on accept the caller's array keeps its handle, its elements
/// are destroyed and replaced by new copies of the edited ones. When it shows
/// none, the panel and the copy are destroyed at once and the array is
/// untouched.
VORMIKA_API void pnpanel_nousar_fin_panel_ArrST_cancelable(Panel_t** panel, ArrPuntero array, ArrPuntero copia,
                                                           vk_func_copia_elemento_t func_copia,
                                                           vk_func_destruye_elemento_t func_destruye);

// Panel life cycle.

/// CIERTO when `*panel` shows an edit that is not hidden: the panel is left
/// alone. Otherwise a panel in `*panel` has its data accepted at once (bound
/// variables are written and its accept receivers run, whatever later happens
/// to the dialog), is destroyed and `*panel` cleared; FALSO. A null address is
/// reported.
VORMIKA_API qzbool pnpanel_hay_panel(Panel_t** panel);
/// Destroys the panel, its subtree and everything tied to them, and clears
/// `*panel`. Null address or panel is reported.
VORMIKA_API void pnpanel_destruye_panel(Panel_t** panel);
/// A new panel whose content is replaced later.
VORMIKA_API Panel_t* pnpanel_panel_dinamico(const char* nombre);
/// Destroys the old content of `dinamico`, without accepting it, and puts
/// `nuevo` (taken over, may be null) in its place.
VORMIKA_API void pnpanel_cambia_panel_dinamico(Panel_t* dinamico, Panel_t* nuevo);
/// The same after accepting the old content's data.
VORMIKA_API void pnpanel_cambia_panel_dinamico_aceptando_datos(Panel_t* dinamico, Panel_t* nuevo);

// Redisposition blocks. While a block is open every re-layout of the toolkit
// is suspended; closing it re-lays the token's dialog out once if anything
// asked for it. Blocks do not nest: closing any block resumes re-layout, so
// code that may run inside an open block should take its caller's token.

/// Opens a block on the dialog of `comp`; the caller owns the token until
/// pnpanel_fin_redisp.
VORMIKA_API pnpanel_redisp_t* pnpanel_inicio_redisp(Componente_t* comp);
/// Closes the block, frees the token and clears `*redisp`. A null `*redisp`
/// (no block was opened) does nothing; a null address is reported.
VORMIKA_API void pnpanel_fin_redisp(pnpanel_redisp_t** redisp);
