// Static texts and lines. A static text wraps itself at words only once it
// has a maximum width, and then reserves the height of the wrapped lines and
// paints them at that width, whatever room its cell gives it.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/letra_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/sttext.h"
#include "support/check.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <functional>
#include <limits>

// Shows texts, links, rules and icons as components. The text creators go through crea or crea_ex,
// which build a StText_t around a VkEtiqueta, and that label measures and paints itself from a
// fixed and a maximum width in pixels. StText_t keeps the same widths in characters, and letra
// turns them into pixels, so letra has to run after a character width changes. Size changes reach
// the parent's layout through cambia_tamano. Setters given a null sttext report it through
// requiere and change nothing.
VK_MODULO("velkit textos")

namespace {

// Height offered when measuring, 1048576 pixels, so that the width is what decides where lines
// break.
constexpr int alto_sin_limite = 1 << 20;

// An unknown code counts as left. The text stays at the top, so spare height in a taller cell
// falls below it.
Qt::Alignment alineacion_de(uint32_t justificacion)
{
    switch (justificacion) {
    case vk_justifica::centro: return Qt::AlignHCenter | Qt::AlignTop;
    case vk_justifica::derecha: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Measures and paints with the same flags and the same width limit, so the lines drawn are the
// lines that were given room. Writing ancho_fijo or ancho_maximo does not tell the layout by
// itself; updateGeometry has to follow.
class VkEtiqueta : public QLabel
{
public:
    // Plain from the start: a text set before its format is taken in twice.
    explicit VkEtiqueta(const QString& texto)
    {
        setTextFormat(Qt::PlainText);
        setText(texto);
    }

    /// Pixels; -1 for none.
    int ancho_fijo = -1;
    int ancho_maximo = -1;
    /// A link runs this when clicked with the left button.
    std::function<void()> al_pulsar;

    // Without a maximum width there is no word wrap, and lines break only where the text itself
    // does.
    int flags() const
    {
        return static_cast<int>(alignment()) | (ancho_maximo >= 0 ? static_cast<int>(Qt::TextWordWrap) : 0);
    }
    /// The rectangle the lines take when laid out within `ancho` pixels.
    /// Layout passes ask for it many times; shaping the text is costly, so
    /// the last answer is kept while text, font, flags and width stay.
    QSize lineas(int ancho) const
    {
        const int f = flags();
        if (medida_.valida && medida_.ancho == ancho && medida_.flags == f && medida_.texto == text() &&
            medida_.fuente == font())
            return medida_.tamano;
        const QFontMetrics fm(font());
        // A maximum of 0 is legal and is laid out as 1 pixel, which still gives the wrap a real
        // rectangle.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, ancho), alto_sin_limite), f, text());
        // Never lower than one line of the font, so an empty text keeps its row.
        medida_ = {true, ancho, f, text(), font(), {r.width(), std::max(r.height(), fm.height())}};
        return medida_.tamano;
    }
    QSize sizeHint() const override
    {
        // The cell gets the fixed width, but lines wrap at the smaller of the two. Fixed 200 and
        // maximum 120 give a hint 200 wide, as high as the text wrapped at 120.
        if (ancho_fijo >= 0) {
            const int limite = ancho_maximo >= 0 ? std::min(ancho_fijo, ancho_maximo) : ancho_fijo;
            return {ancho_fijo, lineas(limite).height()};
        }
        if (ancho_maximo >= 0)
            return lineas(ancho_maximo);
        // Half the int range is wide enough for any line and leaves the rectangle's sums clear of
        // overflow.
        return lineas(std::numeric_limits<int>::max() / 2);
    }
    // The same as the hint, so a layout that respects minimum sizes does not cut the text.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // The button must come up inside the label: a press dragged off and released elsewhere
        // does not follow the link.
        if (al_pulsar && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
            e->accept();
            al_pulsar();
            return;
        }
        QLabel::mouseReleaseEvent(e);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect r = contentsRect();
        // Painting across a wider cell would break lines elsewhere than lineas did. A cell of 301
        // with a maximum of 200 has 101 to spare: right-aligned lines start 101 in, centred ones
        // lose 50 on the left and 51 on the right, left-aligned ones lose it all on the right.
        if (ancho_maximo >= 0 && r.width() > ancho_maximo) {
            // Lines keep the maximum width; the justification places them.
            const int sobra = r.width() - ancho_maximo;
            if (alignment() & Qt::AlignRight)
                r.setLeft(r.left() + sobra);
            else if (alignment() & Qt::AlignHCenter)
                r.adjust(sobra / 2, 0, -(sobra - sobra / 2), 0);
            else
                r.setWidth(ancho_maximo);
        }
        style()->drawItemText(&p, r, flags(), palette(), isEnabled(), text(), foregroundRole());
    }

private:
    struct Medida
    {
        bool valida = false;
        int ancho = 0;
        int flags = 0;
        QString texto;
        QFont fuente;
        QSize tamano;
    };
    // Mutable because the const size hints fill it.
    mutable Medida medida_;
};

} // namespace

struct StText_t : Componente_t
{
    // The initial values written beside the members are in place before this body runs, so letra
    // can already read enlace and the character widths.
    StText_t(const QString& texto, uint32_t justificacion_) : Componente_t("sttext", new VkEtiqueta(texto))
    {
        texto_u16 = texto.toStdU16String();
        justifica(justificacion_);
        letra(vk_letra::normal);
    }
    VkEtiqueta* etiqueta() const { return static_cast<VkEtiqueta*>(vk_widget_si_tiene(this)); }
    void set_texto(const QString& t) override
    {
        etiqueta()->setText(t);
        etiqueta()->updateGeometry();
    }
    QString texto() const override { return etiqueta()->text(); }
    void justifica(uint32_t j)
    {
        justificacion = j;
        etiqueta()->setAlignment(alineacion_de(j));
    }
    void letra(uint32_t codigo)
    {
        tipo_letra = codigo;
        QFont fuente = vk_fuente(codigo);
        // The font for a code knows nothing of links, so the underline is put back at each change
        // of font.
        if (fuente.underline() != enlace)
            fuente.setUnderline(enlace);
        // No panel sets a font of its own, so a label that shows the font
        // asked for already keeps it without one set: setting it anyway
        // costs a pass over the widget for each of a form's many labels.
        if (etiqueta()->font() != fuente)
            etiqueta()->setFont(fuente);
        // A width in characters follows the font.
        if (ancho_caracteres >= 0)
            etiqueta()->ancho_fijo = ancho_caracteres * QFontMetrics(etiqueta()->font()).averageCharWidth();
        // A maximum of 20 characters averaging 7 pixels gives 140. At -1 the label's pixel value
        // is left alone, which is how a maximum set in pixels survives a change of font.
        if (maximo_caracteres >= 0)
            etiqueta()->ancho_maximo = maximo_caracteres * QFontMetrics(etiqueta()->font()).averageCharWidth();
        cambia_tamano();
    }
    void cambia_tamano()
    {
        etiqueta()->updateGeometry();
        etiqueta()->update();
        // The parent's layout has to work out its sizes again; a text not yet placed in a parent
        // skips this.
        if (padre != nullptr && padre->disposicion != nullptr)
            padre->disposicion->invalidate();
    }

