// Image selectors: one picture picked out of a set, inline or through a
// button that opens the set in a dialog.
#pragma once

#include "vormika/vormika.h"

#include "platform/serixa.h"

/// One entry of an image selector. The entry owns its text (shown as the
/// tooltip of its button; may be null) and its picture. The position of an
/// entry in its array is its value.
struct imagsel_t
{
    WCHAR* texto;
    Imagen_t* imagen;
};
static_assert(sizeof(imagsel_t) == 16);

/// An array of imagsel_t entries, type tag "ArrEstructura(imagsel_t) *".
using ArrEstructura_imagsel_t = ArrPuntero;

/// Appends an entry holding a copy of `texto` (may be null) and `imagen`,
/// which the entry takes over.
VORMIKA_API void imagsel_append_imagen_u(ArrEstructura_imagsel_t array, const WCHAR* texto, Imagen_t* imagen);

/// Selector modes.
namespace imagsel_modo {
inline constexpr uint32_t en_linea = 0;        // a grid of picture buttons, the chosen one pressed
inline constexpr uint32_t boton_y_dialogo = 1; // one button showing the choice, opening the grid in a dialog
} // namespace imagsel_modo

/// A selector over the entries of `*datos_imagenes` (at least one) in a grid
/// of `columnas` columns (at least 1). The panel takes the array over, with
/// its entries: it is destroyed with the panel, and the caller's pointer is
/// left as it was and must not be used to destroy it. `*eleccion` is the
/// position of the chosen picture (VK_NINGUNO for none in mode 0; in mode 1
/// it must be a position of the array) and is written only when the dialog
/// holding the selector is accepted. With `margen_extra` CIERTO every button
/// sits in a thin frame of its own; with `cerrar_al_pulsar` CIERTO a press in
/// the inline grid ends the enclosing OK/Cancel dialog as accepted.
VORMIKA_API Panel_t* imagsel_panel(ArrEstructura_imagsel_t* datos_imagenes, uint32_t modo, uint32_t columnas,
                                   qzbool margen_extra, qzbool cerrar_al_pulsar, uint32_t* eleccion);

/// What the fixed grids ask of the caller: the ANSI text of a value (stays
/// the caller's; the entry keeps a wide copy) and a new picture of it, which
/// the entry takes over.
using imagsel_func_texto_valor_t = const char* (*)(uint32_t valor);
using imagsel_func_imagen_valor_t = Imagen_t* (*)(uint32_t valor);

// Fixed grids of rows x columns pictures in the grey photo look, built from
// the caller's functions (the text function may be null: no tooltips). The
// i-th value must be i. `*eleccion` is written on accept, as imagsel_panel.
VORMIKA_API Panel_t* imagsel_nousar_crea_1x2(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                             imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1);
VORMIKA_API Panel_t* imagsel_nousar_crea_1x3(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                             imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1,
                                             uint32_t v2);
VORMIKA_API Panel_t* imagsel_nousar_crea_2x3(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                             imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1,
                                             uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5);
VORMIKA_API Panel_t* imagsel_nousar_crea_3x3(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                             imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1,
                                             uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6,
                                             uint32_t v7, uint32_t v8);
VORMIKA_API Panel_t* imagsel_nousar_crea_3x4(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                             imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1,
                                             uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6,
                                             uint32_t v7, uint32_t v8, uint32_t v9, uint32_t v10, uint32_t v11);
VORMIKA_API Panel_t* imagsel_nousar_crea_16_4x4(uint32_t* eleccion, uint32_t modo,
                                                imagsel_func_texto_valor_t func_texto,
                                                imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1,
                                                uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6,
                                                uint32_t v7, uint32_t v8, uint32_t v9, uint32_t v10, uint32_t v11,
                                                uint32_t v12, uint32_t v13, uint32_t v14, uint32_t v15);
VORMIKA_API Panel_t* imagsel_nousar_crea_4x5(uint32_t* eleccion, uint32_t modo, imagsel_func_texto_valor_t func_texto,
                                             imagsel_func_imagen_valor_t func_imagen, uint32_t v0, uint32_t v1,
                                             uint32_t v2, uint32_t v3, uint32_t v4, uint32_t v5, uint32_t v6,
                                             uint32_t v7, uint32_t v8, uint32_t v9, uint32_t v10, uint32_t v11,
                                             uint32_t v12, uint32_t v13, uint32_t v14, uint32_t v15, uint32_t v16,
                                             uint32_t v17, uint32_t v18, uint32_t v19);
