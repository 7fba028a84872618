// What the files of the point tables share.
#pragma once

#include "vormika/edarrp2d.h"

/// The edit panel's settings of one call, shared by its exports.
struct OpcionesTablaPuntos
{
    ArrPunto2D puntos = nullptr;
    const WCHAR* titulo = nullptr;
    Lista_t** lista = nullptr;
    const WCHAR* titulo_x = nullptr;
    double minimo_x = 0, maximo_x = 0, precision_x = 0;
    uint32_t unidad_x = 0;
    const WCHAR* titulo_y = nullptr;
    double minimo_y = 0, maximo_y = 0, precision_y = 0;
    uint32_t unidad_y = 0;
    uint32_t a = 0, b = 0;
    uint32_t minimo_puntos = 0;
};

namespace vk::edarrp2d {
/// The edit panel behind the three edit exports.
Panel_t* crea_panel_edicion(const OpcionesTablaPuntos& opciones);
} // namespace vk::edarrp2d
