// Picture buttons in nine looks, built for the image selectors and the
// image-shaped option groups. Internal to the library.
#pragma once

#include "platform/vk_types.h"

/// The looks of a picture button.
namespace imagbot_aspecto {
inline constexpr int32_t simple = 0;
inline constexpr int32_t foto = 1;
inline constexpr int32_t foto_con_sombra = 2;
inline constexpr int32_t foto_gris = 3;
inline constexpr int32_t boton_xp = 4;
inline constexpr int32_t boton = 5;
inline constexpr int32_t boton_seleccionado_en_fondo_blanco = 6;
inline constexpr int32_t ribbon = 7;
inline constexpr int32_t seleccion_texto = 8;
inline constexpr int32_t ultimo = 8;
} // namespace imagbot_aspecto

/// Everything a picture button shows besides its picture. Texts are handed
/// to the toolkit during the call and stay the caller's; each may be null.
struct BotonImagen
{
    /// Under the picture (looks 0 to 6), on the ribbon button (7) or on the
    /// button itself (8).
    const WCHAR* texto = nullptr;
    const WCHAR* tooltip = nullptr;
    const WCHAR* ayuda = nullptr;
    qzbool pulsado = FALSO;
    int32_t aspecto = imagbot_aspecto::simple;
    /// Run on each press (taken over; may be null).
    ReceptorAccion_t* receptor = nullptr;
    qzbool activo = CIERTO;
    /// Look 8 only: the background colour of its own, 0xRRGGBB.
    qzbool con_color_propio = FALSO;
    uint32_t color_propio = VK_NINGUNO;
};

namespace vk::imagbot {
/// A pressable picture in one of the looks of imagbot_aspecto, shown pressed
/// or not as `opciones.pulsado` says: a press runs the receiver and changes
/// nothing shown, so callers build a new button when the state changes. The
/// picture is taken over (it may be null for looks 0, 4, 5, 6 and 8; a
/// button without one counts as small and not an icon). The result is the
/// button's outer panel, named `nombre` (copied); null, after an internal
/// error, for a look out of range.
Panel_t* imagbot_crea_boton_imagen(const char* nombre, Imagen_t* imagen, const BotonImagen& opciones);
} // namespace vk::imagbot
