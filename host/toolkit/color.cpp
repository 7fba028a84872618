// The colour panel, a palette with red, green and blue fields bound to the
// caller's colour, and the system's colour dialog.
#include "host/driver_hooks.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/dibujo_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/color.h"
#include "platform/velkit/panel.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Lets the user pick an RGB colour, either in a panel with a palette and three channel fields or
// in a modal dialog. In the panel, a palette click or a field edit changes a private working
// colour and raises a change notice; the caller's variable is written only by escribe. The dialog
// function writes the caller's variable directly, and only when a colour was accepted. Colours are
// packed as 0xRRGGBB throughout.
constexpr const char* modulo = "velkit colores";

// While set, this answers in place of the system's dialog.
vk_respuesta_color_t respuesta_prueba = nullptr;

// The palette: a row of greys, then the pure and the dark hues.
constexpr std::array<uint32_t, 24> paleta = {
    0x000000, 0x404040, 0x808080, 0xA0A0A0, 0xC0C0C0, 0xE0E0E0, 0xF0F0F0, 0xFFFFFF,
    0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0x8000FF, 0xFF00FF,
    0x800000, 0x804000, 0x808000, 0x008000, 0x008080, 0x000080, 0x400080, 0x800080,
};
constexpr int columnas_paleta = 8;
constexpr int lado_muestra = 18;
constexpr int ancho_vista = 48;
constexpr int max_canal = 255;

QString estilo_muestra(uint32_t rgb)
{
    return QStringLiteral("background-color: %1; border: 1px solid palette(mid);").arg(vk_qcolor(rgb).name());
}

class VkSelectorColor : public Componente_t
{
public:
    // dato must not be null, as it is read here already, and must outlive the component, which
    // writes through it in escribe.
    explicit VkSelectorColor(uint32_t* dato) : Componente_t("colores", new QWidget), dato_(dato), color_(*dato)
    {
        QWidget* propio = vk_widget_si_tiene(this);
        auto* capa = new QHBoxLayout(propio);
        capa->setContentsMargins(0, 0, 0, 0);
        auto* rejilla = new QGridLayout;
        rejilla->setSpacing(2);
        for (size_t i = 0; i < paleta.size(); ++i) {
            auto* b = new QToolButton(propio);
            b->setObjectName(QStringLiteral("color_%1").arg(i));
            b->setFixedSize(lado_muestra, lado_muestra);
            b->setStyleSheet(estilo_muestra(paleta[i]));
            b->setToolTip(vk_qcolor(paleta[i]).name().toUpper());
            // Copied for the lambda, which runs long after the loop has ended.
            const uint32_t c = paleta[i];
            QObject::connect(b, &QToolButton::clicked, propio, [this, c] { pon(c); });
            // Filled row by row: entry 10 lands in row 1, column 2.
            rejilla->addWidget(b, static_cast<int>(i) / columnas_paleta, static_cast<int>(i) % columnas_paleta);
        }
        capa->addLayout(rejilla);
        auto* campos = new QGridLayout;
        // This order fixes the index in canales_ that lee_campos and muestra rely on: 0 red, 1
        // green, 2 blue.
        const char* nombres[] = {"rojo", "verde", "azul"};
        const char* rotulos[] = {"R", "G", "B"};
        for (int i = 0; i < 3; ++i) {
            auto* caja = new QSpinBox(propio);
            caja->setObjectName(QString::fromLatin1(nombres[i]));
            caja->setRange(0, max_canal);
            QObject::connect(caja, &QSpinBox::valueChanged, propio, [this] { lee_campos(); });
            canales_[static_cast<size_t>(i)] = caja;
            campos->addWidget(new QLabel(QString::fromLatin1(rotulos[i]), propio), i, 0);
            campos->addWidget(caja, i, 1);
        }
        vista_ = new QLabel(propio);
        vista_->setObjectName(QStringLiteral("muestra"));
        vista_->setFixedWidth(ancho_vista);
        campos->addWidget(vista_, 0, 2, 3, 1);
        capa->addLayout(campos);
        // Last, since it needs the three fields and the preview to exist.
        muestra();
    }
    bool es_edicion() const override { return true; }
    void escribe() override { *dato_ = color_; }

private:
    // A palette click changes all three channels but raises a single notice, as muestra keeps the
    // fields silent.
    void pon(uint32_t c)
    {
        color_ = c;
        muestra();
        vk_notifica_cambio(this);
    }
    void lee_campos()
    {
        // Fields of 18, 52 and 86 give 0x123456; the range set on each field keeps a channel
        // within its 8 bits.
        color_ = (static_cast<uint32_t>(canales_[0]->value()) << 16) |
                 (static_cast<uint32_t>(canales_[1]->value()) << 8) | static_cast<uint32_t>(canales_[2]->value());
        vista_->setStyleSheet(estilo_muestra(color_));
        vk_notifica_cambio(this);
    }
    void muestra()
    {
        const uint32_t partes[] = {(color_ >> 16) & 0xFF, (color_ >> 8) & 0xFF, color_ & 0xFF};
        for (size_t i = 0; i < canales_.size(); ++i) {
            // Unblocked, each setValue would run lee_campos, which would mix new channels with old
            // ones in color_ and raise a notice per field.
            const QSignalBlocker quieto(canales_[i]);
            canales_[i]->setValue(static_cast<int>(partes[i]));
        }
        vista_->setStyleSheet(estilo_muestra(color_));
    }

    uint32_t* dato_;
    uint32_t color_;
    std::array<QSpinBox*, 3> canales_{};
    QLabel* vista_ = nullptr;
};

} // namespace

// The panel keeps the pointer, so the variable must live as long as the panel does.
Panel_t* pnlrgb_seleccionaColorRGB(uint32_t* color_rgb)
{
    if (color_rgb == nullptr) {
        error_interno("(color_rgb) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    Panel_t* panel = panel_creaConDisposicion("pnlrgb", dispcaja_creaCajaVertical());
    panel_anade(panel, new VkSelectorColor(color_rgb));
    return panel;
}

qzbool pnlrgb_lanzaPanelSeleccionaColorRGB_Win(Dialogo_t* padre, uint32_t* color_rgb)
{
    if (color_rgb == nullptr) {
        error_interno("(color_rgb) != NULL", modulo, __LINE__, 0);
        return FALSO;
    }
    if (respuesta_prueba != nullptr) {
        // Starts as the current colour, so an answer that accepts without choosing leaves it as it
        // was.
        uint32_t elegido = *color_rgb;
        if (!respuesta_prueba(*color_rgb, &elegido))
            return FALSO;
        *color_rgb = elegido & 0xFFFFFF;
        return CIERTO;
    }
    const QColor c = QColorDialog::getColor(vk_qcolor(*color_rgb), padre != nullptr ? vk_host_ventana(padre) : nullptr);
    // A cancelled dialog returns an invalid colour; the caller's value then stays untouched.
    if (!c.isValid())
        return FALSO;
    *color_rgb = (static_cast<uint32_t>(c.red()) << 16) | (static_cast<uint32_t>(c.green()) << 8) |
                 static_cast<uint32_t>(c.blue());
    return CIERTO;
}

// Stays in force until replaced; a null pointer brings the system's dialog back.
void vk_host_set_respuesta_dialogo_color(vk_respuesta_color_t respuesta)
{
    respuesta_prueba = respuesta;
}
