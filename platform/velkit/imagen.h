// Images: built-in icons, the system's icons and image files.
#pragma once

#include "../vk_types.h"

/// Loads a built-in icon through its builder. The image belongs to the
/// caller, or to the component it is handed to. On the dark theme an icon
/// drawn only in dark greys (a glyph) comes with its lightness turned over.
Imagen_t* imagen_nousar_carga_recurso(vk_func_icono_t builder, uint32_t reservado, const char* modulo,
                                      const char* nombre);
/// The same, choosing the icon's image nearest to `tamanyo` pixels.
Imagen_t* imagen_nousar_carga_recurso_con_tamanyo(vk_func_icono_t builder, uint32_t tamanyo, uint32_t reservado,
                                                  const char* modulo, const char* nombre);
/// The kinds of the system's icons.
namespace vk_icono_sistema {
inline constexpr uint32_t informacion = 0;
inline constexpr uint32_t advertencia = 1;
inline constexpr uint32_t error = 2;
inline constexpr uint32_t pregunta = 3;
} // namespace vk_icono_sistema

/// The system's icon of a kind (`vk_icono_sistema`).
Imagen_t* imagen_creaPredefinida(uint32_t tipo, uint32_t ancho, uint32_t alto);
/// A copy the caller owns; null for a null image.
Imagen_t* imagen_copia(Imagen_t* imagen);
/// The same, named for callers whose image is optional.
Imagen_t* imagen_copia_opcional(Imagen_t* imagen);
void imagen_destruye(Imagen_t** imagen);
/// The same, for an image that may be missing (a null `*imagen`).
void imagen_destruye_opcional(Imagen_t** imagen);
void imagen_getDimension(Imagen_t* imagen, uint32_t* ancho, uint32_t* alto);
/// The colour (0xRRGGBB) of one pixel, for tests and colour keys.
uint32_t imagen_getPixel(Imagen_t* imagen, uint32_t x, uint32_t y);
/// With `transparente` 1, every pixel of colour `rgb` (0xRRGGBB) becomes
/// transparent, in all the images of an icon; 0 leaves the image as it is.
void imagen_setTransparente(Imagen_t* imagen, qzbool transparente, uint32_t rgb);
/// The image's background colour (0xRRGGBB): the colour of its top left pixel.
uint32_t imagen_dame_color_fondo_rgb(Imagen_t* imagen);
/// A new image of `ancho` by `alto` pixels showing the image scaled (an icon
/// gives its image nearest to that size); the caller owns it. Null for a null
/// image.
Imagen_t* imagen_copiaConTamanyo(Imagen_t* imagen, uint32_t ancho, uint32_t alto);

/// Kinds of image, as imagen_get_tipo answers them and image files are read.
namespace vk_tipo_imagen {
inline constexpr uint32_t ico = 0;
inline constexpr uint32_t bmp = 1;
inline constexpr uint32_t cur = 2;
inline constexpr uint32_t jpeg = 3;
inline constexpr uint32_t wmf = 4;
inline constexpr uint32_t emf = 5;
inline constexpr uint32_t pcx = 6;
inline constexpr uint32_t png = 7;
inline constexpr uint32_t num_tipos = 8;
} // namespace vk_tipo_imagen
/// The endings of image files and the kind each is read as (endings are
/// compared ignoring case). The one table of both the reader and the
/// selectors that name files.
struct vk_extension_imagen_t
{
    const WCHAR* final;
    uint32_t tipo;
};
inline constexpr vk_extension_imagen_t vk_extensiones_imagen[] = {
    {u".ico", vk_tipo_imagen::ico},  {u".bmp", vk_tipo_imagen::bmp},   {u".cur", vk_tipo_imagen::cur},
    {u".jpg", vk_tipo_imagen::jpeg}, {u".jpeg", vk_tipo_imagen::jpeg}, {u".wmf", vk_tipo_imagen::wmf},
    {u".emf", vk_tipo_imagen::emf},  {u".pcx", vk_tipo_imagen::pcx},   {u".png", vk_tipo_imagen::png},
};
/// The kind the image came from: built-in icons are icons, pictures read from
/// a file the kind of the file, pictures made in memory bitmaps.
uint32_t imagen_get_tipo(Imagen_t* imagen);
/// A new bitmap (owned by the caller) of the image's pixels laid on the
/// colour `fondo` (0xRRGGBB), so that it has no transparent pixel left;
/// `resolucion` is its dots per inch (96 for the screen).
Imagen_t* imagen_convierte_a_bitmap(Imagen_t* imagen, uint32_t reservado, uint32_t fondo, uint32_t resolucion);
/// 1 when the image holds pixels (neither null nor of a zero size).
qzbool imagen_esValida(Imagen_t* imagen);
/// 1 when the file at `path` has the extension of an image kind and really
/// decodes as a picture; `*tipo` (which may be null) then holds its kind.
/// Metafiles are answered as unreadable.
qzbool imagen_es_fichero_de_imagen_valido_u(const WCHAR* path, uint32_t* tipo);