    /// Clicking a link raises its action receivers.
    void pulsa() override
    {
        // Calls can come from code as well as from the mouse, so the state is checked here. A
        // plain text, or a link that is hidden or disabled, raises nothing.
        if (enlace && vk_visible_efectivo(this) && vk_widget_si_tiene(this) != nullptr &&
            vk_widget_si_tiene(this)->isEnabled())
            vk_lanza(this, TipoReceptor::accion);
    }
    /// Shows the text as a link: underlined, in the theme's link colour,
    /// with the pointing hand over it; a click raises the action.
    void hazlo_enlace()
    {
        enlace = true;
        VkEtiqueta* e = etiqueta();
        QPalette p = e->palette();
        // paintEvent draws with the foreground role, so the link colour is copied into the palette
        // entry for ordinary text. It is read once, now.
        p.setColor(QPalette::WindowText, p.color(QPalette::Link));
        e->setPalette(p);
        e->setCursor(Qt::PointingHandCursor);
        e->al_pulsar = [this] { pulsa(); };
        // Run again now that enlace is true, to gain the underline and measure with it.
        letra(tipo_letra);
    }

    bool enlace = false;
    uint32_t justificacion = vk_justifica::izquierda;
    uint32_t tipo_letra = vk_letra::normal;
    // Both in average characters of the current font; -1 means none was asked for.
    int ancho_caracteres = -1;
    int maximo_caracteres = -1;
};

namespace {

StText_t* crea(const QString& texto, uint32_t justificacion, uint32_t tipo_letra)
{
    auto* s = new StText_t(texto, justificacion);
    if (tipo_letra != vk_letra::normal)
        s->letra(tipo_letra);
    return s;
}

StText_t* crea_ex(const QString& texto, uint32_t justificacion, uint32_t ancho)
{
    StText_t* s = crea(texto, justificacion, vk_letra::normal);
    // The cap keeps the value within int and leaves room for the multiplication by a character's
    // width in letra.
    s->ancho_caracteres = static_cast<int>(std::min<uint32_t>(ancho, 10000));
    s->letra(s->tipo_letra);
    return s;
}

// Reports with the line of the calling function and hands the pointer back unchanged, null
// included, so callers still have to test the result.
StText_t* requiere(StText_t* s, int linea)
{
    if (s == nullptr)
        REPORT_TEXT_AT("(sttext) != NULL", linea);
    return s;
}

// Only the thickness matters here; the 10 along the line is a least length.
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
    explicit VkIcono(Imagen_t* imagen) : Componente_t("icono", new QLabel)
    {
        static_cast<QLabel*>(vk_widget_si_tiene(this))->setAlignment(Qt::AlignCenter);
        // Set before muestra_icono, which reads it. Called from this constructor, that virtual
        // function is the one defined here.
        icono = imagen;
        muestra_icono();
    }
    // comp_setIcono changes the picture.
    void muestra_icono() override
    {
        static_cast<QLabel*>(vk_widget_si_tiene(this))->setPixmap(vk_imagen_pixmap(icono, 0));
    }
};

Componente_t* linea(bool horizontal, int grosor)
{
    return new Componente_t(horizontal ? "linea_horizontal" : "linea_vertical", new VkLinea(horizontal, grosor));
}

} // namespace

