// Radio groups: one choice among radios that may sit in any panels.
//
// The group is a component of its own, bound to the caller's index; its
// radios are components made by the group and placed where the caller says.
// It may have nothing selected (VK_NINGUNO) and a disabled radio may be
// selected from code. Filling raises nothing. The user picking another radio
// raises the group's selection receivers, then its action receivers, then
// the data change; code changing the selection raises the selection
// receivers only.
#pragma once

#include "../vk_types.h"

struct RadioGrupo_t;

/// A group bound to the caller's index: the radio at *`indice` is selected
/// as soon as it is added, and on accept the selected index (VK_NINGUNO for
/// none) is written into *`indice`. The group's component sits, unseen, in
/// the panel of its first radio and dies with it; a group that never got a
/// radio is destroyed with comp_destruye.
Componente_t* nousar_radiogrp_crea(const char* nombre, uint32_t* indice);
/// The same with a default index, offered by "return to default" in the
/// context menu of every radio, and a program-level index: when the user
/// marks "save as program value", accepting also writes the selected index
/// into *`indice_programa` (which may be null: no such entry).
Componente_t* nousar_radiogrp_creaConValorDefecto(const char* nombre, uint32_t* indice, uint32_t indice_defecto,
                                                  uint32_t* indice_programa);
/// The group of a component, or null when it is none.
RadioGrupo_t* radiogrp_getRadioGrupo(Componente_t* comp);

// Radios. Each is numbered by its order of addition; the texts are copied,
// the name too. The radio component goes to `*comp` when given.
/// Appends the radio to `panel` in its own order.
Componente_t* radiogrp_anadeRadio_u(RadioGrupo_t* grupo, Panel_t* panel, const char* nombre, const WCHAR* texto);
void radiogrp_anadeRadioEx_u(RadioGrupo_t* grupo, Panel_t* panel, const char* nombre, const WCHAR* texto,
                             Componente_t** comp);
/// Puts the radio into cell (fila, columna) of a grid panel.
void radiogrp_anadeRadioEnGridEx_u(RadioGrupo_t* grupo, Panel_t* grid, const char* nombre, const WCHAR* texto,
                                   uint32_t fila, uint32_t columna, Componente_t** comp);
/// Puts the radio into a block of cells of a table panel.
void radiogrp_anadeRadioEnBloqueEx_u(RadioGrupo_t* grupo, Panel_t* tabla, const char* nombre, const WCHAR* texto,
                                     uint32_t fila_ini, uint32_t columna_ini, uint32_t fila_fin, uint32_t columna_fin,
                                     Componente_t** comp);

/// The selected index, VK_NINGUNO when none is.
uint32_t radiogrp_getEstado(RadioGrupo_t* grupo);
/// Selects the radio (VK_NINGUNO or an index past the end: none); raises the
/// selection receivers when the selection changed.
void radiogrp_setEstado(RadioGrupo_t* grupo, uint32_t indice);
/// A selection receiver of the group (as comp_anadeReceptorSeleccion on its
/// component).
void radiogrp_anadeReceptorSeleccion(RadioGrupo_t* grupo, ReceptorItemSel_t* receptor);
/// The radios' texts are broken into lines of at most `caracteres`
/// characters, at blanks.
void radiogrp_estableceAnchoMaximoRadioBotones(RadioGrupo_t* grupo, uint32_t caracteres);
