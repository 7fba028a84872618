// What a paint handler draws with. Internal to host/toolkit.
#pragma once

#include <QColor>
#include <QFont>

class QPainter;

struct DatosGraficos_t
{
    QPainter* pintor = nullptr;
    QFont fuente;
    QColor tinta{Qt::black};
    QColor fondo{Qt::white};
};
