// Push buttons.
#include "host/toolkit/componente_qt.h"

#include "host/toolkit/imagen_qt.h"

#include "platform/velkit/boton.h"
#include "platform/velkit/imagen.h"

#include <QIcon>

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

void boton_setIcono(Componente_t* comp, Imagen_t* imagen)
{
    auto* b = dynamic_cast<VkBoton*>(comp);
    if (b == nullptr || imagen == nullptr) {
        imagen_destruye(&imagen);
        return;
    }
    b->boton()->setIcon(QIcon(vk_imagen_pixmap(imagen, 16)));
    imagen_destruye(&imagen);
}
