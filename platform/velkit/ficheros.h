// The system's file dialog and files dropped onto components.
#pragma once

#include "../vk_types.h"

// File dialogs.

/// A list of file filters, each a description and its patterns ("*.png;*.jpg").
struct FiltroFicheros_t;
/// A new list holding one filter; both texts are copied.
FiltroFicheros_t* pnlFiW95_CreaFiltro(const WCHAR* descripcion, const WCHAR* patron);
void pnlFiW95_AppendFiltro(FiltroFicheros_t* filtros, const WCHAR* descripcion, const WCHAR* patron);
/// Frees the list and clears the pointer; tolerates null.
void pnlFiW95_DestruyeFiltro(FiltroFicheros_t** filtros);
/// The system's dialog for opening one existing file, over `padre`, opening
/// in `directorio` with `nombre` proposed (either may be null), titled
/// `titulo`, offering the filters. Answers 1 with the chosen path in
/// `*fichero` (a new text the caller frees with widestr_nousar_destruye) and
/// the filter used in `*filtro_elegido` (may be null), or 0 with `*fichero`
/// null when the user cancelled.
uint32_t pnlFiW95_Lanzar_Dialogo_Estandar_de_Ficheros_Simple_Seleccion(Dialogo_t* padre, const WCHAR* directorio,
                                                                       const WCHAR* nombre, WCHAR** fichero,
                                                                       const WCHAR* titulo, FiltroFicheros_t* filtros,
                                                                       uint32_t reservado1, uint32_t reservado2,
                                                                       uint32_t reservado3, uint32_t* filtro_elegido);

/// Kinds of the one-filter file dialog.
namespace vk_dialogo_fichero {
inline constexpr uint32_t abrir = 0;
inline constexpr uint32_t abrir_existente = 1;
inline constexpr uint32_t guardar = 4;
} // namespace vk_dialogo_fichero

/// The system's file dialog with one filter (`descripcion_filtro` with its
/// patterns `patron_filtro`, "*.dxf;*.dwg"; a null pattern offers every
/// file), over `padre`, opening in `directorio` with `fichero` proposed
/// (either may be null or empty), titled `titulo`. Kinds abrir and
/// abrir_existente ask for an existing file, guardar for a name to save
/// under, which may exist (the caller asks about overwriting). The chosen
/// path is a new text the caller frees with widestr_nousar_destruye; null
/// when the user cancelled or the kind is unknown.
WCHAR* pnlFiW95_SeleccionaUnFicheroConUnFiltro(Dialogo_t* padre, const WCHAR* directorio, const WCHAR* fichero,
                                               const WCHAR* titulo, const WCHAR* descripcion_filtro,
                                               const WCHAR* patron_filtro, uint32_t reservado, uint32_t tipo);

// Dropped files.

/// A receiver of files dropped onto a component; it owns the block.
ReceptorFichero_t* rcpfich_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque);
/// The component accepts files dragged onto it, and runs the receiver (which
/// it owns) with each drop.
void comp_anadeReceptorFichero(Componente_t* comp, ReceptorFichero_t* receptor);
/// The files of a drop event, in the order they were dragged.
uint32_t evtfich_getNumFicheros(Evento_t* evento);
/// The path of file `indice`, lent for the event.
const WCHAR* evtfich_getFichero_u(Evento_t* evento, uint32_t indice);
