// Edit forms: descriptions laid out as one panel of tables, whose columns
// line titles, subtitles, edits, units, additional buttons and panels and
// help buttons up across the rows.
//
// Every function returns the form panel, which from then on owns the row
// array (the caller's array in the array variants) and every description in
// it, with the rows of its multi-rows: the caller frees none of them, and a
// description can be laid out in one form only. Null descriptions are
// skipped. Bound controls write the caller's variables when the dialog is
// accepted, never before and never on cancel. `nombre` is the ANSI component
// name of the form panel; its tables are named "tabla_<nombre>".
#pragma once

#include "vormika/pnpanel/edit.h"

/// A vertical form over the caller's array.
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_array_edits(const char* nombre, ArrPuntero edits);
/// The same after inserting a left-alignment setting at index 0 of the
/// caller's array.
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_array_edits_ali_izquierda(const char* nombre, ArrPuntero edits);
/// A horizontal form over the caller's array: each row gets a table of its
/// own, side by side.
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_array_edits(const char* nombre, ArrPuntero edits);
/// A vertical form "edit" of one description.
VORMIKA_API Panel_t* pnpanel_panel_edit(i_edit_t* edit);
/// The same, left-aligned.
VORMIKA_API Panel_t* pnpanel_panel_edit_ali_izquierda(i_edit_t* edit);

// Vertical and horizontal forms of the descriptions in argument order.
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_2(const char* nombre, i_edit_t* e1, i_edit_t* e2);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_3(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_4(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                      i_edit_t* e4);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_5(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                      i_edit_t* e4, i_edit_t* e5);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_6(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                      i_edit_t* e4, i_edit_t* e5, i_edit_t* e6);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_7(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                      i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_8(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                      i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                      i_edit_t* e8);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_9(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                      i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                      i_edit_t* e8, i_edit_t* e9);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_10(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_11(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_12(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_13(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_14(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_15(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_16(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_17(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_18(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17, i_edit_t* e18);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_19(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_20(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                                       i_edit_t* e20);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_21(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                                       i_edit_t* e20, i_edit_t* e21);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_22(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                                       i_edit_t* e20, i_edit_t* e21, i_edit_t* e22);
VORMIKA_API Panel_t* pnpanel_crea_en_vertical_edits_23(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                       i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7,
                                                       i_edit_t* e8, i_edit_t* e9, i_edit_t* e10, i_edit_t* e11,
                                                       i_edit_t* e12, i_edit_t* e13, i_edit_t* e14, i_edit_t* e15,
                                                       i_edit_t* e16, i_edit_t* e17, i_edit_t* e18, i_edit_t* e19,
                                                       i_edit_t* e20, i_edit_t* e21, i_edit_t* e22, i_edit_t* e23);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_edits_2(const char* nombre, i_edit_t* e1, i_edit_t* e2);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_edits_3(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_edits_4(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                        i_edit_t* e4);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_edits_5(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                        i_edit_t* e4, i_edit_t* e5);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_edits_6(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                        i_edit_t* e4, i_edit_t* e5, i_edit_t* e6);
VORMIKA_API Panel_t* pnpanel_crea_en_horizontal_edits_7(const char* nombre, i_edit_t* e1, i_edit_t* e2, i_edit_t* e3,
                                                        i_edit_t* e4, i_edit_t* e5, i_edit_t* e6, i_edit_t* e7);