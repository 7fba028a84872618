// Panels and their layouts.
#pragma once

#include "../vk_types.h"

struct callback_t;

/// Toolkit alignment codes, one per axis.
namespace vk_alinea {
inline constexpr uint32_t izquierda = 0;
inline constexpr uint32_t derecha = 1;
inline constexpr uint32_t arriba = 2;
inline constexpr uint32_t abajo = 3;
inline constexpr uint32_t centro_vertical = 4;
inline constexpr uint32_t centro_horizontal = 5;
inline constexpr uint32_t expandido_vertical = 6;
inline constexpr uint32_t expandido_horizontal = 7;
} // namespace vk_alinea

/// Areas of a border layout.
namespace vk_borde {
inline constexpr uint32_t centro = 0;
inline constexpr uint32_t norte = 1;
inline constexpr uint32_t sur = 2;
inline constexpr uint32_t este = 3;
inline constexpr uint32_t oeste = 4;
} // namespace vk_borde

// Creation. The name is copied and never shown; the pointer is kept too.
Panel_t* panel_crea(const char* nombre);
Panel_t* panel_creaConDisposicion(const char* nombre, Disposicion_t* disposicion);
Panel_t* panel_crea_vacio();
Componente_t* panel_getComp(Panel_t* panel);
/// The panel of a component, or null when it is no panel.
Panel_t* panel_getPanel(Componente_t* comp);

// Layouts; the panel that receives one owns it. A plain panel stacks its
// children vertically.
Disposicion_t* dispcaja_creaCajaVertical();
Disposicion_t* dispcaja_creaCajaHorizontal();
Disposicion_t* dispcaja_creaGrid(uint32_t filas, uint32_t columnas);
Disposicion_t* dispcaja_creaGridColumnasIguales(uint32_t filas, uint32_t columnas);
Disposicion_t* dispborde_creaDisposicionEnBordes();
Disposicion_t* dispcapa_creaDisposicionEnCapas();
/// Layers of which only the shown one takes part in OK: the others are
/// neither validated nor written, and raise no accept event.
Disposicion_t* dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible();
Disposicion_t* dispporc_creaCajaVertical();
Disposicion_t* dispporc_creaCajaHorizontal();

// Children, appended in display order; the panel owns what it gets. A layer
// added to a layered panel of an open dialog comes like a shown layer: the
// one shown gets event 4 through its subtree, and the dialog is laid out again.
void panel_anade(Panel_t* panel, Componente_t* comp);
void panel_anadePanel(Panel_t* panel, Panel_t* hijo);
void panel_setEnGrid(Panel_t* panel, uint32_t fila, uint32_t columna, Panel_t* hijo);
void panel_anadeEnGrid(Panel_t* panel, uint32_t fila, uint32_t columna, Componente_t* comp);
void panel_setEnBorde(Panel_t* panel, Panel_t* hijo, uint32_t area);
void panel_anadeEnBorde(Panel_t* panel, Componente_t* comp, uint32_t area);
/// A child of a proportional box with its share of the length.
void panel_setEnProp(Panel_t* panel, Panel_t* hijo, double proporcion);
/// Adds the movable divider of a proportional box (kind 0 or 3).
void panel_anadePanelMovilEx(Panel_t* panel, uint32_t tipo, uint32_t minimo1, uint32_t minimo2, uint32_t reservado);
/// The plain divider: panel_anadePanelMovilEx of kind 0 with no minimums.
void panel_anadePanelMovil(Panel_t* panel);
/// The movable divider of a proportional box as a panel of the caller's
/// (taken over), a strip of buttons for instance: it sits between the two
/// children as thick as it asks to be, and a drag on it wherever no control
/// of its own takes the press moves it like the plain divider.
void panel_anadePanelMovil_externo(Panel_t* panel, Panel_t* externo);
/// In a border layout, a divider the user drags between the west (or east)
/// area and the centre, setting the width of that area.
void panel_anadePanelMovilEnBorde(Panel_t* panel, uint32_t area);
/// The divider position is saved and restored by the panel's name.
void panel_setGrabablePanelMovil(Panel_t* panel);
/// Share of the first child in a proportional box.
double panel_getPorcentajePanelMovil(Panel_t* panel);
void panel_cambiaPorcentajePanelMovil(Panel_t* panel, double proporcion);

/// Shows one layer, numbered from 0 as added; out of range shows none.
void dispcapa_muestraCapa(Panel_t* panel, uint32_t capa);
/// Shows one layer and from then on gives the panel the size of the layer
/// it shows (not of the largest), re-laying the dialog out.
void dispcapa_muestraCapa_and_resize(Panel_t* panel, uint32_t capa);
uint32_t dispcapa_numeroDeCapas(Panel_t* panel);
/// Closes and destroys layer `capa` of a layered panel, after writing its
/// data when `aceptar` is 1 (validated first: 0 and nothing closed when a
/// value is refused). Answers 1 when the layer was closed. The layers after
/// it move down by one; the one shown stays shown.
qzbool dispcapa_cerrar(Panel_t* panel, uint32_t capa, qzbool aceptar);
/// Closes and destroys layer `capa` without writing its data.
void dispcapa_cerrarSinAceptar(Panel_t* panel, uint32_t capa);
/// Adds `*panel` as a new layer (hidden until shown) of a layered panel,
/// which takes it over and clears the caller's pointer. A panel that can
/// grow is refused: the answer is 0 and `*panel` stays the caller's, for it
/// to be put inside a scroll panel.
qzbool panel_anadePanelDinamico(Panel_t* capas, Panel_t** panel);

