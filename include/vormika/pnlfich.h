// The file panel's directory tree: the machine's drives, special folders,
// quick-access directories and network under one root, read lazily as items
// open, or a tree rooted at one folder.
#pragma once

#include "vormika/vormika.h"

#include "platform/fundal.h"
#include "platform/qzardgen.h"
#include "platform/rellamo.h"
#include "platform/serixa.h"
#include "platform/velkit/tree.h"

/// Called with the tree's datum and the path of the item the user (or
/// unfolding) selected; the path lives only for the call. Its result is
/// ignored.
using pnlfich_seleccionado_directorio_t = qzbool (*)(dato_generico_t dato, const WCHAR* ruta);
/// 1 keeps a sub-directory name in the tree.
using pnlfich_filtro_directorio_t = qzbool (*)(const WCHAR* nombre);

/// A new panel holding a directory tree of `ancho` by `alto` pixels: rooted
/// at `ruta_inicial` when given (its sub-directories listed at once), else
/// the machine's tree under "My PC", which stands open. `seleccionado` (may
/// be null) is called with `dato` on every selection, and only when `dato`
/// is given too; the tree takes `dato` over (the caller keeps what it
/// wraps). With `conservar_vacios` 1 empty sub-directories are shown, else
/// they are deleted as they are met; `mostrar_datos` 1 shows the programs'
/// data directories; `mostrar_ocultos` 1 hidden ones; `filtro` (may be null)
/// keeps the names it answers 1 for. The tree goes to `*tree` when `tree` is
/// not null; `botones` (may be null, taken over) is shown above it. The
/// panel owns the tree and everything tied to it.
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

// The file list and the file panel: the files of a directory filtered by
// extension, each described by the caller who reads its project data, with
// the directory tree beside it and an optional path row above the tree.

struct pnlfich_control_archivos_t;
/// The project data of one file while its description is read; it lives only
/// for the call of the description function, which must not keep it.
struct pnlfich_datos_obra_t;

/// Reads the description of a project file from `flujo`, the file's data past
/// its header, and may call the pnlfich_set_*_datos_obra setters on
/// `datos_obra`. Answers a new text (widestr allocator) the list takes over,
/// or null to leave the file out. A read past the data or of the wrong kind
/// throws out of the function; the list catches it, lists the file with an
/// empty description and marks it not selectable.
using pnlfich_obtener_descripcion_t = WCHAR* (*)(void* dato, qzarsave_flujo_t flujo, pnlfich_datos_obra_t* datos_obra);
/// Stores the description the user typed for `fichero` (the full path); the
/// texts live for the call.
using pnlfich_guardar_descripcion_t = void (*)(Dialogo_t* dialogo, const WCHAR* fichero, const WCHAR* descripcion);
/// The text of the extra column for the file at `path`, a new text the list
/// frees.
using pnlfich_informacion_extra_t = WCHAR* (*)(const WCHAR* path);

/// A new panel: the directory tree of `directorio` (null: the machine's
/// roots) beside (`disposicion_lista` 0) or above (2) the list of its files
/// that match `filtros` (patterns "*.ext", copied; null for every file).
/// After each listing the file `fichero_a_seleccionar` (full path, copied;
/// may be null) is selected when listed. The name column is titled
/// `titulo_columna_nombre` (required) and shows the extension when
/// `con_extension` is 1. `obtener` (may be null: nothing is read) describes
/// each file with `dato`; `guardar` (may be null) makes the description
/// editable and stores what the user types. The flags, version and date
/// columns show when wanted and when there is something to show; the date is
/// long (dd/mm/yyyy) with `fecha_larga` 1, which needs the date column.
/// `informacion_extra` (may be null) fills a column titled `titulo_extra`.
/// The three callback objects (may be null) are taken over: the first two run
/// when the selected row changes (and before each listing, the first), the
/// third on a double click. `con_ruta` 1 puts above the tree an edit with the
/// current path, a button with the recent directories and a button that adds
/// the typed directory to the quick-access list. `con_auxiliar` 1 puts an
/// empty panel under the list, given out through `auxiliar` for the caller to
/// fill. The button panels (may be null) go above the tree and above the
/// list. The file list's record goes to `*control` and the tree to `*tree`
/// when asked; both live as long as the panel.
VORMIKA_API Panel_t* pnlFich_panel_arbol_directorios_y_lista_archivos(
    const WCHAR* directorio, const WCHAR* fichero_a_seleccionar, ArrCADENA_u filtros, qzbool conservar_vacios,
    qzbool mostrar_datos, const WCHAR* codigo_programa, qzbool con_ruta, const WCHAR* titulo_columna_nombre,
    qzbool con_extension, void* dato, pnlfich_obtener_descripcion_t obtener, pnlfich_guardar_descripcion_t guardar,
    qzbool con_banderas, qzbool con_version, qzbool con_fecha, qzbool fecha_larga, const WCHAR* titulo_extra,
    pnlfich_informacion_extra_t informacion_extra, callback_t* seleccion1, callback_t* seleccion2,
    callback_t* doble_click, uint16_t ancho_arbol, uint16_t alto_arbol, uint16_t ancho_lista, uint16_t alto_lista,
    uint32_t disposicion_lista, qzbool con_auxiliar, Componente_t* botones_arbol, Componente_t* botones_lista,
    pnlfich_control_archivos_t** control, Tree_t** tree, Panel_t** auxiliar);

