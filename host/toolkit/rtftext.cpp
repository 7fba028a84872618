// Rich texts: the declared subset of the markup read into runs of bold and
// italic text, and a read-only text control that lays them out.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/serixa.h"
#include "platform/velkit/rtftext.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* modulo = "velkit texto enriquecido";
// Upper limit in pixels for the control's width and for the height it asks for.
constexpr int lado_maximo = 0xFFFF;

/// Groups that hold no text.
constexpr std::array<std::string_view, 4> destinos_sin_texto = {"fonttbl", "colortbl", "stylesheet", "info"};

// Copied by value onto the group stack, so a change inside a group cannot reach the format saved
// for the text after it.
struct Formato
{
    bool negrita = false;
    bool cursiva = false;
};

} // namespace

struct rtf_t
{
    /// One piece of text in one format; a paragraph or line break is a piece
    /// of its own.
    struct Trozo
    {
        enum class Tipo { texto, parrafo, salto };
        Tipo tipo = Tipo::texto;
        std::u16string texto;
        Formato formato;
    };
    // Kept in reading order. Neighbouring text of equal format is merged into one piece, so a new
    // text piece means a change of format or a break before it.
    std::vector<Trozo> trozos;
};

namespace {

class Lector
{
public:
    // Keeps only a view, so the source string must outlive the reader.
    explicit Lector(std::string_view fuente) : fuente_(fuente) {}

    // Every branch moves pos_ forward by at least one, so the loop ends on malformed input too.
    // For example, "{\b a}b" yields a bold "a" and a plain "b": the space ends the control word,
    // and the closing brace brings back the format saved at the opening one.
    void lee(rtf_t& rtf)
    {
        std::vector<Formato> grupos;
        Formato actual;
        while (pos_ < fuente_.size()) {
            const char c = fuente_[pos_];
            if (c == '{') {
                ++pos_;
                if (grupo_sin_texto()) {
                    salta_grupo();
                    continue;
                }
                grupos.push_back(actual);
            } else if (c == '}') {
                ++pos_;
                // A closing brace without an opening one is dropped and leaves the format as it
                // is.
                if (!grupos.empty()) {
                    actual = grupos.back();
                    grupos.pop_back();
                }
            } else if (c == '\\') {
                palabra(rtf, actual);
            } else if (c == '\r' || c == '\n') {
                // Line ends in the source are not text; only the control words par and line break
                // the output.
                ++pos_;
            } else {
                texto(rtf, actual, lee_utf8());
            }
        }
    }

private:
    // A destination group: "{\*" or "{\fonttbl" and kin, the brace read.
    bool grupo_sin_texto() const
    {
        if (pos_ >= fuente_.size() || fuente_[pos_] != '\\')
            return false;
        if (pos_ + 1 < fuente_.size() && fuente_[pos_ + 1] == '*')
            return true;
        // The name ends at the first character that is not a letter and must match whole: "\info"
        // is skipped, "\information" is not. Reading ahead leaves pos_ where it was.
        size_t fin = pos_ + 1;
        while (fin < fuente_.size() && std::isalpha(static_cast<unsigned char>(fuente_[fin])) != 0)
            ++fin;
        const std::string_view nombre = fuente_.substr(pos_ + 1, fin - pos_ - 1);
        return std::find(destinos_sin_texto.begin(), destinos_sin_texto.end(), nombre) != destinos_sin_texto.end();
    }

    // Skips to the brace that closes the group just opened, escapes included.
    void salta_grupo()
    {
        // Starts at one because the opening brace has been read already. An unclosed group runs to
        // the end of the source.
        int nivel = 1;
        while (pos_ < fuente_.size() && nivel > 0) {
            const char c = fuente_[pos_++];
            // Skipping the character after a backslash keeps an escaped brace from changing the
            // depth.
            if (c == '\\' && pos_ < fuente_.size())
                ++pos_;
            else if (c == '{')
                ++nivel;
            else if (c == '}')
                --nivel;
        }
    }

