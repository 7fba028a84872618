// Check boxes.
#include "host/toolkit/componente_qt.h"

#include "platform/velkit/check.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace {

// The whole box takes the click, label and empty room beside it included, as
// a check box does on the platform the library was made for; Qt's own takes
// only the indicator and the text.
class VkCheckBox : public QCheckBox
{
public:
    explicit VkCheckBox(const QString& texto) : QCheckBox(texto) {}

protected:
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
};

class VkCheck : public Componente_t
{
public:
    VkCheck(const char* nombre_check, const QString& texto, qzbool* dato)
        : Componente_t(nombre_check, new VkCheckBox(texto)), dato_(dato)
    {
        check()->setChecked(dato != nullptr && *dato == CIERTO);
        // The user's change: 17 or 18, then the action, which sees the new
        // state, then the data change.
        QObject::connect(check(), &QCheckBox::clicked, check(), [this](bool marcado_ahora) {
            // One dispatch: a handler that destroys the check must not free it
            // before the events after its own are raised.
            const VkDespacho despacho;
            vk_lanza(this, TipoReceptor::comp, marcado_ahora ? vk_evento::marcado : vk_evento::desmarcado);
            vk_lanza(this, TipoReceptor::accion);
            vk_notifica_cambio(this);
        });
    }
    QCheckBox* check() const { return static_cast<QCheckBox*>(widget.data()); }
    bool es_edicion() const override { return true; }
    void escribe() override
    {
        if (dato_ != nullptr)
            *dato_ = check()->isChecked() ? CIERTO : FALSO;
    }
    void set_texto(const QString& texto) override { check()->setText(texto); }
    QString texto() const override { return check()->text(); }
    void set_marcado(bool marcado_nuevo) override
    {
        const QSignalBlocker bloqueo(check());
        check()->setChecked(marcado_nuevo);
    }
    bool marcado() const override { return check()->isChecked(); }
    void pulsa() override { check()->click(); }

private:
    qzbool* dato_;
};

} // namespace

Componente_t* nousar_check_crea_u(const char* nombre, const WCHAR* texto, qzbool* dato)
{
    return new VkCheck(nombre, texto != nullptr ? QString::fromUtf16(texto) : QString(), dato);
}

Componente_t* check_creaSinDato_u(const char* nombre, const WCHAR* texto)
{
    return new VkCheck(nombre, texto != nullptr ? QString::fromUtf16(texto) : QString(), nullptr);
}
