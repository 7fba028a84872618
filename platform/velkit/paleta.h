// Theme sizes and colours.
#pragma once

#include "../vk_types.h"

/// Theme sizes, in pixels.
namespace vk_tamano {
inline constexpr uint32_t margen_celdas = 0;
inline constexpr uint32_t marco_pequeno = 1;
inline constexpr uint32_t indentacion = 2;
inline constexpr uint32_t separacion_simple = 4;
inline constexpr uint32_t separacion_doble = 5;
inline constexpr uint32_t margen_exterior = 9;
inline constexpr uint32_t marco_mensaje = 10;
inline constexpr uint32_t paso_rueda = 21;
inline constexpr uint32_t margen_flecha = 26;
inline constexpr uint32_t cursor_scroll = 33;
inline constexpr uint32_t margen_cursor_scroll = 34;
inline constexpr uint32_t cursor_scroll_ancho = 35;
inline constexpr uint32_t margen_cursor_scroll_ancho = 36;
} // namespace vk_tamano

uint16_t pnpaleta_tamano(uint32_t codigo);
/// Background of a group panel at a nesting level (only the level counts).
uint32_t pnpaleta_color_rgbe_tema_fondo_grupanel(Panel_t* panel, uint32_t nivel, uint32_t reservado);
/// Codes of the theme's background colours.
namespace vk_fondo_tema {
/// Dialogs and plain panels.
inline constexpr uint32_t dialogo = 0;
/// The tinted title bar of a group.
inline constexpr uint32_t barra_grupo = 9;
/// Empty filler panels.
inline constexpr uint32_t panel_vacio = 2;
/// Message and alert panels; the border of each is the code after it
/// (pnpaleta_color_rgbe_tema_borde).
inline constexpr uint32_t error = 38;
inline constexpr uint32_t advertencia = 40;
inline constexpr uint32_t informacion = 42;
inline constexpr uint32_t correcto = 44;
inline constexpr uint32_t neutro = 46;
/// A panel lit like a tooltip, and the same panel unlit.
inline constexpr uint32_t tooltip_activo = 93;
inline constexpr uint32_t tooltip_inactivo = 94;
inline constexpr uint32_t barra_scroll = 96; // behind a drawn scroll bar
inline constexpr uint32_t pista_scroll = 97; // the track of a drawn scroll bar
/// Pages of a tab control.
inline constexpr uint32_t pagina_solapa = 11;
/// Cells of a form drawn as a table: the first column, the others.
inline constexpr uint32_t tabla_primera_columna = 85;
inline constexpr uint32_t tabla = 86;
/// Rows of a list that stand for something the user may not choose.
inline constexpr uint32_t fila_no_seleccionable = 81;
} // namespace vk_fondo_tema

/// Codes of the theme's border and mark colours.
namespace vk_borde_tema {
inline constexpr uint32_t tabla = 3;          // the lines between the cells of a form drawn as a table
inline constexpr uint32_t cursor_scroll = 98; // the thumb of a drawn scroll bar
} // namespace vk_borde_tema

/// A background colour of the theme by code; an unknown code is reported and
/// gives the dialogs' background.
uint32_t pnpaleta_color_rgbe_tema_fondo(uint32_t codigo);
/// A border or mark colour of the theme by code (a message panel's border is
/// the code after its background); an unknown code is reported.
uint32_t pnpaleta_color_rgbe_tema_borde(uint32_t codigo);
/// The thickness of the toolkit's own scroll bars, in pixels.
uint16_t pnpaleta_ancho_barra_scroll();
/// 1 when the toolkit draws every control itself (VORMIKA_OWNERDRAW=1).
qzbool pnpaleta_con_full_ownerdraw();
/// Of two pictures of one action, the one the theme shows: the second under
/// the flat look, the first otherwise. Takes both over and destroys the other; either may be null.
Imagen_t* pnpaleta_icono(Imagen_t* clasico, Imagen_t* plano);
/// 1 under the flat look, where frames are plain lines (VORMIKA_PLANO=1).
qzbool pnpaleta_con_aspecto_plano();

/// The width in pixels of an average character of the dialog font times
/// `factor`, truncated.
uint16_t pnpaleta_ancho_font_px(double factor);

/// Codes of the fixed palette colours.
namespace vk_color {
/// The panel colour under the dark theme, behind transparent pictures.
inline constexpr uint32_t panel_oscuro = 145;
} // namespace vk_color

/// A palette colour by code (0xRRGGBB); an unknown code is reported and gives
/// black.
uint32_t pnpaleta_color_rgb(uint32_t codigo);
qzbool pnpaleta_get_dark_mode();
/// Switches the dark theme (applications and tests).
void pnpaleta_set_dark_mode(qzbool oscuro);

/// Backgrounds of picture buttons (codes of pnpaleta_color_rgbe_tema_fondo).
namespace vk_fondo_boton_imagen {
inline constexpr uint32_t pulsado = 87;
inline constexpr uint32_t normal = 88;
inline constexpr uint32_t inactivo = 89;
} // namespace vk_fondo_boton_imagen
/// The background of plain panels in the present theme.
uint32_t pnpaleta_color_rgbe_tema_fondo_panel();
/// A colour chosen for the light theme as the present theme shows it: itself
/// in the light theme, mirrored in lightness in the dark one (white becomes
/// the dark panel colour).
uint32_t pnpaleta_color_rgbc_tema_fondo(uint32_t rgb);
/// A colour moved by `factor` away from the theme's background: a positive
/// factor moves it towards the background (lighter in the light theme,
/// darker in the dark one), a negative one away from it; -1 to 1.
uint32_t pnpaleta_color_rgbc_tema_transformado(uint32_t rgb, double factor);
/// 1 when the theme wants the picture buttons' frames bevelled with
/// gradients (the default), 0 for plain outlines.
qzbool pnpaleta_con_gradiente_imagbot();
/// Switches the bevelled frames (applications and tests).
void pnpaleta_set_gradiente_imagbot(qzbool con_gradiente);
