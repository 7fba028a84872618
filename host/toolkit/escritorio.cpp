// The desktop's work area, or the one a test set.
#include "platform/velkit/escritorio.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Reports the usable desktop area and the dots per inch, taken from the primary screen unless an
// override is held in the statics here. An empty size or a zero resolution means that no override
// is set. Output pointers may be null and are then skipped.
QSize escritorio_prueba;
uint32_t resolucion_prueba = 0;
constexpr double resolucion_normal = 96.0;

} // namespace

void toolkit_get_coordenadas_escritorio(int32_t* x, int32_t* y, uint32_t* ancho, uint32_t* alto)
{
    QRect zona(0, 0, escritorio_prueba.width(), escritorio_prueba.height());
    if (escritorio_prueba.isEmpty()) {
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        // Without a screen the default QRect has position 0,0 and size 0 by 0, so the caller gets
        // zeros.
        zona = pantalla != nullptr ? pantalla->availableGeometry() : QRect();
    }
    if (x != nullptr)
        *x = zona.x();
    if (y != nullptr)
        *y = zona.y();
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(std::max(0, zona.width()));
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(std::max(0, zona.height()));
}

void toolkit_set_escritorio_prueba(uint32_t ancho, uint32_t alto)
{
    // A zero in either dimension drops the override. The cap of 1048576 keeps the cast to int in
    // range.
    escritorio_prueba = ancho == 0 || alto == 0 ? QSize()
                                                : QSize(static_cast<int>(std::min<uint32_t>(ancho, 1u << 20)),
                                                        static_cast<int>(std::min<uint32_t>(alto, 1u << 20)));
}

void toolkit_resolucion_de_pantalla(uint32_t* horizontal, uint32_t* vertical)
{
    uint32_t x = resolucion_prueba, y = resolucion_prueba;
    if (resolucion_prueba == 0) {
        const QScreen* pantalla = QGuiApplication::primaryScreen();
        const double dx = pantalla != nullptr ? pantalla->logicalDotsPerInchX() : resolucion_normal;
        const double dy = pantalla != nullptr ? pantalla->logicalDotsPerInchY() : resolucion_normal;
        // Rounds to the nearest whole number and never below 1, so 95.6 gives 96 and 0.2 gives 1.
        x = static_cast<uint32_t>(std::lround(std::max(1.0, dx)));
        y = static_cast<uint32_t>(std::lround(std::max(1.0, dy)));
    }
    if (horizontal != nullptr)
        *horizontal = x;
    if (vertical != nullptr)
        *vertical = y;
}

void toolkit_set_resolucion_prueba(uint32_t ppp)
{
    resolucion_prueba = std::min<uint32_t>(ppp, 1u << 16);
}
