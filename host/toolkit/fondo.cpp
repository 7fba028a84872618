// Drawn lines in panels of their own.
#include "host/toolkit/componente_qt.h"

#include "platform/fundal.h"
#include "platform/qzassert.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

#include <algorithm>

Panel_t* pnfondo_panel_linea_horizontal(uint32_t estilo, uint16_t margen)
{
    Panel_t* p = panel_crea("pnfondo_linea_horizontal");
    panel_anade(p, sttext_lineaHorizontal(estilo));
    panel_alinearPegado(p, vk_alinea::expandido_horizontal);
    panel_alinearPegado(p, vk_alinea::centro_vertical);
    panel_setMargenVertical(p, margen, margen);
    return p;
}

Panel_t* pnfondo_panel_linea_vertical(uint32_t estilo, uint16_t margen)
{
    Panel_t* p = panel_crea("pnfondo_linea_vertical");
    panel_anade(p, sttext_lineaVertical(estilo));
    panel_alinearPegado(p, vk_alinea::expandido_vertical);
    panel_alinearPegado(p, vk_alinea::centro_horizontal);
    panel_setMargen(p, margen, margen);
    return p;
}

void pnfondo_set_apariencia_cilindro(Componente_t* comp, uint32_t rgb, double aclarado_arriba, double centro, uint16_t,
                                     uint16_t, uint16_t, double, double oscurecido_abajo, uint16_t, uint16_t, uint16_t,
                                     uint32_t borde)
{
    if (comp == nullptr || comp->widget == nullptr) {
        error_interno("(comp) != NULL", "velkit fondo", __LINE__, 0);
        return;
    }
    if (borde != vk_borde_cilindro::saliente && borde != vk_borde_cilindro::hundido) {
        error_interno_default_error(0, 0, "velkit fondo", __LINE__, 0);
        borde = vk_borde_cilindro::saliente;
    }
    const auto qc = [](uint32_t c) { return QColor(static_cast<QRgb>(c & 0xFFFFFFu)); };
    QColor arriba = qc(idcolor_color_rgba_modificado(rgb, aclarado_arriba));
    QColor abajo = qc(idcolor_color_rgba_modificado(rgb, -oscurecido_abajo));
    if (borde == vk_borde_cilindro::hundido)
        std::swap(arriba, abajo);
    QLinearGradient gradiente(0, 0, 0, 1);
    gradiente.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradiente.setColorAt(0, arriba);
    gradiente.setColorAt(std::clamp(centro, 0.01, 0.99), qc(rgb));
    gradiente.setColorAt(1, abajo);
    QPalette p = comp->widget->palette();
    p.setBrush(QPalette::Window, QBrush(gradiente));
    comp->widget->setPalette(p);
    comp->widget->setAutoFillBackground(true);
}
