// Operations of the panel module that its own files and the later modules
// share but applications do not call.
#pragma once

#include "vormika/vormika.h"

/// The module text of the panel module's internal errors.
inline constexpr const char* vk_modulo_pnpanel = "pnpanel (VORMIKA.DLL)";

namespace vk::pnpanel {

/// Applies an alignment type to a panel that has children, without wrapping.
void pnpanel_aplica_tipo_alineacion(Panel_t* panel, pnpanel_tipo_alineacion_t tipo);
/// The panel unchanged when the box-alignment code of an edit row lies in
/// 0 to 5; an internal error otherwise.
Panel_t* pnpanel_comprueba_alineacion_caja(Panel_t* panel, uint32_t codigo);

// Row texts, shared with the form row builders and the tooltip panels.
/// Text aspect of a row text (0 to 5): it chooses the font code.
using AspectoTexto = uint32_t;
/// A static text of `ancho` average characters (no fixed width for 0 and
/// 65535) in the font of the aspect, bold or not. An aspect above 5 is an
/// internal error and the text keeps the dialog font.
Componente_t* pnpanel_crea_texto_con_aspecto(const WCHAR* texto, uint16_t ancho, qzbool negrita, uint32_t justificacion,
                                             AspectoTexto aspecto);
/// One such text, or for a text with line breaks a panel "textos" of one text
/// per paragraph, each paragraph broken again at `ancho_maximo` characters
/// (65535 breaks only at line breaks).
Componente_t* pnpanel_crea_texto_parrafos(const WCHAR* texto, qzbool negrita, uint32_t justificacion,
                                          AspectoTexto aspecto, uint16_t ancho, uint16_t ancho_maximo);
/// CIERTO when `ancho` is neither 0 nor 65535 and the text has more
/// characters than that.
qzbool pnpanel_texto_supera_ancho(const WCHAR* texto, uint16_t ancho);
/// Gives a static text a maximum width of `ancho` characters when its text is
/// longer than that.
void pnpanel_ajusta_ancho_texto(Componente_t* texto, uint16_t ancho);

/// A text area bound to `*texto`, at least four characters wide and `filas`
/// lines high (the multi-line edit rows use it too).
Componente_t* pnpanel_crea_area_texto_con_dato(const char* nombre, WCHAR** texto, uint32_t filas, uint32_t columnas);

/// Applies the type and, for 23 to 26, returns the panel wrapped in a border
/// panel "capsula"; otherwise the panel itself.
Panel_t* pnpanel_aplica_alineacion(Panel_t* panel, pnpanel_tipo_alineacion_t tipo);
/// A system icon (a kind of `vk_icono_sistema`) beside the panel, on a
/// background colour (0xFFFFFFFF none), framed or not.
Panel_t* panel_con_icono_predefinido(uint32_t tipo_icono, Panel_t* panel, uint32_t color_fondo, qzbool enmarcado);
/// CIERTO when the panel is not null and shows an edit that is not hidden.
qzbool pnpanel_tiene_edicion_visible(Panel_t* panel);
/// Whether to add `parte` to `caja`: hides a separator line that follows
/// another. FALSO for a null part.
qzbool prepara_panel_para_anadir(Panel_t* caja, Panel_t* parte);
/// Opens a redisposition block on the dialog of `comp`.
pnpanel_redisp_t* pnpanel_crea_redisp(Componente_t* comp);
/// Adds a part to a box or strip by the box rule of its direction.
void anade_a_caja(Panel_t* caja, Panel_t* parte, bool horizontal);
/// Whether the text (which may be null) holds a line break.
bool tiene_salto(const WCHAR* texto);

} // namespace vk::pnpanel