// Alignment of the contents, once per axis. "Stuck" packs the children
// together and leaves spare room outside them.
void panel_alinear(Panel_t* panel, uint32_t codigo);
void panel_alinearPegado(Panel_t* panel, uint32_t codigo);
/// Aligns on the axis of `codigo`, stuck when `pegado` is 1, with room of
/// `antes` and `despues` pixels before and after the contents on that axis.
void panel_alinear_ex(Panel_t* panel, uint32_t codigo, qzbool pegado, uint16_t antes, uint16_t despues);

// Spacing, in pixels.
void panel_setMargen(Panel_t* panel, uint16_t izquierda, uint16_t derecha);
void panel_setMargenVertical(Panel_t* panel, uint16_t arriba, uint16_t abajo);
void panel_setMarco(Panel_t* panel, uint16_t marco);
void panel_set_margen_entre_celdas(Panel_t* panel, uint16_t margen);
void panel_setSeparacionFila(Panel_t* panel, uint32_t fila, uint16_t antes, uint16_t despues);
void panel_setSeparacionColumna(Panel_t* panel, uint32_t columna, uint16_t antes, uint16_t despues);
/// The column keeps its natural width.
void panel_setColumnaDeTamanoFijo(Panel_t* panel, uint32_t columna);
/// Fixed width and height; VK_NINGUNO leaves one free.
void panel_estableceDimensiones(Panel_t* panel, uint32_t ancho, uint32_t alto);

/// A thin line around the panel, inside its own room.
void panel_setBorde(Panel_t* panel, qzbool borde);
/// A sunken frame around the panel.
void panel_setBordeHundido(Panel_t* panel);
/// A frame like a group box's around the panel, `grosor` pixels from its
/// contents. A title that is not empty sits in the top line of the frame and
/// keeps the panel at least as wide as itself; an empty or null title gives a
/// plain frame. The text is copied.
void panel_setTituloMarco(Panel_t* panel, const char* titulo, uint16_t grosor);
void panel_setTituloMarco_u(Panel_t* panel, const WCHAR* titulo, uint16_t grosor);
/// As the root panel of a dialog, the panel is laid edge to edge: the dialog
/// adds no outer margin around it.
void panel_setSinMargenExteriorDialogo(Panel_t* panel);

/// 1 when something inside can grow.
qzbool panel_esRedimensionable(Panel_t* panel);
void panel_setVisible(Panel_t* panel, qzbool visible);
/// 1 when the panel and all its ancestors are visible by their flags.
qzbool panel_esVisible(Panel_t* panel);
void panel_set_visible_and_resize(Panel_t* panel, qzbool visible);
void panel_setActivo(Panel_t* panel, qzbool activo);
/// The panel's text and icon, shown by what holds it (a tab control on the
/// page's tab). The panel takes the image over.
void panel_setTexto_u(Panel_t* panel, const WCHAR* texto);
void panel_setTexto(Panel_t* panel, const char* texto);
void panel_setIcono(Panel_t* panel, Imagen_t* imagen);
/// 1 when the panel's layout places its children by alignment (boxes, grids,
/// plain panels); border, layer and proportional layouts are not.
qzbool panel_esAlineable(Panel_t* panel);
/// The background of toolbars, a light vertical gradient (dark in the dark
/// theme).
void panel_set_fondo_con_gradiente_de_toolbar(Panel_t* panel);
/// 1 once the panel's dialog has opened.
qzbool panel_esta_creado(Panel_t* panel);
Dialogo_t* panel_getDialogoPadre(Panel_t* panel);

/// The panel's width no longer counts towards the smallest width of its
/// parent: the parent may be narrowed below it, and the panel with it.
void panel_ancho_panel_no_cuenta(Panel_t* panel);

