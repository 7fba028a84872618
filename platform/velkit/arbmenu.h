// Menu trees. A node is a menu or an entry; nodes are counted references,
// since one may sit in several menus. A new node is floating: the first menu
// it is added to takes it over, each further one adds a reference, and
// arbmenu_destruye drops the caller's own (the top menu's, say).
#pragma once

#include "../vk_types.h"

struct ArbolMenu_t;

ArbolMenu_t* arbmenu_creaMenu_u(const char* nombre, const WCHAR* texto);
ArbolMenu_t* arbmenu_creaMenu(const char* nombre, const char* texto);
/// An entry: `receptor` (taken over, may be null) runs when it is picked; the
/// icon is taken over; a toggle (`conmutable` 1) flips its pressed state
/// before its receivers run.
ArbolMenu_t* arbmenu_creaOpcionConVisibilidad_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor,
                                                uint32_t reservado1, uint32_t reservado2, Imagen_t* icono,
                                                const WCHAR* tooltip, qzbool conmutable, uint32_t reservado3,
                                                uint32_t reservado4);
/// Creates an entry as arbmenu_creaOpcionConVisibilidad_u does (no icon, no
/// tooltip, no toggle) and appends it to `menu`, which takes it over; the
/// entry is returned, lent.
ArbolMenu_t* arbmenu_anadeOpcionConVisibilidad_u(ArbolMenu_t* menu, const char* nombre, const WCHAR* texto,
                                                 ReceptorAccion_t* receptor, uint32_t reservado1, uint32_t reservado2,
                                                 uint32_t reservado3);
/// Appends a separator line to `menu`.
void arbmenu_anadeSeparador(ArbolMenu_t* menu);
/// 1 for a separator.
qzbool arbmenu_esSeparador(ArbolMenu_t* nodo);
/// Appends `nodo` to `menu` (see above for who owns it).
void arbmenu_anade(ArbolMenu_t* menu, ArbolMenu_t* nodo);
/// Drops one reference and clears the pointer; the last frees the node and
/// its references to its entries.
void arbmenu_destruye(ArbolMenu_t** nodo);
void arbmenu_anadeReceptorAccion(ArbolMenu_t* nodo, ReceptorAccion_t* receptor);

uint32_t arbmenu_numOpciones(ArbolMenu_t* menu);
ArbolMenu_t* arbmenu_getOpcion(ArbolMenu_t* menu, uint32_t indice);
const char* arbmenu_getNombre(ArbolMenu_t* nodo);

void arbmenu_setActivo(ArbolMenu_t* nodo, qzbool activo);
qzbool arbmenu_estaActivo(ArbolMenu_t* nodo);
void arbmenu_setPulsado(ArbolMenu_t* nodo, qzbool pulsado);
qzbool arbmenu_estaPulsado(ArbolMenu_t* nodo);
void arbmenu_setToolTip_u(ArbolMenu_t* nodo, const WCHAR* tooltip);
void arbmenu_setAyuda_u(ArbolMenu_t* nodo, const WCHAR* ayuda);
/// The node takes the image over.
void arbmenu_setIcono(ArbolMenu_t* nodo, Imagen_t* icono);
/// Toolbars that follow `menu` show its entries in the ribbon look: flat
/// buttons at least `lado` pixels square, each with its text beside its
/// icon. 0 gives the plain look back.
void arbmenu_set_aspecto_boton_ribbon(ArbolMenu_t* menu, uint32_t lado);