    // Handles what follows a backslash: an escaped literal, a one-character symbol, or a word with
    // an optional number. Words not listed below are dropped together with their number, so
    // "\fs24" leaves no trace in the text.
    void palabra(rtf_t& rtf, Formato& actual)
    {
        ++pos_; // the backslash
        if (pos_ >= fuente_.size())
            return;
        const char c = fuente_[pos_];
        if (c == '\\' || c == '{' || c == '}') {
            ++pos_;
            texto(rtf, actual, static_cast<char16_t>(c));
            return;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
            ++pos_; // a control symbol of another meaning
            return;
        }
        const size_t inicio = pos_;
        while (pos_ < fuente_.size() && std::isalpha(static_cast<unsigned char>(fuente_[pos_])) != 0)
            ++pos_;
        const std::string_view nombre = fuente_.substr(inicio, pos_ - inicio);
        bool con_parametro = false;
        bool negativo = false;
        long parametro = 0;
        if (pos_ < fuente_.size() && fuente_[pos_] == '-') {
            negativo = true;
            ++pos_;
        }
        while (pos_ < fuente_.size() && std::isdigit(static_cast<unsigned char>(fuente_[pos_])) != 0) {
            con_parametro = true;
            // The cap keeps a long run of digits from overflowing: the largest value before the
            // cap is applied is 1048575 * 10 + 9.
            parametro = std::min(parametro * 10 + (fuente_[pos_] - '0'), 0xFFFFFL);
            ++pos_;
        }
        if (negativo)
            parametro = -parametro;
        // One space after a control word belongs to the word. A second space would be text.
        if (pos_ < fuente_.size() && fuente_[pos_] == ' ')
            ++pos_;

        // A switch without a number or with a nonzero one turns the format on, and zero turns it
        // off: "\b" and "\b1" start bold, "\b0" ends it.
        const bool activa = !con_parametro || parametro != 0;
        if (nombre == "b") {
            actual.negrita = activa;
        } else if (nombre == "i") {
            actual.cursiva = activa;
        } else if (nombre == "par") {
            rtf.trozos.push_back({rtf_t::Trozo::Tipo::parrafo, {}, actual});
        } else if (nombre == "line") {
            rtf.trozos.push_back({rtf_t::Trozo::Tipo::salto, {}, actual});
        } else if (nombre == "u" && con_parametro) {
            // Codes above 32767 come negative, as 16-bit values.
            const auto codigo = static_cast<char16_t>(parametro < 0 ? parametro + 0x10000 : parametro);
            // For example, -10179 becomes 55357, the first half of a surrogate pair. The second
            // half arrives as its own control word and joins the same piece through the merging in
            // texto.
            texto(rtf, actual, codigo);
            if (pos_ < fuente_.size() && fuente_[pos_] != '\\' && fuente_[pos_] != '{' && fuente_[pos_] != '}')
                ++pos_; // the replacement character
        }
    }

    // One character of UTF-8 text as UTF-16; a byte that starts no valid
    // sequence stands for itself.
    std::u16string lee_utf8()
    {
        const auto b0 = static_cast<unsigned char>(fuente_[pos_]);
        // The lead byte tells how many bytes follow. The euro sign, E2 82 AC, has two and becomes
        // one UTF-16 unit; a four-byte sequence becomes two units, which is why a string is
        // returned.
        int resto = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
        // A sequence cut off by the end of the source is not decoded, which keeps the read inside
        // the view; its lead byte is taken alone.
        if (b0 < 0x80 || pos_ + static_cast<size_t>(resto) >= fuente_.size()) {
            ++pos_;
            return std::u16string(1, static_cast<char16_t>(b0));
        }
        const QString q = QString::fromUtf8(fuente_.data() + pos_, resto + 1);
        pos_ += static_cast<size_t>(resto) + 1;
        return q.toStdU16String();
    }

    static void texto(rtf_t& rtf, const Formato& formato, std::u16string_view t)
    {
        // Only a text piece can be extended. After a paragraph or line break a new piece starts
        // even if the format is unchanged.
        if (!rtf.trozos.empty()) {
            rtf_t::Trozo& ultimo = rtf.trozos.back();
            if (ultimo.tipo == rtf_t::Trozo::Tipo::texto && ultimo.formato.negrita == formato.negrita &&
                ultimo.formato.cursiva == formato.cursiva) {
                ultimo.texto += t;
                return;
            }
        }
        rtf.trozos.push_back({rtf_t::Trozo::Tipo::texto, std::u16string(t), formato});
    }
    static void texto(rtf_t& rtf, const Formato& formato, char16_t c)
    {
        texto(rtf, formato, std::u16string_view(&c, 1));
    }

