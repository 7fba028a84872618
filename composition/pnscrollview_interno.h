// The records of a scroll view and the operations its files share.
#pragma once

#include "vormika/pnscrollview.h"

#include "platform/velkit/scrollp.h"

struct pnscrollview_t;

/// Orientation of a bar.
namespace pnscrollview_orientacion {
inline constexpr uint16_t vertical = 0;
inline constexpr uint16_t horizontal = 1;
} // namespace pnscrollview_orientacion

/// One bar: its component, and the thumb as last computed.
struct pnscrollbar_t
{
    uint16_t orientacion = 0;
    pnscrollview_modo_barra_t modo = 0;
    pnscrollview_t* pnscrollview = nullptr;
    Componente_t* barra = nullptr;
    ScrollP_t* scrollp = nullptr; // native bars only
    Componente_t* boton_begin = nullptr;
    Componente_t* boton_end = nullptr;
    qzbool requerido = FALSO;
    uint32_t posicion = 0; // thumb, in pixels along the track
    uint32_t longitud = 0;
    qzbool en_tope_inicio = CIERTO;
    qzbool en_tope_fin = CIERTO;
    double pixeles_por_pixel_pista = 0.0; // content pixels per track pixel
};

/// The view, tied to its frame.
struct pnscrollview_t
{
    pnscrollview_tipo_scrollbar_t tipo = 0;
    Panel_t* marco = nullptr;
    Panel_t* contenedor = nullptr;
    Panel_t* panel_asociado = nullptr;
    pnscrollbar_t* pnscrollbar_horz = nullptr;
    pnscrollbar_t* pnscrollbar_vert = nullptr;
    qzbool arrastrando = FALSO;
    qzbool capturado = FALSO;
    Componente_t* comp_capturado = nullptr;
    int32_t inicio_x = 0, inicio_y = 0;       // screen position where the drag (re)started
    int32_t contenido_x = 0, contenido_y = 0; // remembered content position (0 or less)
    int32_t aplicado_x = 0, aplicado_y = 0;   // last position handed to the toolkit
    qzbool actualizando = FALSO;

    pnscrollview_t() = default;
    pnscrollview_t(const pnscrollview_t&) = delete;
    pnscrollview_t& operator=(const pnscrollview_t&) = delete;
    /// Ends a drag in progress and frees both bars.
    ~pnscrollview_t();
};

/// How far a move got on each axis.
struct LimitesMovimiento
{
    bool x = false;
    bool y = false;
};

namespace vk::pnscrollview {
/// Thumb geometry of one bar from the present sizes and position; redraws a
/// drawn bar, or sets the range of a native one.
void calcula_barra(pnscrollbar_t* barra);
/// Enables the arrow buttons by the thumb's stops.
void activa_botones(pnscrollview_t* sv);
/// Moves the content by (dx, dy) from the remembered position.
LimitesMovimiento mueve_relativo(pnscrollview_t* sv, int32_t dx, int32_t dy);
/// Moves the content to (x, y).
LimitesMovimiento mueve_absoluto(pnscrollview_t* sv, int32_t x, int32_t y);
/// Steps pixel by pixel along one axis, `cantidad` pixels in its sign's
/// direction.
void avanza(pnscrollview_t* sv, uint16_t orientacion, int32_t cantidad);
/// Reads the content's present position into the record.
void lee_posicion(pnscrollview_t* sv);

/// Installs the mouse receivers of the container and of a bar, the drawing
/// receiver of a drawn bar and the action of a native bar.
void receptores_contenedor(pnscrollview_t* sv);
void receptores_barra(pnscrollbar_t* barra);
/// Ends a drag: releases the capture.
void termina_arrastre(pnscrollview_t* sv);
} // namespace vk::pnscrollview
