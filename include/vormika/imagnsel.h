// Optional-image values: how an application element is illustrated (with no
// image, with the application's predefined image or with an image file the
// user chose), with copy, comparison, storage and an edit panel.
#pragma once

#include "vormika/vormika.h"

#include "platform/fundal.h"
#include "platform/fundal2.h"

/// Kinds of optional image; the kind is also the index of the edit panel's
/// radios.
namespace imagnsel_tipo {
inline constexpr uint32_t ninguna = 0;
inline constexpr uint32_t predefinida = 1;
inline constexpr uint32_t usuario = 2;
} // namespace imagnsel_tipo

/// An optional-image value. It owns its image-file record, which a user
/// image always has and the other kinds may keep (stored and copied with
/// them, never shown).
struct imagnsel_t
{
    uint32_t tipo;
    imagnfic_t* imagnfic;
};
static_assert(sizeof(imagnsel_t) == 16);

/// A new predefined value without record; the caller destroys it.
VORMIKA_API imagnsel_t* imagnsel_crea_por_defecto();
/// A new user-image value whose record is made from `imagen` (which stays
/// the caller's).
VORMIKA_API imagnsel_t* imagnsel_crea_por_defecto_con_imagen(Imagen_t* imagen);
/// A new value of the same kind with a copy of the record, if any.
VORMIKA_API imagnsel_t* imagnsel_copia(const imagnsel_t* imagnsel);
/// Destroys the value with its record and clears the pointer.
VORMIKA_API void imagnsel_destruye(imagnsel_t** imagnsel);
/// CIERTO when both are of the same kind and, for user images, their
/// records are equal.
VORMIKA_API qzbool imagnsel_iguales(const imagnsel_t* a, const imagnsel_t* b);
/// CIERTO for the kinds that show a picture (predefined and user image).
VORMIKA_API qzbool imagnsel_se_muestra_imagen(const imagnsel_t* imagnsel);
/// A new picture the caller owns: a copy of `imagen_predefinida` for the
/// predefined kind, a copy of the record's picture for a user image. A value
/// of no image has none to give (an internal error).
VORMIKA_API Imagen_t* imagnsel_imagen_a_mostrar(const imagnsel_t* imagnsel, Imagen_t* imagen_predefinida);
/// Writes the value into the caller's save stream.
VORMIKA_API void imagnsel_graba(const imagnsel_t* imagnsel, qzarsave_flujo_t flujo);
/// A new value read from the caller's save stream. A truncated or corrupt
/// stream throws the stream's error, for the caller's trapped region.
VORMIKA_API imagnsel_t* imagnsel_lee(qzarsave_flujo_t flujo);

/// The edit panel of `*imagnsel`: radios of the three kinds beside what the
/// chosen kind shows, nothing, `imagen_predefinida` (which stays the
/// caller's) or an image from disk, each in `ancho` by `alto` pixels, with
/// `panel_opciones` (the caller's; may be null; the panel owns it) under the
/// radios, hidden while no image is chosen. Choosing a user image without a
/// picture asks for a file at once and steps back when none is chosen. The
/// radios and the image offer a return to the kind and the record of
/// `*imagnsel_defecto` and saving as the program value in
/// `*imagnsel_programa`. On accept the kind is written and, with a user image
/// chosen, its record; a record held under another kind is left as it was.
VORMIKA_API Panel_t* imagnsel_panel_edicion_con_valor_defecto(imagnsel_t* imagnsel, imagnsel_t* imagnsel_programa,
                                                              const imagnsel_t* imagnsel_defecto,
                                                              Imagen_t* imagen_predefinida, Panel_t* panel_opciones,
                                                              uint32_t ancho, uint32_t alto);
