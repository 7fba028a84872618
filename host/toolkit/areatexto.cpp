// Multi-line text areas, bound to the caller's text or read-only.
#include "host/toolkit/componente_qt.h"

#include "platform/qzarstr.h"
#include "platform/velkit/edit.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

constexpr const char* modulo = "velkit areas de texto";

class VkArea : public QPlainTextEdit
{
public:
    VkArea(uint32_t filas, uint32_t columnas)
        : filas_(static_cast<int>(std::clamp<uint32_t>(filas, 1, 500))),
          columnas_(static_cast<int>(std::clamp<uint32_t>(columnas, 1, 1000)))
    {
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        const int marco = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
        return {columnas_ * fm.averageCharWidth() + marco + verticalScrollBar()->sizeHint().width(),
                filas_ * fm.lineSpacing() + marco};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int filas_;
    int columnas_;
};

void pon_barras(QPlainTextEdit* area, uint32_t barras)
{
    const bool horizontal = barras == vk_barras::horizontal || barras == vk_barras::ambas;
    const bool vertical = barras == vk_barras::vertical || barras == vk_barras::ambas;
    area->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

class VkAreaTexto : public Componente_t
{
public:
    VkAreaTexto(const char* nombre_area, WCHAR** dato, uint32_t filas, uint32_t columnas, bool solo_lectura,
                const WCHAR* texto)
        : Componente_t(nombre_area, new VkArea(filas, columnas)), dato_(dato)
    {
        area()->setReadOnly(solo_lectura);
        area()->setPlainText(texto != nullptr ? QString::fromUtf16(texto) : QString());
        area()->document()->setModified(false);
        if (!solo_lectura)
            QObject::connect(area(), &QPlainTextEdit::textChanged, area(), [this] { vk_notifica_cambio(this); });
    }
    QPlainTextEdit* area() const { return static_cast<QPlainTextEdit*>(widget.data()); }
    bool es_edicion() const override { return !area()->isReadOnly(); }
    void set_texto(const QString& t) override
    {
        area()->setPlainText(t);
        area()->document()->setModified(true);
    }
    QString texto() const override { return area()->toPlainText(); }
    void escribe() override
    {
        // An untouched text stays the caller's own, line ends and all.
        if (dato_ == nullptr || !area()->document()->isModified())
            return;
        const std::u16string nuevo = area()->toPlainText().toStdU16String();
        widestr_nousar_destruye(dato_, modulo, __LINE__);
        *dato_ = widestr_nousar_copia(nuevo.c_str(), modulo, __LINE__);
        area()->document()->setModified(false);
    }

private:
    WCHAR** dato_;
};

} // namespace

Componente_t* nousar_edittext_creaAreaTextoConDato_u(const char* nombre, WCHAR** dato, uint32_t filas,
                                                     uint32_t columnas, uint32_t barras)
{
    auto* a = new VkAreaTexto(nombre, dato, filas, columnas, false, dato != nullptr ? *dato : nullptr);
    pon_barras(a->area(), barras);
    return a;
}

Componente_t* edittext_creaAreaTextoSoloLectura_u(const char* nombre, const WCHAR* texto, uint32_t filas,
                                                  uint32_t columnas, uint32_t barras)
{
    auto* a = new VkAreaTexto(nombre, nullptr, filas, columnas, true, texto);
    pon_barras(a->area(), barras);
    return a;
}