    std::string_view fuente_;
    size_t pos_ = 0;
};

// A text control of a fixed width, as high as its document.
class VkTextoEnriquecido : public QTextEdit
{
public:
    explicit VkTextoEnriquecido(int ancho) : ancho_(ancho)
    {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setTextInteractionFlags(Qt::NoTextInteraction);
        viewport()->setAutoFillBackground(false);
        // Without a margin the whole fixed width is available to the text.
        document()->setDocumentMargin(0);
        setFixedWidth(ancho_);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    // Expects an empty document, since a new cursor stands at its start. A paragraph piece opens a
    // new block, while a line break is a separator character inside the same block.
    void rellena(const rtf_t& rtf)
    {
        QTextCursor cursor(document());
        for (const rtf_t::Trozo& t : rtf.trozos) {
            QTextCharFormat f;
            f.setFontWeight(t.formato.negrita ? QFont::Bold : QFont::Normal);
            f.setFontItalic(t.formato.cursiva);
            switch (t.tipo) {
            case rtf_t::Trozo::Tipo::texto: cursor.insertText(vk_qstring(t.texto), f); break;
            case rtf_t::Trozo::Tipo::parrafo: cursor.insertBlock(QTextBlockFormat(), f); break;
            case rtf_t::Trozo::Tipo::salto: cursor.insertText(QString(QChar::LineSeparator), f); break;
            }
        }
        // The size hint depends on the text, so the layout has to ask for it again.
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        // The width must be set before the height is read, because the height depends on where the
        // lines wrap. Rounding up keeps the last line from being cut.
        document()->setTextWidth(ancho_);
        const int alto = static_cast<int>(std::ceil(document()->documentLayout()->documentSize().height()));
        return {ancho_, std::min(alto, lado_maximo)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int ancho_;
};

// Its text is the plain text shown.
class VkComponenteRtf : public Componente_t
{
public:
    VkComponenteRtf(const char* nombre_control, VkTextoEnriquecido* control) : Componente_t(nombre_control, control) {}
    QString texto() const override
    {
        auto* control = qobject_cast<QTextEdit*>(vk_widget_si_tiene(this));
        return control != nullptr ? control->toPlainText() : QString();
    }
};

} // namespace

// The lines are joined with nothing between them, so words at a seam touch unless a line brings
// its own space; null entries are skipped. The caller owns the result until rtf_destruye or
// rtftext_creaStaticMultilinea takes it.
rtf_t* rtf_crea_de_documento(ArrCADENA lineas)
{
    if (lineas == nullptr)
        return nullptr;
    std::string fuente;
    for (uint32_t i = 0; i < arr_NumElemsCADENA(lineas); ++i)
        if (const char* linea = arr_GetCADENA(lineas, i))
            fuente += linea;
    auto* rtf = new rtf_t;
    Lector(fuente).lee(*rtf);
    return rtf;
}

// Accepts null at both levels and clears the caller's pointer, so a second call does nothing.
void rtf_destruye(rtf_t** rtf)
{
    if (rtf == nullptr)
        return;
    delete *rtf;
    *rtf = nullptr;
}

// Takes over *rtf: the text is copied into the control, then the object is destroyed and the
// caller's pointer set to null. A null *rtf gives an empty control. A width of 0 becomes 1, and
// one above 65535 becomes 65535.
Componente_t* rtftext_creaStaticMultilinea(const char* nombre, uint32_t ancho, rtf_t** rtf)
{
    if (rtf == nullptr) {
        error_interno("(rtf) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* control = new VkTextoEnriquecido(static_cast<int>(std::clamp<uint32_t>(ancho, 1, lado_maximo)));
    if (*rtf != nullptr)
        control->rellena(**rtf);
    rtf_destruye(rtf);
    return new VkComponenteRtf(nombre, control);
}