Componente_t* sttext_crea_u(const WCHAR* texto, uint32_t justificacion)
{
    return crea(vk_qstring(texto), justificacion, vk_letra::normal);
}

Componente_t* sttext_crea(const char* texto, uint32_t justificacion)
{
    return crea(vk_qstring(texto), justificacion, vk_letra::normal);
}

Componente_t* sttext_creaSimple_u(const WCHAR* texto)
{
    return crea(vk_qstring(texto), vk_justifica::izquierda, vk_letra::normal);
}

Componente_t* sttext_creaSimple(const char* texto)
{
    return crea(vk_qstring(texto), vk_justifica::izquierda, vk_letra::normal);
}

Componente_t* sttext_creaNegrita_u(const WCHAR* texto)
{
    return crea(vk_qstring(texto), vk_justifica::izquierda, vk_letra::negrita);
}

Componente_t* sttext_creaNegrita(const char* texto)
{
    return crea(vk_qstring(texto), vk_justifica::izquierda, vk_letra::negrita);
}

Componente_t* sttext_creaNegritaConJustificacion_u(const WCHAR* texto, uint32_t justificacion)
{
    return crea(vk_qstring(texto), justificacion, vk_letra::negrita);
}

Componente_t* sttext_creaEx_u(const WCHAR* texto, uint32_t justificacion, uint32_t ancho)
{
    return crea_ex(vk_qstring(texto), justificacion, ancho);
}

Componente_t* sttext_creaEx(const char* texto, uint32_t justificacion, uint32_t ancho)
{
    return crea_ex(vk_qstring(texto), justificacion, ancho);
}

Componente_t* sttext_crea_enlace_sencillo_u(const WCHAR* texto, ReceptorAccion_t* receptor)
{
    StText_t* s = crea(vk_qstring(texto), vk_justifica::izquierda, vk_letra::normal);
    s->hazlo_enlace();
    // A link may start without a receiver; clicks then reach only those added later.
    if (receptor != nullptr)
        comp_anadeReceptorAccion(s, receptor);
    return s;
}

StText_t* sttext_getStText(Componente_t* comp)
{
    // Gives null when the component is not a static text.
    return dynamic_cast<StText_t*>(comp);
}

void sttext_setTipoLetra(StText_t* sttext, uint32_t tipo_letra)
{
    if (requiere(sttext, __LINE__) != nullptr)
        sttext->letra(tipo_letra);
}

uint32_t sttext_getTipoLetra(StText_t* sttext)
{
    return requiere(sttext, __LINE__) != nullptr ? sttext->tipo_letra : vk_letra::normal;
}

void sttext_justificacion(StText_t* sttext, uint32_t justificacion)
{
    if (requiere(sttext, __LINE__) == nullptr)
        return;
    sttext->justifica(justificacion);
    // Unlike letra, justifica does not ask for a new layout itself.
    sttext->cambia_tamano();
}

void sttext_establaceAnchoMaximo(StText_t* sttext, uint32_t ancho)
{
    if (requiere(sttext, __LINE__) == nullptr)
        return;
    sttext->maximo_caracteres = static_cast<int>(std::min<uint32_t>(ancho, 10000));
    sttext->letra(sttext->tipo_letra);
}

void sttext_establaceAnchoMaximoPixels(StText_t* sttext, uint32_t ancho)
{
    if (requiere(sttext, __LINE__) == nullptr)
        return;
    // Drops any maximum in characters; otherwise the next letra would recompute it over this one.
    sttext->maximo_caracteres = -1;
    sttext->etiqueta()->ancho_maximo = static_cast<int>(std::min<uint32_t>(ancho, 1u << 20));
    sttext->cambia_tamano();
}

uint32_t sttext_getAnchoMaximoPixels(StText_t* sttext)
{
    // A maximum given in characters is answered too, in the pixels letra made of it. With no
    // maximum the answer is VK_NINGUNO.
    if (requiere(sttext, __LINE__) == nullptr || sttext->etiqueta()->ancho_maximo < 0)
        return VK_NINGUNO;
    return static_cast<uint32_t>(sttext->etiqueta()->ancho_maximo);
}

void sttext_setColorTexto(StText_t* sttext, uint32_t rgb)
{
    if (requiere(sttext, __LINE__) == nullptr)
        return;
    QPalette p = sttext->etiqueta()->palette();
    // A default palette sets no colours of its own, so the label goes back to those it inherits.
    if (rgb == VK_NINGUNO)
        p = QPalette();
    else
        p.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(rgb)));
    sttext->etiqueta()->setPalette(p);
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
    // Thicknesses of 0 and 1 become 2, the plain line's own; 5 stays 5.
    return linea(true, static_cast<int>(std::max<uint32_t>(2, tamanyo)));
}

Componente_t* sttext_lineaVertical(uint32_t)
{
    return linea(false, 2);
}
