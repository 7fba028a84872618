// Trees of items that open lazily: an item shows its children once opened,
// and the tree's opening receivers run before it opens, so that they may
// read its children then.
//
// Opening receivers run synchronously, also for an item already open and
// before the dialog shows. Selecting from code raises the item-selection
// receivers of the tree's component; gaining the focus and removing the
// selected item do not. Selecting from code opens no closed parent, so no
// opening receiver runs and the item selected stays; one inside a closed
// item stays out of sight. A child by index is O(1). Items borrow their icons.
#pragma once

#include "../qzardgen.h"
#include "../vk_types.h"

struct Tree_t;
struct TreeItem_t;

/// Destroys a datum of a tree or an item: receives the address of its wrapper.
using vk_func_destruye_dato_arbol_t = void (*)(dato_generico_t* dato);

/// A new tree of `ancho` by `alto` pixels; its handle goes to `*tree` (which
/// may be null) and its component is returned.
Componente_t* tree_crea(const char* nombre, uint16_t ancho, uint16_t alto, Tree_t** tree);
Componente_t* tree_getComponente(Tree_t* tree);
/// The tree whose component this is, or null.
Tree_t* tree_getTree(Componente_t* comp);

/// A new item, last child of `padre`; a null parent puts it at the top.
TreeItem_t* tree_insertaItemW(Tree_t* tree, TreeItem_t* padre, const WCHAR* texto);
TreeItem_t* tree_insertaItem(Tree_t* tree, TreeItem_t* padre, const char* texto);
/// The first item put at the top, or null while the tree is empty.
TreeItem_t* tree_getItemRaiz(Tree_t* tree);
/// The items at the top, in order.
uint32_t tree_getNumItemsRaiz(Tree_t* tree);
TreeItem_t* tree_getItemRaizIndice(Tree_t* tree, uint32_t indice);
uint32_t tree_getNumHijos(TreeItem_t* item);
TreeItem_t* tree_getHijo(TreeItem_t* item, uint32_t indice);
/// Null for an item at the top.
TreeItem_t* tree_getPadreItem(TreeItem_t* item);
/// The item's text, lent.
const WCHAR* tree_getTextoItem_u(TreeItem_t* item);
/// Removes and destroys every child of the item, with their data.
void tree_quitaHijos(Tree_t* tree, TreeItem_t* item);

/// A datum tied to the tree (or an item), destroyed with `destruye` when the
/// tree (or the item) dies; items die before the tree's own datum.
void tree_setDatosArbol(Tree_t* tree, dato_generico_t dato, vk_func_destruye_dato_arbol_t destruye);
dato_generico_t tree_getDatosArbol(Tree_t* tree);
void tree_setDatosItemUsuario(TreeItem_t* item, dato_generico_t dato, vk_func_destruye_dato_arbol_t destruye);
dato_generico_t tree_getDatosItemUsuario(TreeItem_t* item);

/// The icons shown while the item is open and closed; borrowed.
void tree_setIconoItemAbierto(TreeItem_t* item, Imagen_t* icono);
void tree_setIconoItemCerrado(TreeItem_t* item, Imagen_t* icono);

/// Adds a receiver (taken over) run before any item opens.
void tree_anadeReceptorApertura(Tree_t* tree, ReceptorItemSel_t* receptor);
/// Runs the opening receivers for the item, then opens it.
void tree_setExpandeItem(Tree_t* tree, TreeItem_t* item);
qzbool tree_estaExpandidoItem(TreeItem_t* item);
/// While the opening receivers run, the item being opened; null otherwise.
TreeItem_t* tree_getItemExpandido(Tree_t* tree);

/// Selects the item (null: none) and raises the item-selection receivers;
/// its closed parents stay closed.
void tree_setItemSeleccionado(Tree_t* tree, TreeItem_t* item);
TreeItem_t* tree_getItemSeleccionado(Tree_t* tree);
