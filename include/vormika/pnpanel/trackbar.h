// Ready-made panels bound to one of the caller's variables, written back
// when the dialog is accepted (never on cancel): a slider over a real value
// and an editable drop-down over a text.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

struct uso_unidad_t;
struct CajaSeleccion_t;

/// One row: `titulo`, a slider and the value it shows, in bold with its
/// units (`uso_unidad`, the caller's, must outlive the panel). The slider
/// moves in steps of `incremento` (above 0) from `minimo`; its last position
/// shows `maximo` even when the range is no whole number of steps. It opens
/// at the step at or above `*valor` (within the range), and on accept
/// `*valor` receives the value of the step shown, moved or not.
VORMIKA_API Panel_t* pnpanel_panel_trackbar(const char* nombre, const WCHAR* titulo, double* valor, double minimo,
                                            double maximo, uint32_t incremento, uso_unidad_t* uso_unidad);
/// The same row with a check `titulo` bound to `*dato_check` in place of the
/// title; the slider and its value are enabled only while it is ticked.
VORMIKA_API Panel_t* pnpanel_panel_trackbar_con_check_activacion(const char* nombre, const WCHAR* titulo,
                                                                 qzbool* dato_check, double* valor, double minimo,
                                                                 double maximo, uint32_t incremento,
                                                                 uso_unidad_t* uso_unidad);
/// An editable drop-down over a copy of `*referencia`, offering the texts of
/// `referencias` (the caller's; it must outlive the panel), where the user
/// may also type any other text. `ancho_minimo` and `ancho_maximo` are
/// pixels, 65535 for no limit. With `color` 1 the drop-down's background
/// shows when the text is none of the references. With a `titulo` (or null)
/// the drop-down is a one-row form under that title. On accept `*referencia`
/// is replaced by a copy of the text shown. `cajasel` (or null) receives the
/// drop-down.
VORMIKA_API Panel_t* pnpanel_panel_cajasel_popup_editable(const char* nombre, const WCHAR* titulo,
                                                          ArrCADENA_u referencias, WCHAR** referencia,
                                                          uint16_t ancho_minimo, uint16_t ancho_maximo, qzbool color,
                                                          CajaSeleccion_t** cajasel);
