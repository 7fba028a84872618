// What the image controls, the multi-image editor and the optional-image
// value share. Internal to the library.
#pragma once

#include "vormika/pnselimg.h"

#include "platform/rellamo.h"

/// One editing panel: the working copy it edits, the area that shows it and
/// the delete button, visible exactly while the copy holds a picture.
struct EdicionImagen
{
    imagnfic_t* copia_de_imagen_de_disco = nullptr;
    Componente_t* area = nullptr;
    Componente_t* borrar = nullptr;
};

/// The image control: the working copy of the caller's record, the area that
/// shows it, the control's panel, and its editing panel.
struct pnselimg_t
{
    imagnfic_t* copia_de_imagen_de_disco = nullptr;
    Componente_t* area = nullptr;
    Panel_t* panel = nullptr;
    EdicionImagen* edicion = nullptr;
};

/// The box of `ancho` by `alto` pixels inside (x, y, w, h) that a picture of
/// `iancho` by `ialto` fills keeping its proportions, centred.
struct CuadroImagen
{
    int32_t x, y, ancho, alto;
};
namespace vk::pnselimg {
CuadroImagen cuadro_ajustado(uint32_t iancho, uint32_t ialto, int32_t x, int32_t y, int32_t ancho, int32_t alto);
/// The working copy was replaced: shown again, and the delete button follows.
void refresca(EdicionImagen* edicion);
} // namespace vk::pnselimg

/// What a drop on the multi-image editor's extra cell hands to its callback.
struct ArrastreImagenes
{
    Evento_t* evento = nullptr;
    imagnfic_t* copia_de_imagen_de_disco = nullptr;
    Componente_t* area = nullptr;
};

/// How an image control is built.
struct OpcionesControlImagen
{
    pnselimg_t** control = nullptr;
    qzbool con_ver_ampliado = FALSO;
    /// The multi-image editor's extra cell: drops go to `callback` (which must
    /// then exist) with an ArrastreImagenes.
    qzbool celda_extra = FALSO;
    callback_t* callback_arrastradas_imagenes = nullptr;
};

namespace vk::pnselimg {
Panel_t* pnselimg_crea_panel_imagen_de_disco(imagnfic_t** imagen_de_disco, uint32_t ancho, uint32_t alto,
                                             const OpcionesControlImagen& opciones);
/// The area shows the working copy again, at once.
void muestra(imagnfic_t* copia, Componente_t* area);
/// The kind of image a path's extension names, or VK_NINGUNO.
uint32_t tipo_por_extension(const WCHAR* path);

/// The image control bound to `*imagen_de_disco` inside a panel with default
/// value: "return to default" shows a copy of `imagen_defecto` (may be null:
/// an empty record), and "save as program value" also copies the accepted
/// record into `*imagen_de_disco_programa`. Nothing is written before the
/// dialog is accepted. Where asked, `*control_imagen` receives the control.
Panel_t* pnselimg_panel_imagen_de_disco_con_valor_defecto(imagnfic_t** imagen_de_disco,
                                                          imagnfic_t** imagen_de_disco_programa,
                                                          const imagnfic_t* imagen_defecto, uint32_t ancho,
                                                          uint32_t alto, pnselimg_t** control_imagen);
} // namespace vk::pnselimg