// Panels over one value of the caller with a default and a program value,
// each held in a box of the caller's (the panel only passes them on).
/// Puts the value of box `origen` into box `destino`.
using vk_func_poner_valor_t = void (*)(void* destino, void* origen);
/// Copies the value of box `origen` into box `destino` (the other order).
using vk_func_copia_valor_t = void (*)(void* origen, void* destino);
/// 1 when the two boxes hold the same value.
using vk_func_compara_valor_t = qzbool (*)(void* caja1, void* caja2);
/// A panel on `disposicion` whose context menu offers "return to default",
/// which runs poner_defecto(actual, defecto) and then `mostrar` (taken over;
/// may be null) with `actual` as its datum, so that the panel's contents
/// show it; and, when `programa` is given, "save as program value": then
/// accepting the dialog runs copia_programa(actual, programa) once the
/// contents wrote their value. It starts marked when compara(actual,
/// programa) says the two hold the same value. The boxes stay the caller's.
Panel_t* panel_nousar_creaConDisposicionConValorDefecto(const char* nombre, void* actual, void* defecto, void* programa,
                                                        vk_func_poner_valor_t poner_defecto, callback_t* mostrar,
                                                        vk_func_copia_valor_t copia_programa,
                                                        vk_func_compara_valor_t compara, Disposicion_t* disposicion);

// Dynamic panels, whose content is replaced at run time.
Panel_t* panel_crea_dinamico(const char* nombre);
/// A dynamic panel that can grow, whatever its content.
Panel_t* panel_crea_dinamico_redimensionable(const char* nombre);
/// A dynamic panel that keeps each content it replaces alive, out of the
/// layout and of the accept road, until it dies itself.
Panel_t* panel_crea_dinamico_sin_cerrar_hijos(const char* nombre);
/// The old content is closed and destroyed; the new one belongs to the panel.
void panel_cambia_panel_dinamico(Panel_t* dinamico, Panel_t* nuevo);
/// The same, after accepting the old content's data.
void panel_cambia_panel_dinamico_aceptando_datos(Panel_t* dinamico, Panel_t* nuevo);
/// The new content is put in place and shown first; the old one is closed
/// afterwards (when a dispatch runs, once it returns).
void panel_cambia_panel_dinamico_posponiendo_cierre_panel_viejo(Panel_t* dinamico, Panel_t* nuevo);

// Visibility remembered by key across runs, in the toolkit's settings file.
/// CIERTO and `*visible` written when a state is remembered under `clave`.
qzbool toolkit_dameConfiguracionVisiblidadPanel(const char* clave, qzbool* visible);
void toolkit_anotaConfiguracionVisiblidadPanel(const char* clave, qzbool visible);

// Tables: components placed in cells and blocks of cells by row and column,
// numbered from 0. Columns line up across the rows; a row or column whose
// cells are all hidden with comp_set_visible_and_resize takes no room.
Disposicion_t* disptabla_crea();
/// Puts `comp` into one cell with `margen` pixels of room on every side.
/// With `expandir` 1 the cell's column takes the table's spare width.
void disptabla_setEnCelda(Panel_t* tabla, Componente_t* comp, uint32_t fila, uint32_t columna, uint16_t margen,
                          qzbool expandir);
/// The same with its own room at the left, at the right, and above and below.
void disptabla_setEnCeldaConMargen(Panel_t* tabla, Componente_t* comp, uint32_t fila, uint32_t columna,
                                   uint16_t margen_izquierda, uint16_t margen_derecha, uint16_t margen_vertical,
                                   qzbool expandir);
/// Puts `comp` into the block from (fila_ini, columna_ini) to (fila_fin,
/// columna_fin), both included.
void disptabla_setEnBloque(Panel_t* tabla, Componente_t* comp, uint32_t fila_ini, uint32_t columna_ini,
                           uint32_t fila_fin, uint32_t columna_fin, uint16_t margen, qzbool expandir);
void disptabla_setEnBloqueConMargen(Panel_t* tabla, Componente_t* comp, uint32_t fila_ini, uint32_t columna_ini,
                                    uint32_t fila_fin, uint32_t columna_fin, uint16_t margen_izquierda,
                                    uint16_t margen_derecha, uint16_t margen_vertical, qzbool expandir);
/// Whether the column of the cell takes the table's spare width.
void disptabla_setExpansionEnCelda(Panel_t* tabla, uint32_t fila, uint32_t columna, qzbool expandir);
/// Ends the filling: every row and column up to the last one used must hold
/// a cell (an internal error otherwise). Nothing may be placed afterwards.
void disptabla_cierra_disposicion(Panel_t* tabla);
/// Ends the filling and accepts rows and columns that hold no cell.
void disptabla_cierra_disposicion_sin_comprobar_vacio(Panel_t* tabla);

/// Kinds of component, as comp_getTipoComponente answers them.
namespace vk_tipo_componente {
inline constexpr uint32_t panel = 0; // a panel whose children are its own
inline constexpr uint32_t panel_dinamico = 1;
inline constexpr uint32_t control = 2;
} // namespace vk_tipo_componente
uint32_t comp_getTipoComponente(Componente_t* comp);

/// Marks the panel as one that can grow with its dialog (0 takes it back:
/// then only what it holds decides).
void panel_setEsRedimensionable(Panel_t* panel, qzbool redimensionable);
/// Room before the contents at the left and after them at the right, in
/// pixels, on top of the margins.
void panel_setIndentacionIzquierda(Panel_t* panel, uint16_t pixeles);
void panel_setIndentacionDerecha(Panel_t* panel, uint16_t pixeles);
