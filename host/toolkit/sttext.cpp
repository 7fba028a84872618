// Static texts and lines.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/velkit/imagen.h"

#include "platform/qzassert.h"
#include "platform/velkit/sttext.h"

#include <QFrame>
#include <QLabel>

// A static text. The aspect gives its font; a maximum width in average
// characters makes long lines wrap.
struct StText_t : Componente_t
{
    StText_t(const QString& texto, uint32_t aspecto) : Componente_t("sttext", new QLabel(texto))
    {
        etiqueta()->setTextFormat(Qt::PlainText);
        base_ = etiqueta()->font();
        set_aspecto(aspecto);
        texto_u16 = texto.toStdU16String();
    }
    QLabel* etiqueta() const { return static_cast<QLabel*>(widget.data()); }
    void set_texto(const QString& texto) override { etiqueta()->setText(texto); }
    QString texto() const override { return etiqueta()->text(); }

    void set_aspecto(uint32_t aspecto)
    {
        QFont f = base_;
        // Text aspects: 0 normal, 1 bold, 2 small, 3 title, 4 italic, 5 small bold.
        switch (aspecto) {
        case 1: f.setBold(true); break;
        case 2: f.setPointSizeF(f.pointSizeF() * 0.85); break;
        case 3:
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 1.2);
            break;
        case 4: f.setItalic(true); break;
        case 5:
            f.setBold(true);
            f.setPointSizeF(f.pointSizeF() * 0.85);
            break;
        default: break;
        }
        etiqueta()->setFont(f);
        aplica_ancho_maximo();
    }

    void set_ancho_maximo(uint32_t caracteres)
    {
        caracteres_ = caracteres;
        aplica_ancho_maximo();
    }

private:
    void aplica_ancho_maximo()
    {
        if (caracteres_ == 0)
            return;
        const QFontMetrics m(etiqueta()->font());
        const int ancho = m.averageCharWidth() * static_cast<int>(std::min<uint32_t>(caracteres_, 0xFFFF));
        etiqueta()->setWordWrap(m.horizontalAdvance(etiqueta()->text()) > ancho);
        etiqueta()->setMaximumWidth(ancho);
        if (padre != nullptr)
            vk_pide_redisposicion(this);
    }

    QFont base_;
    uint32_t caracteres_ = 0;
};

namespace {

class VkLinea : public QFrame
{
public:
    VkLinea(bool horizontal, int grosor) : horizontal_(horizontal), grosor_(grosor)
    {
        setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        setFrameShadow(QFrame::Sunken);
    }
    QSize sizeHint() const override { return horizontal_ ? QSize(10, grosor_) : QSize(grosor_, 10); }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    bool horizontal_;
    int grosor_;
};

// Shows an image it owns; the image dies with the component.
class VkIcono : public Componente_t
{
public:
    explicit VkIcono(Imagen_t* imagen) : Componente_t("icono", new QLabel), imagen_(imagen)
    {
        auto* etiqueta = static_cast<QLabel*>(widget.data());
        etiqueta->setPixmap(vk_imagen_pixmap(imagen_, 0));
        etiqueta->setAlignment(Qt::AlignCenter);
    }
    ~VkIcono() override { imagen_destruye(&imagen_); }
    VkIcono(const VkIcono&) = delete;
    VkIcono& operator=(const VkIcono&) = delete;

private:
    Imagen_t* imagen_;
};

Componente_t* linea(bool horizontal, int grosor)
{
    return new Componente_t(horizontal ? "linea_horizontal" : "linea_vertical", new VkLinea(horizontal, grosor));
}

} // namespace

Componente_t* sttext_crea_u(const WCHAR* texto, uint32_t aspecto)
{
    return new StText_t(texto != nullptr ? QString::fromUtf16(texto) : QString(), aspecto);
}

Componente_t* sttext_crea(const char* texto, uint32_t aspecto)
{
    return new StText_t(QString::fromUtf8(texto != nullptr ? texto : ""), aspecto);
}

Componente_t* sttext_creaSimple_u(const WCHAR* texto)
{
    return sttext_crea_u(texto, 0);
}

StText_t* sttext_getStText(Componente_t* comp)
{
    return dynamic_cast<StText_t*>(comp);
}

void sttext_establaceAnchoMaximo(StText_t* texto, uint32_t caracteres)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", "velkit textos", __LINE__, 0);
        return;
    }
    texto->set_ancho_maximo(caracteres);
}

void sttext_setTipoLetra(StText_t* texto, uint32_t aspecto)
{
    if (texto == nullptr) {
        error_interno("(texto) != NULL", "velkit textos", __LINE__, 0);
        return;
    }
    texto->set_aspecto(aspecto);
}

Componente_t* sttext_creaIcono(Imagen_t* imagen)
{
    return new VkIcono(imagen);
}

Componente_t* sttext_lineaHorizontal(uint32_t)
{
    return linea(true, 2);
}

Componente_t* sttext_lineaHorizontalConTamanyo(uint32_t, uint32_t tamanyo)
{
    return linea(true, static_cast<int>(std::max<uint32_t>(2, tamanyo)));
}

Componente_t* sttext_lineaVertical(uint32_t)
{
    return linea(false, 2);
}
