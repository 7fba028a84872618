// What the modules of the file panel share: the quick-access list file, the
// directory tree's builder and its items.
#pragma once

#include "vormika/pnlfich.h"

#include "platform/serixa.h"

inline constexpr const char* vk_modulo_pnlfich = "pnlfich (VORMIKA.DLL)";

namespace vk::pnlfich {

// The quick-access list "quick_access_dir.txt" in the configuration
// directory. It has no copy in memory: each use reads it, each change writes it.
/// The file's path, a new text.
WCHAR* pnlfich_ruta_fichero_accesos_rapidos();
/// The entries, read and cleaned (trailing separator, invalid paths and
/// repeated entries dropped); a new array, empty when there is no file.
ArrCADENA_u pnlfich_lee_accesos_rapidos();
/// Writes the entries as they are, one per line; 1 when written.
qzbool pnlfich_graba_accesos_rapidos(ArrCADENA_u lista);

} // namespace vk::pnlfich

/// Item kinds of the directory tree.
namespace pnlfich_item {
inline constexpr uint32_t ninguno = 0;
inline constexpr uint32_t mi_pc = 1;
inline constexpr uint32_t unidad = 2;
inline constexpr uint32_t carpeta = 3; // PNLFICH_ITEM_CARPETA
inline constexpr uint32_t entorno_red = 4;
inline constexpr uint32_t red_toda = 5;
inline constexpr uint32_t red_dominio = 6;
inline constexpr uint32_t red_servidor = 7;
inline constexpr uint32_t red_unidad = 8;
inline constexpr uint32_t escritorio = 9;
inline constexpr uint32_t mis_documentos = 10;
inline constexpr uint32_t acceso_rapido = 11;
inline constexpr uint32_t entrada_acceso_rapido = 12;
} // namespace pnlfich_item

namespace vk::pnlfich {

/// The builder behind pnlFich_creaArbolDeDirectorios and the file panel,
/// which gives its program code (copied; may be null) to the data-directory
/// filter.
Panel_t* pnlfich_crea_panel_arbol(const WCHAR* ruta_inicial, pnlfich_seleccionado_directorio_t seleccionado,
                                  dato_generico_t dato, uint16_t ancho, uint16_t alto, qzbool conservar_vacios,
                                  qzbool mostrar_datos, const WCHAR* codigo_programa, qzbool mostrar_ocultos,
                                  pnlfich_filtro_directorio_t filtro, Tree_t** tree, Componente_t* botones);
uint32_t i_pnlFich_getTipoItem(TreeItem_t* item);
/// The item's path, a new text.
WCHAR* pnlfich_path_item(Tree_t* tree, TreeItem_t* item);
/// The first child of that kind, or null.
TreeItem_t* pnlfich_hijo_de_tipo(TreeItem_t* item, uint32_t tipo);
/// 1 for the names of the data and temporary directories of the programs,
/// which the tree hides; `codigo_programa` may be null.
qzbool pnlfich_es_directorio_de_datos(const WCHAR* nombre, const WCHAR* codigo_programa);
/// Puts the caller's `botones` on a band along the top of `panel` (laid out
/// by borders), in a panel named `nombre` whose rows keep no gap.
void pon_banda_botones(Panel_t* panel, const char* nombre, Componente_t* botones);

} // namespace vk::pnlfich
