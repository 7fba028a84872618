// The three-level data panel. Some data of an application exist at up to
// three levels: the program's (they come with it and cannot be changed), the
// user's (valid for every project) and the project's. The panel shows one
// level, or two side by side with buttons that copy one over the other, and
// lets the user create user or project data from the level above and delete
// them. The data are opaque to it: the caller's callbacks copy, create,
// destroy and show them.
//
// The user works on copies. When the dialog that holds the panel is accepted,
// the caller's user and project data are replaced by fresh copies of the
// edited ones (a level deleted in the panel leaves its slot cleared); when it
// is cancelled, nothing of the caller's changes. The program data are never
// written.
#pragma once

#include "vormika/vormika.h"

/// The address of the slot inside `propietario` (which may be null) that
/// holds that level's datum, or null when the owner has no such level. The
/// slot holds null while the level has no data.
using comptrio_fncptr_dame_datos_t = void** (*)(void* propietario);
/// A panel that shows `datos` read-only, titled `titulo`.
using comptrio_fncptr_panel_consulta_t = Panel_t* (*)(void* datos, const WCHAR* titulo);
using comptrio_fncptr_panel_consulta_datextra_t = Panel_t* (*)(void* datos, void* datextra, const WCHAR* titulo);
/// A panel that edits the datum held in the slot `datos`, titled `titulo`.
/// The panel writes into that datum when it is accepted; the datum under the
/// slot may be replaced once the panel is closed, so the panel must look
/// through the slot whenever it is built.
using comptrio_fncptr_panel_edicion_t = Panel_t* (*)(void** datos, const WCHAR* titulo);
using comptrio_fncptr_panel_edicion_datextra_t = Panel_t* (*)(void** datos, void* datextra, const WCHAR* titulo);
/// A new deep copy of `datos`.
using comptrio_fncptr_copia_t = void* (*)(const void* datos);
/// A new datum with default contents.
using comptrio_fncptr_crea_por_defecto_t = void* (*)();
/// Destroys the datum in the slot and clears the slot.
using comptrio_fncptr_destruye_t = void (*)(void** datos);
/// The panel shown while no level holds data.
using comptrio_fncptr_panel_vacio_t = Panel_t* (*)(void* dato);

/// How the compared levels lie (`orientacion`); any value but `apilado`
/// lies side by side.
namespace comptrio_orientacion {
inline constexpr uint16_t lado_a_lado = 0;
inline constexpr uint16_t apilado = 1;
} // namespace comptrio_orientacion

/// A three-level panel over the program datum `datos_programa` (lent, never
/// changed; null when the program level does not exist) and the user and
/// project levels of the owners `propietario_usuario` and `propietario_obra`
/// (either may be null), whose slots `fncptr_dame_datos_comptrio` finds. The
/// caller places the panel in its dialog and owns nothing of it afterwards;
/// the owners must outlive the dialog.
///
/// The panel opens on the project data, else the user data, else the program
/// data, else the panel of `fncptr_panel_vacio` (which may be null) given
/// `dato_panel_vacio`. With `orientacion` 1 compared levels lie one above the
/// other, otherwise side by side. With `datos_siempre_presentes` 1 both
/// slots must exist and hold data, and deleting a level puts default data in
/// its place at once.
///
/// When fewer than two levels exist there is nothing to compare: the result
/// is then the caller's own panel of the one level there is (the project or
/// user edit panel, editing the caller's datum in place, or the program's
/// read-only panel), and nothing is copied or written back.
///
/// A program datum needs `fncptr_panel_consulta`; every other callback is
/// required. Missing callbacks or levels are internal errors (and the result
/// is null).
VORMIKA_API Panel_t* comptrio_nousar_panel_edicion(
    void* datos_programa, void* propietario_usuario, void* propietario_obra,
    comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio, comptrio_fncptr_panel_consulta_t fncptr_panel_consulta,
    comptrio_fncptr_panel_edicion_t fncptr_panel_edicion, comptrio_fncptr_copia_t fncptr_copia,
    comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto, comptrio_fncptr_destruye_t fncptr_destruye,
    comptrio_fncptr_panel_vacio_t fncptr_panel_vacio, void* dato_panel_vacio, uint16_t orientacion,
    uint16_t datos_siempre_presentes);

/// The same, with the caller's extra datum `datextra` (required) handed to the
/// two panel callbacks.
VORMIKA_API Panel_t* comptrio_nousar_panel_edicion_datextra(
    void* datos_programa, void* propietario_usuario, void* propietario_obra, void* datextra,
    comptrio_fncptr_dame_datos_t fncptr_dame_datos_comptrio,
    comptrio_fncptr_panel_consulta_datextra_t fncptr_panel_consulta_datextra,
    comptrio_fncptr_panel_edicion_datextra_t fncptr_panel_edicion_datextra, comptrio_fncptr_copia_t fncptr_copia,
    comptrio_fncptr_crea_por_defecto_t fncptr_crea_por_defecto, comptrio_fncptr_destruye_t fncptr_destruye,
    comptrio_fncptr_panel_vacio_t fncptr_panel_vacio, void* dato_panel_vacio, uint16_t orientacion,
    uint16_t datos_siempre_presentes);