// The list of a file panel. A null record is an internal error. While the
// tree's quick-access root is selected the list's place shows the quick-access
// screen, and these answer as for an empty list.

/// Lists `directorio` again (null: an empty list).
VORMIKA_API void pnlFich_actualiza_lista_archivos_u(pnlfich_control_archivos_t* control, const WCHAR* directorio);
/// Removes the row from the list; the file stays on disk.
VORMIKA_API void pnlFich_borra_indice_archivo_lista(pnlfich_control_archivos_t* control, uint32_t fila);
/// The selected row's description, directory (ended by its separator) or
/// file name with extension, lent while the row lives; null with nothing
/// selected.
VORMIKA_API const WCHAR* pnlFich_get_descripcion_fichero_seleccionado(pnlfich_control_archivos_t* control);
VORMIKA_API const WCHAR* pnlFich_get_directorio_fichero_seleccionado(pnlfich_control_archivos_t* control);
VORMIKA_API const WCHAR* pnlFich_get_nombre_base_fichero_seleccionado(pnlfich_control_archivos_t* control);
/// The directory of the last listing, lent; null before the first one.
VORMIKA_API const WCHAR* pnlFich_get_directorio_seleccionado(pnlfich_control_archivos_t* control);
/// The dialog that holds the list.
VORMIKA_API Dialogo_t* pnlFich_get_dlg_padre(pnlfich_control_archivos_t* control);
/// The selected row, VK_NINGUNO when none.
VORMIKA_API uint32_t pnlFich_get_indice_seleccionado_lista(pnlfich_control_archivos_t* control);
/// The selected rows, ascending; a new array the caller destroys with
/// arr_DestruyeULong.
VORMIKA_API ArrULong pnlFich_get_indices_seleccionados_lista(pnlfich_control_archivos_t* control);
VORMIKA_API uint32_t pnlFich_num_archivos_lista(pnlfich_control_archivos_t* control);
/// Gives the keyboard focus to the list.
VORMIKA_API void pnlFich_pon_foco_a_lista(pnlfich_control_archivos_t* control);
/// Selects the row, as the user would, without raising the selection.
VORMIKA_API void pnlFich_set_indice_seleccionado_lista(pnlfich_control_archivos_t* control, uint32_t fila);
/// A row's description, directory or file name, lent while the row lives. A
/// row the list does not hold is an internal error (null).
VORMIKA_API const WCHAR* pnlfich_get_descripcion_indice_archivo_lista(pnlfich_control_archivos_t* control,
                                                                      uint32_t fila);
VORMIKA_API const WCHAR* pnlfich_get_directorio_indice_archivo_lista(pnlfich_control_archivos_t* control,
                                                                     uint32_t fila);
VORMIKA_API const WCHAR* pnlfich_get_nombre_base_indice_archivo_lista(pnlfich_control_archivos_t* control,
                                                                      uint32_t fila);
/// Whether the row's file may be chosen. For one that may not, `*motivo`
/// (when `motivo` is not null) receives a new copy of the reason, or null.
VORMIKA_API qzbool pnlfich_get_es_obra_seleccionable_indice_archivo_lista(pnlfich_control_archivos_t* control,
                                                                          uint32_t fila, WCHAR** motivo);

/// Without a panel: the selectable project files of `directorio` that match
/// `filtros` (may be null), in the list's order, restricted to the base names
/// (no directory or extension, letter case ignored) of `nombres` when given.
/// `*nombres_ficheros` receives their file names and `*descripciones` their
/// descriptions, two new arrays the caller destroys.
VORMIKA_API void pnlfich_dame_nombres_ficheros_obras_contenidos_en_un_directorio(
    const WCHAR* directorio, ArrCADENA_u filtros, ArrCADENA_u nombres, void* dato,
    pnlfich_obtener_descripcion_t obtener, ArrCADENA_u* nombres_ficheros, ArrCADENA_u* descripciones);
/// The description of one file read as the list reads it: a new text, ""
/// when there is no description function or the file cannot be read, null
/// when the file is no project file or the function leaves it out.
VORMIKA_API WCHAR* pnlfich_obtenerDescripcionFichero(const WCHAR* path, void* dato,
                                                     pnlfich_obtener_descripcion_t obtener);

// What a description function may do with the project data of its file.
/// The file's full path, lent.
VORMIKA_API const WCHAR* pnlfich_get_nombre_obra_datos_obra(pnlfich_datos_obra_t* datos_obra);
/// The version shown for the file in place of its header's (copied); once.
VORMIKA_API void pnlfich_set_version_parche_datos_obra(pnlfich_datos_obra_t* datos_obra, const char* version_y_parche);
/// The file's country (vk_pais), whose flag the list shows; once.
VORMIKA_API void pnlfich_set_pais_datos_obra(pnlfich_datos_obra_t* datos_obra, uint32_t pais);
/// Marks the file as one the user may not choose, with the reason `*motivo`
/// (may hold null), which is taken over: `*motivo` is cleared. Once.
VORMIKA_API void pnlfich_set_es_obra_no_seleccionable(pnlfich_datos_obra_t* datos_obra, WCHAR** motivo);
