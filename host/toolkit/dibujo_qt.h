// Painting through drawing receivers. Internal to host/toolkit.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include <cstdint>

struct Componente_t;

/// A colour 0xRRGGBB as Qt's.
inline QColor vk_qcolor(uint32_t rgb)
{
    return QColor::fromRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                           static_cast<int>(rgb & 0xFF));
}

/// What the receivers of one paint event draw with.
struct DatosGraficos_t
{
    QPainter* pintor = nullptr;
    /// What the receivers may paint, in the component's pixels.
    QRect limites;
    QColor tinta;
    QColor fondo;
    uint32_t estilo_texto = 0;
};

/// Runs the component's drawing receivers, in order of addition until one
/// stops the chain, with `pintor` open on its widget. Nothing when it has
/// none.
void vk_lanza_dibujo(Componente_t* comp, QPainter& pintor, const QRect& limites);
/// 1 when the component has drawing receivers.
bool vk_tiene_dibujo(const Componente_t* comp);
/// Components whose widget runs the receivers inside its own paint event
/// (drawing areas, after their border) set this property on the widget.
inline constexpr const char* vk_propiedad_dibujo_propio = "vk_dibujo_propio";
