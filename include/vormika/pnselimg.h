// Pictures chosen from disk: the file choice, panels that show a picture
// scaled to fit, the image control bound to a caller's image-file record,
// and the editor of several pictures.
#pragma once

#include "vormika/vormika.h"

#include "platform/fundal2.h"
#include "platform/serixa.h"

/// An image control: lives with its panel, which owns it; the caller only
/// holds the pointer while the panel lives.
struct pnselimg_t;

// Choosing a file.

/// Lets the user choose an image file in the system's file dialog over
/// `padre` (may be null), opening in the folder of the previous choice. On a
/// valid picture answers CIERTO with its record in `*imagen_de_disco` (the
/// caller's, to destroy). Otherwise answers FALSO and `*imagen_de_disco`
/// holds nothing to free; a damaged or unreadable file and one that is no
/// image file are each reported to the user. The remembered folder moves to
/// the chosen file's folder even when the file is refused.
VORMIKA_API qzbool pnselimg_se_selecciona_imagen_de_disco(Dialogo_t* padre, imagnfic_t** imagen_de_disco);
/// The path (a new text the caller frees) of an image file chosen in the
/// dialog, opening at `fichero_actual` (its folder and name; may be null or
/// empty), or null when cancelled. The remembered folder is neither used nor
/// changed.
VORMIKA_API WCHAR* pnselimg_selecciona_nombre_fichero_imagen_disco(Dialogo_t* padre, const WCHAR* fichero_actual);

// Showing a picture, scaled to fit `ancho` by `alto` pixels keeping its
// proportions (small pictures are enlarged).

/// A panel "predefinida" showing a copy of `imagen` (which stays the caller's).
VORMIKA_API Panel_t* pnselimg_panel_imagen(Imagen_t* imagen, uint32_t ancho, uint32_t alto);
/// A panel "imagen" showing the record's picture.
VORMIKA_API Panel_t* pnselimg_panel_visualizacion_imagen_de_disco(const imagnfic_t* registro, uint32_t ancho,
                                                                  uint32_t alto);

// The image control: a panel "Imagen" bound to `*imagen_de_disco` (the
// address of the caller's record pointer, not null; a null record starts
// empty). It shows the picture in an area of `ancho` by `alto` pixels with
// buttons to choose another file and to delete it, takes image files dropped
// on it, and writes a new record into `*imagen_de_disco` when the dialog is
// accepted. Where asked, `*control_imagen` receives the control.

VORMIKA_API Panel_t* pnselimg_panel_imagen_de_disco(imagnfic_t** imagen_de_disco, uint32_t ancho, uint32_t alto,
                                                    pnselimg_t** control_imagen);
/// The same with a button (and a double click on the picture) that opens the
/// picture enlarged.
VORMIKA_API Panel_t* pnselimg_imagen_disco_con_ver_ampliado(imagnfic_t** imagen_de_disco, uint32_t ancho,
                                                            uint32_t alto);
VORMIKA_API Panel_t* pnselimg_imagen_disco_ctrl_con_ver_ampliado(imagnfic_t** imagen_de_disco, uint32_t ancho,
                                                                 uint32_t alto, pnselimg_t** control_imagen);

/// CIERTO when the control holds a picture (neither empty nor deleted).
VORMIKA_API qzbool pnselimg_hay_imagen_de_disco(pnselimg_t* control_imagen);
/// The size of the picture the control holds.
VORMIKA_API void pnselimg_dimensiones_imagen_de_disco(pnselimg_t* control_imagen, uint32_t* ancho, uint32_t* alto);
/// Lets the user choose a file for the control, as its select button does.
VORMIKA_API void pnselimg_lanza_seleccion_imagen_de_disco(pnselimg_t* control_imagen);
/// The control shows `*imagen` instead (destroyed; the pointer is cleared).
VORMIKA_API void pnselimg_cambia_imagen(pnselimg_t* control_imagen, Imagen_t** imagen);

// The editor of several pictures.

/// A grid of `columnas` columns of image controls of `ancho` by `alto`
/// pixels over the pictures of `array` (a pointer array of Imagen_t, the
/// caller's). The user replaces and deletes pictures; with
/// `anadir_arrastrando` CIERTO an empty cell also takes image files dropped on
/// it, while the array holds fewer than `num_maximo_imagenes` pictures (it
/// must hold fewer when the editor is made). When the dialog is accepted the
/// array receives the pictures in their order, deleted ones removed; the
/// pictures it no longer holds are destroyed. Cancel leaves it as it was.
VORMIKA_API Panel_t* pnselimg_panel_edicion_imagenes(ArrPuntero array, uint32_t columnas, uint32_t ancho, uint32_t alto,
                                                     qzbool anadir_arrastrando, uint32_t num_maximo_imagenes);
