// Pictures the caller draws itself on a drawing plane. Every image returned
// here is new and belongs to the caller (imagen_destruye).
#pragma once

#include "vormika/vormika.h"

#include "platform/qzarplan.h"
#include "platform/rellamo.h"
#include "platform/serixa.h"

// Drawn images. A drawing callback is launched with the drawing plane
// (qzarplan_t*) as its datum; the exports take the address of the caller's
// callback pointer, destroy the callback and clear the pointer before they
// return. The plane's corners fall on the image's corner pixels, each axis
// scaled on its own. The background is the given colour; without one, the dark theme's panel colour
// under the dark theme, else white made transparent.

/// An icon of `ancho` by `alto` pixels whose plane spans (0, 0) to
/// (ancho - 1, alto - 1), one unit a pixel.
VORMIKA_API Imagen_t* pnpanel_crea_icono_dibujo(callback_t** callback, uint32_t ancho, uint32_t alto);
/// An image of `ancho` by `alto` pixels showing what the callback draws: the
/// callback runs once to find the drawing's extent (widened a little when
/// `con_margen` is CIERTO) and once more to paint it. A callback that draws
/// nothing gets a plane spanning (0, 0) to (ancho, alto).
VORMIKA_API Imagen_t* pnpanel_crea_imagen_con_funcion_dibujo(callback_t** callback, uint32_t ancho, uint32_t alto,
                                                             qzbool con_margen, qzbool con_color_fondo,
                                                             uint32_t color_fondo);
/// The same with the extent given by a limits callback, launched with two
/// points (punto_t*) that it sets to the corners and answering CIERTO; when
/// it answers FALSO the plane spans (0, 0) to (ancho, alto). Both callbacks
/// are destroyed and their pointers cleared.
VORMIKA_API Imagen_t* pnpanel_crea_imagen_con_funcion_dibujo_y_limites(callback_t** callback,
                                                                       callback_t** callback_limites, uint32_t ancho,
                                                                       uint32_t alto, qzbool con_margen,
                                                                       qzbool con_color_fondo, uint32_t color_fondo);

using func_dibuja0_t = void (*)(qzarplan_t* plano);
using func_dibuja1_t = void (*)(void* dato, qzarplan_t* plano);

/// The same from a plain function: exactly one of `func_dibuja0` (called
/// with the plane) and `func_dibuja1` (called with `dato` and the plane) is
/// given. As an icon when `es_icono` is CIERTO.
VORMIKA_API Imagen_t* pnpanel_nousar_crea_imagen_con_funcion_dibujo(func_dibuja0_t func_dibuja0,
                                                                    func_dibuja1_t func_dibuja1, void* dato,
                                                                    qzbool es_icono, uint32_t ancho, uint32_t alto,
                                                                    qzbool con_margen, qzbool con_color_fondo,
                                                                    uint32_t color_fondo);
/// An icon showing a square of colour `color` (0xRRGGBB), centred and moved
/// by the offsets, with an outline `ancho_contorno` pixels wide in a darker
/// shade (none for 0). A square larger than the icon is reported.
VORMIKA_API Imagen_t* pnpanel_crea_icono_color_rgb_ex(uint32_t ancho_icono, uint32_t alto_icono, uint32_t color,
                                                      uint32_t ancho_cuadrado, uint32_t alto_cuadrado,
                                                      int32_t desplazamiento_x, int32_t desplazamiento_y,
                                                      uint8_t ancho_contorno);
/// The same, centred.
VORMIKA_API Imagen_t* pnpanel_crea_icono_color_rgb(uint32_t ancho_icono, uint32_t alto_icono, uint32_t color,
                                                   uint32_t ancho_cuadrado, uint32_t alto_cuadrado,
                                                   uint8_t ancho_contorno);

/// Draws a document on a plane, its layer values given twice.
using func_docuplan_generaDocumento = void (*)(void* documento, qzarplan_t* plano, uint8_t capa, uint8_t capa_texto);

/// The image of a generated document, 4500 pixels a unit of its extent
/// (each side at least 1 pixel and at most 8192), its white made transparent.
/// The document stays the caller's; one that draws nothing is reported.
VORMIKA_API Imagen_t* pnpanel_nousar_crea_imagen_documento_para_referen(void* documento, qzbool con_margen,
                                                                        func_docuplan_generaDocumento genera);

/// Gives the rich-text lines of a document for the screen (the first
/// argument is reserved and null); the caller frees them with
/// arr_DestruyeCADENA.
using func_docurtf_genera_rtf_para_pantalla = ArrCADENA (*)(void* reservado, void* documento, qzbool para_impresora);
/// Destroys the document and clears the pointer.
using func_docurtf_destruye_documento = void (*)(void** documento);

/// A panel "fondo_tooltip" showing the document's rich text ("rtf") on the
/// look of a tooltip, with a spacer below it. The text is `ancho` / 5 - 3
/// units wide (5 fewer on a screen wider than 1.31 times its height or denser
/// than 100 dots per inch), scaled by 96 over the resolution and by the work
/// area's width over 1280, at least 1 pixel. The document is destroyed with
/// `destruye` (null: left alone) once its lines exist. A null `documento` or
/// `genera` is an internal error and gives null.
VORMIKA_API Panel_t* pnpanel_nousar_panel_documento_fondo_tooltip(void** documento, double ancho,
                                                                  func_docurtf_genera_rtf_para_pantalla genera,
                                                                  func_docurtf_destruye_documento destruye);
