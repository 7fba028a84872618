// Sliders over a QSlider: the track counts whole steps from the first
// position, so that any step and origin map onto Qt's integer range.
#include "host/toolkit/componente_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/trackbar.h"

#include <QSlider>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr const char* modulo = "velkit trackbar";

/// Qt's range is of ints; a longer track is cut there.
constexpr double max_pasos = std::numeric_limits<int>::max();

} // namespace

struct TrackBar_t : Componente_t
{
    TrackBar_t(const char* nombre_trackbar, double* dato_caller, double primera, double ultima, double paso)
        : Componente_t(nombre_trackbar, new QSlider(Qt::Horizontal)), posicion(dato_caller), inicial(primera),
          final_(ultima), incremento(paso)
    {
        const double pasos = std::floor((final_ - inicial) / incremento + 1e-9);
        slider()->setRange(0, static_cast<int>(std::clamp(pasos, 0.0, max_pasos)));
        slider()->setSingleStep(1);
        slider()->setPageStep(1);
        slider()->setTickPosition(QSlider::TicksBelow);
        slider()->setTickInterval(1);
        slider()->setFocusPolicy(Qt::StrongFocus);
        double valor = inicial;
        if (posicion != nullptr)
            std::memcpy(&valor, posicion, sizeof valor);
        double paso_de_valor = std::round((valor - inicial) / incremento);
        if (std::isnan(paso_de_valor)) // a position that is no number starts the track
            paso_de_valor = 0;
        slider()->setValue(static_cast<int>(std::clamp(paso_de_valor, 0.0, static_cast<double>(slider()->maximum()))));
        // The track does not ask for room of its own: growing with the dialog
        // would make its row, and every group around it, grow tall. A panel
        // that wants it wider aligns it so.
        QObject::connect(slider(), &QSlider::valueChanged, slider(), [this](int) {
            const VkDespacho despacho;
            vk_notifica_cambio(this);
        });
    }
    QSlider* slider() const { return static_cast<QSlider*>(vk_widget_si_tiene(this)); }
    double valor() const { return inicial + slider()->value() * incremento; }
    bool es_edicion() const override { return true; }
    void escribe() override
    {
        if (posicion == nullptr)
            return;
        const double v = valor();
        std::memcpy(posicion, &v, sizeof v);
    }

    double* posicion;
    double inicial, final_, incremento;
};

Componente_t* trackbar_creaHorizontal(const char* nombre, double* posicion, double inicial, double final,
                                      double incremento)
{
    if (!(incremento > 0) || !(final >= inicial) || !std::isfinite(final - inicial)) {
        error_interno("incremento > 0 && final >= inicial", modulo, __LINE__, 0);
        return nullptr;
    }
    return new TrackBar_t(nombre, posicion, inicial, final, incremento);
}

TrackBar_t* trackbar_getTrackBar(Componente_t* comp)
{
    return dynamic_cast<TrackBar_t*>(comp);
}

double trackbar_getValor(TrackBar_t* trackbar)
{
    if (trackbar == nullptr) {
        error_interno("(trackbar) != NULL", modulo, __LINE__, 0);
        return 0;
    }
    return trackbar->valor();
}

void trackbar_getRango(TrackBar_t* trackbar, double* inicial, double* final)
{
    if (trackbar == nullptr) {
        error_interno("(trackbar) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (inicial != nullptr)
        *inicial = trackbar->inicial;
    if (final != nullptr)
        *final = trackbar->final_;
}
