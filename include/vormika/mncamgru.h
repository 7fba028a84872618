// The group navigation menu: for a form that edits one of several numbered
// groups of the caller's data, options to move to the first, previous, next
// or last group, to pick a group by its title, or to open the caller's own
// group chooser. The caller is asked before every change of group.
//
// The caller owns the record and destroys it with mncamgru_destruye after
// every panel, menu and receiver built from it.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

struct mncamgru_t;
struct ArbolMenu_t;

/// Asked before the current group becomes `indice`; 1 accepts the change.
/// `dialogo` is the dialog of the option pressed (null from code that gives
/// none).
using mncamgru_func_se_cambia_de_grupo_t = qzbool (*)(void* dato, uint32_t indice, Dialogo_t* dialogo);
/// The caller's group chooser: it may change both `*indice_grupo_actual` and
/// `*num_grupos`, and answers 1 when it changed the group.
using mncamgru_func_se_selecciona_otro_grupo_t = qzbool (*)(void* dato, void* dato_seleccion,
                                                            uint32_t* indice_grupo_actual, uint32_t* num_grupos,
                                                            Dialogo_t* dialogo);

// Creation. A null text takes its default ("First", "Previous", "Selection",
// "Next", "Last" in the current language); `ayuda_seleccion`, when given, is
// the selection option's help instead of its text. Without a
// `func_se_selecciona_otro_grupo` there is no selection option. Texts are
// copied. The record starts with no group.
/// First, previous, selection, next and last, pointing left and right. With
/// `menu` (may be null) the options are appended to the caller's menu and the
/// record keeps no menu of its own; without it they go into the record's own
/// menu titled `titulo_menu`. With `opciones` (a pointer array tagged
/// "struct ArbolMenu_t *", may be null) they are also appended to it, in the
/// same order; the array holds them without owning them.
VORMIKA_API mncamgru_t* mncamgru_nousar_crea_izquierda_derecha(
    const WCHAR* titulo_menu, const WCHAR* ayuda_seleccion, const WCHAR* texto_principio, const WCHAR* texto_anterior,
    const WCHAR* texto_seleccion, const WCHAR* texto_siguiente, const WCHAR* texto_final,
    mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo,
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo, void* dato, void* dato_seleccion,
    ArbolMenu_t* menu, ArrPuntero opciones);
/// The same without first and last.
VORMIKA_API mncamgru_t* mncamgru_nousar_crea_izquierda_derecha_sin_botones_primero_y_ultimo(
    const WCHAR* titulo_menu, const WCHAR* ayuda_seleccion, const WCHAR* texto_anterior, const WCHAR* texto_seleccion,
    const WCHAR* texto_siguiente, mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo,
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo, void* dato, void* dato_seleccion,
    ArbolMenu_t* menu, ArrPuntero opciones);
/// Next, selection and previous pointing up and down, in the record's own
/// menu in that order. With one group or none the selection is disabled too.
VORMIKA_API mncamgru_t* mncamgru_nousar_crea_subir_bajar(
    const WCHAR* titulo_menu, const WCHAR* ayuda_seleccion, const WCHAR* texto_siguiente, const WCHAR* texto_seleccion,
    const WCHAR* texto_anterior, mncamgru_func_se_cambia_de_grupo_t func_se_cambia_de_grupo,
    mncamgru_func_se_selecciona_otro_grupo_t func_se_selecciona_otro_grupo, void* dato, void* dato_seleccion);
/// Destroys the record with its own menu (unless handed over with
/// mncamgru_menu) and its titles, and clears the pointer.
VORMIKA_API void mncamgru_destruye(mncamgru_t** datos_cambio_grupo);

// Groups and state. Every change enables and disables the options again.
/// `num_grupos` groups, the current one `indice`.
VORMIKA_API void mncamgru_define_grupos(mncamgru_t* datos_cambio_grupo, uint32_t num_grupos, uint32_t indice);
/// One group per title (the array is copied); a drop-down of
/// mncamgru_panel shows the new titles.
VORMIKA_API void mncamgru_define_grupos_con_textos(mncamgru_t* datos_cambio_grupo, ArrCADENA_u titulos,
                                                   uint32_t indice);
/// The smallest width of the title drop-down mncamgru_panel builds later
/// (100 pixels otherwise). Titles must be set; once only; above 0.
VORMIKA_API void mncamgru_set_ancho_minimo_titulos_grupos(mncamgru_t* datos_cambio_grupo, uint16_t num_pixels);
/// Asks the caller's change function and, when it agrees, makes `indice`
/// the current group.
VORMIKA_API void mncamgru_cambia_a_grupo(mncamgru_t* datos_cambio_grupo, uint32_t indice, Dialogo_t* dialogo);
VORMIKA_API uint32_t mncamgru_indice_grupo_actual(mncamgru_t* datos_cambio_grupo);
/// The options are enabled and disabled again whenever `componente` is
/// activated.
VORMIKA_API void mncamgru_anyade_receptor_activado(mncamgru_t* datos_cambio_grupo, Componente_t* componente);

// Presentation.
/// Hands the record's own menu over to the caller, who destroys it with
/// arbmenu_destruye; the record must own it.
VORMIKA_API ArbolMenu_t* mncamgru_menu(mncamgru_t* datos_cambio_grupo);
/// A toolbar panel "panel_botones_mov_formulario": first, previous and
/// selection, then a drop-down of the group titles when titles are set, then
/// next and last. The record must own its menu; at most one such panel per
/// record shows the titles.
VORMIKA_API Panel_t* mncamgru_panel(mncamgru_t* datos_cambio_grupo);
/// A panel "copiar_a_grupo_con_explicacion": `panel`, a vertical line,
/// `boton` and an explanation asking to pick the group to copy to and press
/// the button called `texto_boton`. It takes `panel` and `boton` over.
VORMIKA_API Panel_t* mncamgru_panel_copiar_con_explicacion(Panel_t* panel, Componente_t* boton,
                                                           const WCHAR* texto_boton);
/// New images of the up, selection and down icons, the caller's.
VORMIKA_API Imagen_t* mncamgru_icono_subir();
VORMIKA_API Imagen_t* mncamgru_icono_seleccion();
VORMIKA_API Imagen_t* mncamgru_icono_bajar();
