// Small buttons for forms: a toolbar button that switches between two
// pictures and writes its state on accept, and a button that opens the
// caller's own edit dialog on a working copy of a datum.
#pragma once

#include "vormika/vormika.h"

/// A panel "encapsula_toolbar" holding a toolbar `nombre` of one button that
/// shows `imagen1` while its state is 1 and `imagen0` otherwise (both taken
/// over), with the tooltip `tooltip` (may be null). The state starts as
/// `*activo` (anything but 1 counts as 0) and flips on every press; it is
/// written into `*activo` when the dialog is accepted, and cancelling leaves
/// the variable alone. `activo` must stay valid while the dialog runs.
VORMIKA_API Panel_t* pnlBoton_panel_boton_dos_imagenes(char* nombre, Imagen_t* imagen1, Imagen_t* imagen0,
                                                       const WCHAR* tooltip, qzbool* activo);

/// What the edit-action button hands the caller's edit function: the caller's
/// context record, whose first two fields the button fills before every
/// call. The record may go on with fields of the caller's own.
struct pnlBoton_contexto_edicion_t
{
    /// The dialog in which the button was pressed, to open the edit dialog over.
    Dialogo_t* dialogo;
    /// The working copy of the datum, which the edit function changes.
    void* copia_trabajo;
};

/// A copy of a datum, which the caller's destroy function frees.
using pnlBoton_func_copia_t = void* (*)(const void* dato);
using pnlBoton_func_destruye_t = void (*)(void** dato);
/// The caller's edit function, called with its context record.
using pnlBoton_func_edita_t = void (*)(void* contexto);

/// A panel `nombre` holding a button that calls `edita(contexto)` on a
/// working copy of `*datosEditar` (not null, nor the datum). The copy is
/// made with `copia` and written back into `*datosEditar` (the old datum
/// freed with `destruye`) when the enclosing dialog is accepted; cancelling
/// leaves the datum alone. The button shows `texto` and `icono` (taken over)
/// as given: both on a toolbar button, only one as a text or icon button.
/// `tooltip` may be null. With `libera_contexto` CIERTO the context (a block
/// of the base allocator) is freed with the button; otherwise it stays the
/// caller's and must outlive the button. `copia_trabajo` (may be null)
/// receives the working copy.
VORMIKA_API Panel_t* pnlBoton_nousar_LanzarDialogoSinCheck(char* nombre, const WCHAR* texto, const WCHAR* tooltip,
                                                           Imagen_t* icono, pnlBoton_func_copia_t copia,
                                                           pnlBoton_func_destruye_t destruye,
                                                           pnlBoton_func_edita_t edita, void** datosEditar,
                                                           void* contexto, qzbool libera_contexto,
                                                           void** copia_trabajo);
