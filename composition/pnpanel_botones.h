// The button helpers the group panels and the edit forms share.
#pragma once

#include "vormika/vormika.h"

namespace vk::pnpanel {

/// A button "botonCancelar" showing `texto` that ends its dialog as not
/// accepted.
Componente_t* pnpanel_crea_boton_cancelar(const WCHAR* texto);
/// `panel` in the centre of a border panel "con_boton" with `boton` at its
/// right (`a_dcha` 1, after a vertical line when `con_linea` 1) or indented
/// below it; `alineacion` is the vertical alignment of the button's cell.
Panel_t* pnpanel_panel_con_boton(Panel_t* panel, Componente_t* boton, qzbool con_linea, qzbool a_dcha,
                                 uint32_t alineacion);

} // namespace vk::pnpanel
