// The built-in icons several modules share. Each builder is what the image loader takes as the icon's identity:
//
//     Imagen_t* imagen = imagen_nousar_carga_recurso(icono_recurso_abrir, 0, modulo, "abrir");
//
// A builder stores 0 and the descriptor in the record it is given and returns the descriptor, which points into
// the library's read-only data; nothing is allocated, and every call writes the same values.
#pragma once

#include "support/icon.h"

/// An open folder; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_abrir, datos_icono_recurso_abrir);
/// Two arrows chasing each other round: refresh; 16 px.
VK_ICON_DECLARE(icono_recurso_actualizar, datos_icono_recurso_actualizar);
/// A pump with its inlet and outlet; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_bomba, datos_icono_recurso_bomba);
/// An eraser: delete; 16 and 32 px.
VK_ICON_DECLARE(icono_recurso_borrar, datos_icono_recurso_borrar);
/// A red cross; 16 px.
VK_ICON_DECLARE(icono_recurso_cancel, datos_icono_recurso_cancel);
/// An open padlock; 16 px.
VK_ICON_DECLARE(icono_recurso_candado0, datos_icono_recurso_candado0);
/// A closed padlock; 16 px.
VK_ICON_DECLARE(icono_recurso_candado1, datos_icono_recurso_candado1);
/// A closed folder; 16 px.
VK_ICON_DECLARE(icono_recurso_carpce16, datos_icono_recurso_carpce16);
/// An arrow leaving a tray: check out; 16 px.
VK_ICON_DECLARE(icono_recurso_checkout, datos_icono_recurso_checkout);
/// Two sheets: copy; 16 and 32 px.
VK_ICON_DECLARE(icono_recurso_copiar, datos_icono_recurso_copiar);
/// An arrow into a clipboard: copy to the clipboard; 16 px.
VK_ICON_DECLARE(icono_recurso_copiarppact, datos_icono_recurso_copiarppact);
/// A pencil; 16 and 32 px.
VK_ICON_DECLARE(icono_recurso_editar, datos_icono_recurso_editar);
/// A computer: the whole environment; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_entirn16, datos_icono_recurso_entirn16);
/// A red circle with a white cross; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_error, datos_icono_recurso_error);
/// An arrow down; 16 px.
VK_ICON_DECLARE(icono_recurso_f_abajo, datos_icono_recurso_f_abajo);
/// An arrow to the left: previous; 16 and 32 px.
VK_ICON_DECLARE(icono_recurso_f_ant, datos_icono_recurso_f_ant);
/// An arrow up; 16 px.
VK_ICON_DECLARE(icono_recurso_f_arriba, datos_icono_recurso_f_arriba);
/// An arrow to the right: next; 16 px.
VK_ICON_DECLARE(icono_recurso_f_sig, datos_icono_recurso_f_sig);
/// An arrow down into a tray: get; 16 px.
VK_ICON_DECLARE(icono_recurso_get, datos_icono_recurso_get);
/// A blue circle with a question mark: help; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_help16, datos_icono_recurso_help16);
/// A blue circle with an "i"; 16 px.
VK_ICON_DECLARE(icono_recurso_info, datos_icono_recurso_info);
/// The same drawing as info; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_info2, datos_icono_recurso_info2);
/// A speech bubble with a question mark: a question; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_interrog, datos_icono_recurso_interrog);
/// An arrow into a list: assign; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_lst_asignar, datos_icono_recurso_lst_asignar);
/// A list with a red cross: delete rows; 16 px.
VK_ICON_DECLARE(icono_recurso_lst_borrar, datos_icono_recurso_lst_borrar);
/// A magnifier: search; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_lst_buscar, datos_icono_recurso_lst_buscar);
/// A list with two sheets: copy rows; 16 px.
VK_ICON_DECLARE(icono_recurso_lst_copiar, datos_icono_recurso_lst_copiar);
/// A list with a pencil: edit a row; 16 px.
VK_ICON_DECLARE(icono_recurso_lst_editar, datos_icono_recurso_lst_editar);
/// A list with an arrow down: move rows down; 16 px.
VK_ICON_DECLARE(icono_recurso_lst_f_abajo, datos_icono_recurso_lst_f_abajo);
/// A list with an arrow up: move rows up; 16 px.
VK_ICON_DECLARE(icono_recurso_lst_f_arriba, datos_icono_recurso_lst_f_arriba);
/// A list with a green plus: add a row; 16 px.
VK_ICON_DECLARE(icono_recurso_lst_mas, datos_icono_recurso_lst_mas);
/// A green plus; 16 px.
VK_ICON_DECLARE(icono_recurso_mas, datos_icono_recurso_mas);
/// A green tick; 16 px.
VK_ICON_DECLARE(icono_recurso_ok, datos_icono_recurso_ok);
/// A waste bin; 16 px.
VK_ICON_DECLARE(icono_recurso_papele16, datos_icono_recurso_papele16);
/// A clipboard with a sheet: paste from the clipboard; 16 px.
VK_ICON_DECLARE(icono_recurso_pegarppact, datos_icono_recurso_pegarppact);
/// A chevron pointing down: unfold; 16 px.
VK_ICON_DECLARE(icono_recurso_pn_f_down, datos_icono_recurso_pn_f_down);
/// A chevron pointing up: fold; 16 px.
VK_ICON_DECLARE(icono_recurso_pn_f_up, datos_icono_recurso_pn_f_up);
/// Fully transparent, for a place that shows no icon; 16 and 32 px.
VK_ICON_DECLARE(icono_recurso_vacio, datos_icono_recurso_vacio);
/// A shut-off valve; 16 px.
VK_ICON_DECLARE(icono_recurso_valcorte, datos_icono_recurso_valcorte);
/// A yellow triangle with an exclamation mark; 16, 24, 32, 48 and 64 px.
VK_ICON_DECLARE(icono_recurso_warning, datos_icono_recurso_warning);
