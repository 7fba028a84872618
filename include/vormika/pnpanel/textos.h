// Titles and texts: a title above or left of a caller's panel, bold and
// shaded titles, information texts appended to a panel, lists of texts and a
// reference label beside a bound text edit.
//
// Texts are copied. Every returned panel or component belongs to the caller
// until it is handed to a container or a dialog. The functions that take the
// address of the caller's panel variable (`Panel_t** panel`, never null) put
// the new outer panel there, which owns the old one, and return that address;
// a null address is reported as an internal error and nothing is built. The
// ANSI functions take UTF-8 texts.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

// Titles around a panel. "a_panel": above, in a vertical box "titulo";
// "a_izquierda": left, in a horizontal box "titulo", the title centred
// vertically; "en_bordes": above, in a border panel "titulo" with the panel
// in the centre. "con_indentacion" gives the caller's panel a left margin of
// the theme's indentation; the title itself is not indented.
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_panel(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_panel_u(const WCHAR* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_panel_con_indentacion(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_panel_con_indentacion_u(const WCHAR* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_panel_en_bordes(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_panel_en_bordes_u(const WCHAR* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_izquierda_panel(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_a_izquierda_panel_u(const WCHAR* titulo, Panel_t** panel);
/// The same with a bold title.
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_panel(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_panel_u(const WCHAR* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_panel_con_indentacion(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_panel_con_indentacion_u(const WCHAR* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_panel_en_bordes(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_panel_en_bordes_u(const WCHAR* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_izquierda_panel(const char* titulo, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_a_izquierda_panel_u(const WCHAR* titulo, Panel_t** panel);
/// A bold title above, with a help text on it when `ayuda` is not null.
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_con_ayuda_a_panel(const char* titulo, const char* ayuda,
                                                                   Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_negrita_con_ayuda_a_panel_u(const WCHAR* titulo, const WCHAR* ayuda,
                                                                     Panel_t** panel);

// Bold texts. The "panel" and "sombreado" functions return a panel "Titulo"
// holding one bold text at its top left; "sombreado" puts it on the group
// panel background (level 0, or level 1 for "secundario"). Where given,
// `texto_creado` (which may be null) receives the text component, which the
// panel owns.
/// A bold static text, no panel.
VORMIKA_API Componente_t* pnpanel_texto_negrita(const char* texto);
VORMIKA_API Componente_t* pnpanel_texto_negrita_u(const WCHAR* texto);
VORMIKA_API Panel_t* pnpanel_panel_texto_negrita(const char* texto);
VORMIKA_API Panel_t* pnpanel_panel_texto_negrita_u(const WCHAR* texto, Componente_t** texto_creado);
/// Wraps at `ancho` average characters; only 0xFFFFFFFF means no limit (0
/// wraps at every word).
VORMIKA_API Panel_t* pnpanel_texto_negrita_con_ancho_maximo_u(const WCHAR* texto, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado(const char* texto);
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado_u(const WCHAR* texto, Componente_t** texto_creado);
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado_secundario(const char* texto);
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado_secundario_u(const WCHAR* texto);
/// `ayuda` (which may be null) is the help text of the title.
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado_con_ayuda(const char* texto, const char* ayuda);
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado_con_ayuda_u(const WCHAR* texto, const WCHAR* ayuda);
VORMIKA_API Panel_t* pnpanel_texto_negrita_sombreado_con_ancho_maximo(const char* texto, uint32_t ancho);
/// A vertical box "titulo" holding the shaded title and then `*panel`.
VORMIKA_API Panel_t** pnpanel_pon_titulo_titulo_sombreado(const char* texto, Panel_t** panel);
VORMIKA_API Panel_t** pnpanel_pon_titulo_titulo_sombreado_u(const WCHAR* texto, Panel_t** panel);

// Information texts: one static text appended to `panel` (not null), stuck to
// the left, wrapped at `ancho_maximo` average characters unless that is 0 or
// 0xFFFFFFFF, with 4 pixels above it when `margen_superior` is 1.
VORMIKA_API void pnpanel_append_texto_informacion_a_panel(Panel_t* panel, const char* texto, uint32_t ancho_maximo,
                                                          qzbool margen_superior);
VORMIKA_API void pnpanel_append_texto_informacion_a_panel_u(Panel_t* panel, const WCHAR* texto, uint32_t ancho_maximo,
                                                            qzbool margen_superior);
VORMIKA_API void pnpanel_append_texto_informacion_negrita_a_panel(Panel_t* panel, const char* texto,
                                                                  uint32_t ancho_maximo, qzbool margen_superior);
VORMIKA_API void pnpanel_append_texto_informacion_negrita_a_panel_u(Panel_t* panel, const WCHAR* texto,
                                                                    uint32_t ancho_maximo, qzbool margen_superior);

// Lists of texts, one line per element; the array stays the caller's. Without
// a width: a vertical box "lista" of static texts, centred vertically when it
// holds fewer than two, else stuck to the top. With a width in average
// characters other than 0xFFFFFFFF: one text that wraps itself at that width
// and again whenever its panel is resized.
VORMIKA_API Panel_t* pnpanel_lista_textos(ArrCADENA textos);
VORMIKA_API Panel_t* pnpanel_lista_textos_u(ArrCADENA_u textos);
VORMIKA_API Panel_t* pnpanel_lista_textos_u_en_negrita(ArrCADENA_u textos);
VORMIKA_API Panel_t* pnpanel_lista_textos_con_ancho_maximo(ArrCADENA textos, uint32_t ancho);
VORMIKA_API Panel_t* pnpanel_lista_textos_con_ancho_maximo_u(ArrCADENA_u textos, uint32_t ancho);

// A label beside a text edit of `ancho` characters bound to `*texto`, in a
// panel "Referencia_con_edittext". The edit ("id_texto") replaces `*texto`
// through the base allocator on accept; `edit_creado` (which may be null)
// receives it.
VORMIKA_API Panel_t* pnpanel_referencia_con_edittext(const char* referencia, char** texto, uint32_t ancho,
                                                     Componente_t** edit_creado);
VORMIKA_API Panel_t* pnpanel_referencia_u_con_edittext(const WCHAR* referencia, char** texto, uint32_t ancho,
                                                       Componente_t** edit_creado);
VORMIKA_API Panel_t* pnpanel_referencia_u_con_edittext_u(const WCHAR* referencia, WCHAR** texto, uint32_t ancho,
                                                         Componente_t** edit_creado);
