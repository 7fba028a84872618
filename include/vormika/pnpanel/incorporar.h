// The incorporate-text row: one or two text edits with a button at their
// right that opens the text search over the values offered for them. Picking
// an entry writes its value into each edit. With two texts, the i-th values
// of both belong together and are offered joined into one entry.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

struct i_edit_t;

/// An incorporate-text control (opaque); it lives as long as its row.
struct pnpanel_control_texto_incorporar_t;

/// A form row titled `titulo` whose edit (`ancho` characters) is bound to
/// `*dato`, offering the texts of `*textos` (taken over, the pointer cleared;
/// `*textos` may be null: nothing offered). `editable` 0 disables the edit, so
/// that a text can only be chosen; `puede_quedar_vacio` 0 refuses OK while it
/// is empty. With `filtrar_con_texto_actual` 1 the search opens filtered by
/// the edit's text. `control` (or null) receives the control. The row belongs
/// to the caller until handed to a form, like any other description. Null
/// `dato` is an internal error that leaves `*textos` with the caller.
VORMIKA_API i_edit_t* pnpanel_ed_texto_con_boton_incorporar_1_ArrCadenaU(const char* nombre, const WCHAR* titulo,
                                                                         const WCHAR* tooltip, WCHAR** dato,
                                                                         uint32_t ancho, ArrCADENA_u* textos,
                                                                         qzbool editable, qzbool puede_quedar_vacio,
                                                                         qzbool filtrar_con_texto_actual,
                                                                         pnpanel_control_texto_incorporar_t** control);

/// How the two-text control joins its texts (`tipo_union`).
namespace pnpanel_union_textos {
inline constexpr uint32_t espacio = 0;
inline constexpr uint32_t coma = 1;
inline constexpr uint32_t parentesis = 2;
} // namespace pnpanel_union_textos
/// The row of `pnpanel_ed_texto_con_boton_incorporar_1_ArrCadenaU` over two
/// texts, each with its title, variable, width and offered texts (both lists
/// taken over). With `en_un_solo_edit` 1 the two texts are shown joined in
/// one read-only edit `ancho` characters wide, and both variables are written
/// when the form is accepted; otherwise each has its own edit. `tipo_union`
/// says how texts are joined: 0 with a blank, 1 with ", ", 2 the second in
/// parentheses after a blank.
VORMIKA_API i_edit_t* pnpanel_ed_texto_con_boton_incorporar_2_ArrCadenaU(
    const char* nombre, const WCHAR* titulo, const WCHAR* tooltip, const WCHAR* titulo1, WCHAR** dato1, uint32_t ancho1,
    ArrCADENA_u* textos1, const WCHAR* titulo2, WCHAR** dato2, uint32_t ancho2, ArrCADENA_u* textos2,
    qzbool en_un_solo_edit, uint32_t tipo_union, uint32_t ancho, qzbool editable, qzbool puede_quedar_vacio,
    qzbool filtrar_con_texto_actual, pnpanel_control_texto_incorporar_t** control);

/// Replaces the texts offered by a one-text control: the old list is freed
/// and `*textos` taken over (the pointer cleared). The next search uses it.
VORMIKA_API void pnpanel_cambia_1_textos_posibles_control_texto_incorporar(pnpanel_control_texto_incorporar_t* control,
                                                                           ArrCADENA_u* textos_posibles);
/// The same for a two-text control; both lists must be given and hold the
/// same number of texts, or nothing changes (an internal error) and both
/// stay the caller's.
VORMIKA_API void pnpanel_cambia_2_textos_posibles_control_texto_incorporar(pnpanel_control_texto_incorporar_t* control,
                                                                           ArrCADENA_u* textos_posibles1,
                                                                           ArrCADENA_u* textos_posibles2);

/// Frames of pnpanel_panel_comp_con_boton_incorporar.
namespace pnpanel_modo_incorporar {
inline constexpr uint32_t simple = 0;              // as it is
inline constexpr uint32_t margen_vertical = 1;     // the button with margins above and below
inline constexpr uint32_t alineado = 2;            // the panel aligned to the left and centred
inline constexpr uint32_t alineado_con_margen = 3; // both
} // namespace pnpanel_modo_incorporar

/// A panel `nombre` of `comp` (taken over) with a small button at its right
/// showing `icono` (taken over; null: a left arrow) and `tooltip` (or null),
/// which raises `accion` (taken over), framed as `modo`
/// (pnpanel_modo_incorporar). A null component or another mode is an
/// internal error.
VORMIKA_API Panel_t* pnpanel_panel_comp_con_boton_incorporar(const char* nombre, Componente_t* comp, Imagen_t* icono,
                                                             const WCHAR* tooltip, ReceptorAccion_t* accion,
                                                             uint32_t modo);
