// Push buttons.
#include "host/toolkit/componente_qt.h"

#include "host/toolkit/imagen_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/imagen.h"

#include <QPushButton>

namespace {

class VkBoton : public Componente_t
{
public:
    VkBoton(const char* nombre_boton, const QString& texto) : Componente_t(nombre_boton, new QPushButton(texto))
    {
        boton()->setAutoDefault(false);
        QObject::connect(boton(), &QPushButton::clicked, boton(), [this] { vk_lanza(this, TipoReceptor::accion); });
    }
    QPushButton* boton() const { return static_cast<QPushButton*>(widget.data()); }
    void set_texto(const QString& texto) override { boton()->setText(texto); }
    QString texto() const override { return boton()->text(); }
    void pulsa() override { boton()->click(); }
};

// Looks of boton_creaEx_u.
constexpr uint32_t estilo_compacto = 2;

/// Edge in pixels of the image an icon button shows.
constexpr int lado_icono = 32;

// A button handle is the address of the button's component.
VkBoton* de_handle(Boton_t* boton)
{
    return reinterpret_cast<VkBoton*>(boton);
}

} // namespace

Componente_t* boton_crea_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor)
{
    auto* b = new VkBoton(nombre, texto != nullptr ? QString::fromUtf16(texto) : QString());
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

Componente_t* boton_crea(const char* nombre, const char* texto, ReceptorAccion_t* receptor)
{
    auto* b = new VkBoton(nombre, QString::fromUtf8(texto != nullptr ? texto : ""));
    if (receptor != nullptr)
        comp_anadeReceptorAccion(b, receptor);
    return b;
}

Componente_t* boton_creaEx_u(const char* nombre, const WCHAR* texto, ReceptorAccion_t* receptor, uint32_t estilo)
{
    auto* b = static_cast<VkBoton*>(boton_crea_u(nombre, texto, receptor));
    if (estilo == estilo_compacto)
        b->boton()->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 4px; }"));
    return b;
}

Componente_t* boton_creaIcono(const char* nombre, Imagen_t* imagen, ReceptorAccion_t* receptor)
{
    auto* b = static_cast<VkBoton*>(boton_crea_u(nombre, nullptr, receptor));
    const QPixmap p = vk_imagen_pixmap(imagen, lado_icono);
    b->boton()->setIcon(QIcon(p));
    if (!p.isNull())
        b->boton()->setIconSize(p.size());
    imagen_destruye(&imagen);
    return b;
}

Boton_t* boton_getBoton(Componente_t* comp)
{
    auto* b = dynamic_cast<VkBoton*>(comp);
    return b != nullptr ? reinterpret_cast<Boton_t*>(b) : nullptr;
}

void boton_justificaBoton(Boton_t* boton, uint32_t justificacion)
{
    if (boton == nullptr) {
        error_interno("(boton) != NULL", "velkit botones", __LINE__, 0);
        return;
    }
    static constexpr const char* alineaciones[] = {"left", "center", "right"};
    const char* alineacion = justificacion < 3 ? alineaciones[justificacion] : "center";
    de_handle(boton)->boton()->setStyleSheet(
        QStringLiteral("QPushButton { text-align: %1; padding: 2px 6px; }").arg(QString::fromLatin1(alineacion)));
}
