// The file panel's directory tree: the machine's drives, special folders,
// quick-access directories and network under one root, read lazily as items
// open, or a tree rooted at one folder.
#pragma once

#include "vormika/vormika.h"

#include "platform/qzardgen.h"
#include "platform/velkit/tree.h"

/// Called with the tree's datum and the path of the item the user (or
/// unfolding) selected; the path lives only for the call. Its result is
/// ignored.
using pnlfich_seleccionado_directorio_t = qzbool (*)(dato_generico_t dato, const WCHAR* ruta);
/// 1 keeps a sub-directory name in the tree.
using pnlfich_filtro_directorio_t = qzbool (*)(const WCHAR* nombre);

/// A new panel holding a directory tree of `ancho` by `alto` pixels: rooted
/// at `ruta_inicial` when given (its sub-directories listed at once), else
/// the machine's tree under "My PC". `seleccionado` (may be null) is called
/// with `dato` on every selection, and only when `dato` is given too; the tree
/// takes `dato` over (the caller keeps what it wraps). With
/// `conservar_vacios` 1 empty sub-directories are shown, else they are
/// deleted as they are met; `mostrar_datos` 1 shows the programs' data
/// directories; `mostrar_ocultos` 1 hidden ones; `filtro` (may be null) keeps
/// the names it answers 1 for. The tree goes to `*tree` when `tree` is not
/// null; `botones` (may be null, taken over) is shown above it. The panel
/// owns the tree and everything tied to it.
VORMIKA_API Panel_t* pnlFich_creaArbolDeDirectorios(const WCHAR* ruta_inicial,
                                                    pnlfich_seleccionado_directorio_t seleccionado,
                                                    dato_generico_t dato, uint16_t ancho, uint16_t alto,
                                                    qzbool conservar_vacios, qzbool mostrar_datos,
                                                    qzbool mostrar_ocultos, pnlfich_filtro_directorio_t filtro,
                                                    Tree_t** tree, Componente_t* botones);
/// Inserts under `padre` (null: at the top) a folder item whose text, and
/// path, is the whole of `ruta`, with its sub-directories listed at once
/// (hidden ones left out).
VORMIKA_API void pnlFich_creaDirectoriosConRaiz(Tree_t* tree, TreeItem_t* padre, const WCHAR* ruta);
/// Opens the tree along `ruta` and selects the deepest item reached, which
/// raises the selection; nothing is created. A path the tree cannot enter
/// selects its root, and a network path no quick-access entry matches selects
/// nothing.
VORMIKA_API void pnlFich_desplegarUnaRama_u(Tree_t* tree, const WCHAR* ruta);
/// CIERTO for items that stand for a directory (drives, folders, desktop,
/// documents, quick-access entries); FALSO for "My PC", the network and the
/// quick-access root.
VORMIKA_API qzbool pnlFich_esItemRuta(TreeItem_t* item);
/// The item's path, a new text the caller frees with widestr_nousar_destruye:
/// the lone backslash for items that stand for no directory, "" for the
/// quick-access root.
VORMIKA_API WCHAR* pnlFich_obtenerPathItem_u(Tree_t* tree, TreeItem_t* item);
/// The same as a new ANSI text, freed with qzarstr_destruye.
VORMIKA_API char* pnlFich_obtenerPathItem(Tree_t* tree, TreeItem_t* item);
