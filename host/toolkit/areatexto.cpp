// Multi-line text areas, bound to the caller's text or read-only. An area
// given ANSI bytes keeps them and answers them unchanged while the user has
// not edited, whatever their line ends; byte offsets of that text select.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/qzassert.h"
#include "platform/velkit/edit.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr const char* modulo = "velkit areas de texto";

class VkArea : public QPlainTextEdit
{
public:
    VkArea(uint32_t filas, uint32_t columnas)
        : filas_(static_cast<int>(std::clamp<uint32_t>(filas, 1, 500))),
          columnas_(static_cast<int>(std::clamp<uint32_t>(columnas, 1, 1000)))
    {
        // In a dialog Tab goes on to the next control, as in every other field.
        setTabChangesFocus(true);
    }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        return {columnas_ * fm.averageCharWidth() + marco() + verticalScrollBar()->sizeHint().width(),
                filas_ * fm.lineSpacing() + marco()};
    }
    // Its rows and columns are what it asks for, not what it needs: the
    // smallest size is what its maker sets (comp_setDimMinimaExigida), else
    // one character of one line, and the text scrolls or wraps inside.
    QSize minimumSizeHint() const override
    {
        const QFontMetrics fm(font());
        return QSize(fm.averageCharWidth() + marco(), fm.lineSpacing() + marco()).boundedTo(sizeHint());
    }

private:
    int marco() const { return 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin()); }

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

// Bytes as the area shows them: a line end of either kind becomes the
// document's own, and bytes that are not UTF-8 are carried as the platform's
// escapes.
QString muestra_de(std::string_view bytes)
{
    std::string sin_retornos;
    sin_retornos.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                continue;
            sin_retornos.push_back('\n');
        } else {
            sin_retornos.push_back(bytes[i]);
        }
    }
    WCHAR* wide = glifora2_ANSI_a_UNICODE(sin_retornos.c_str());
    QString q = vk_qstring(wide);
    glifora2_destruye_UNICODE(&wide);
    return q;
}

std::string bytes_de(const QString& texto)
{
    const std::u16string t = texto.toStdU16String();
    char* ansi = glifora2_UNICODE_a_ANSI(t.c_str());
    std::string bytes = ansi != nullptr ? ansi : "";
    glifora2_destruye_ANSI(&ansi);
    return bytes;
}

class VkAreaTexto : public Componente_t
{
public:
    VkAreaTexto(const char* nombre_area, uint32_t filas, uint32_t columnas, bool solo_lectura)
        : Componente_t(nombre_area, new VkArea(filas, columnas))
    {
        area()->setReadOnly(solo_lectura);
        // A larger dialog shows more of the text: the area takes the room.
        crece = true;
        QObject::connect(area(), &QPlainTextEdit::textChanged, area(), [this] {
            if (!area()->isReadOnly())
                vk_notifica_cambio(this);
        });
    }
    QPlainTextEdit* area() const { return static_cast<QPlainTextEdit*>(vk_widget_si_tiene(this)); }
    bool es_edicion() const override { return !area()->isReadOnly(); }

    /// Shows a text the caller's own: the area answers it unchanged until
    /// the user edits.
    void muestra_inicial(const QString& t)
    {
        area()->setPlainText(t);
        area()->document()->setModified(false);
    }
    void muestra_bytes_iniciales(std::string_view b)
    {
        recuerda_bytes(b);
        muestra_inicial(muestra_de(b));
    }
    void set_texto(const QString& t) override
    {
        recuerda_bytes(bytes_de(t));
        area()->setPlainText(t);
        area()->document()->setModified(false);
        puesto_por_codigo_ = true;
    }
    void set_texto_ansi(std::string_view b) override
    {
        recuerda_bytes(b);
        area()->setPlainText(muestra_de(b));
        area()->document()->setModified(false);
        puesto_por_codigo_ = true;
    }
    QString texto() const override { return area()->toPlainText(); }
    std::string texto_ansi() const override
    {
        if (!tocado())
            return bytes_;
        // An edited text ends its lines the way the text it was given did.
        QString t = area()->document()->toRawText();
        t.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
        std::string b = bytes_de(t);
        if (!con_retornos_)
            return b;
        std::string r;
        r.reserve(b.size() + b.size() / 16);
        for (char c : b) {
            if (c == '\n')
                r.push_back('\r');
            r.push_back(c);
        }
        return r;
    }
    void escribe() override
    {
        // An untouched text stays the caller's own, line ends and all.
        if (!tocado() && !puesto_por_codigo_)
            return;
        if (dato != nullptr) {
            const std::u16string nuevo = area()->toPlainText().toStdU16String();
            widestr_nousar_destruye(dato, modulo, __LINE__);
            *dato = widestr_nousar_copia(nuevo.c_str(), modulo, __LINE__);
        }
        if (dato_ansi != nullptr) {
            const std::string nuevo = texto_ansi();
            qzarstr_destruye(dato_ansi);
            *dato_ansi = cad_copia_cadena(nuevo.c_str());
        }
        recuerda_bytes(texto_ansi());
        area()->document()->setModified(false);
        puesto_por_codigo_ = false;
    }

    /// The document position of a byte offset of the ANSI text.
    int posicion_de_byte(uint32_t desplazamiento) const
    {
        const std::string b = texto_ansi();
        const size_t hasta = std::min<size_t>(desplazamiento, b.size());
        return static_cast<int>(muestra_de(std::string_view(b).substr(0, hasta)).size());
    }

    WCHAR** dato = nullptr;
    char** dato_ansi = nullptr;

private:
    bool tocado() const { return area()->document()->isModified(); }
    void recuerda_bytes(std::string_view b)
    {
        bytes_.assign(b);
        con_retornos_ = bytes_.find("\r\n") != std::string::npos;
    }

    std::string bytes_;
    bool con_retornos_ = false;
    bool puesto_por_codigo_ = false;
};

VkAreaTexto* area_de(Componente_t* comp)
{
    auto* a = dynamic_cast<VkAreaTexto*>(comp);
    if (a == nullptr)
        error_interno("(area) != NULL", modulo, __LINE__, 0);
    return a;
}

} // namespace

Componente_t* nousar_edittext_creaAreaTextoConDato_u(const char* nombre, WCHAR** dato, uint32_t filas,
                                                     uint32_t columnas, uint32_t barras)
{
    auto* a = new VkAreaTexto(nombre, filas, columnas, false);
    a->dato = dato;
    a->muestra_inicial(dato != nullptr ? vk_qstring(*dato) : QString());
    pon_barras(a->area(), barras);
    return a;
}

Componente_t* nousar_edittext_creaAreaTextoConDato(const char* nombre, char** dato, uint32_t filas, uint32_t columnas,
                                                   uint32_t barras)
{
    auto* a = new VkAreaTexto(nombre, filas, columnas, false);
    a->dato_ansi = dato;
    a->muestra_bytes_iniciales(dato != nullptr && *dato != nullptr ? *dato : "");
    pon_barras(a->area(), barras);
    return a;
}

Componente_t* edittext_creaAreaTextoSoloLectura_u(const char* nombre, const WCHAR* texto, uint32_t filas,
                                                  uint32_t columnas, uint32_t barras)
{
    auto* a = new VkAreaTexto(nombre, filas, columnas, true);
    a->muestra_inicial(vk_qstring(texto));
    pon_barras(a->area(), barras);
    return a;
}

Componente_t* edittext_creaAreaTextoSoloLectura(const char* nombre, const char* texto, uint32_t filas,
                                                uint32_t columnas, uint32_t barras)
{
    auto* a = new VkAreaTexto(nombre, filas, columnas, true);
    a->muestra_bytes_iniciales(texto != nullptr ? texto : "");
    pon_barras(a->area(), barras);
    return a;
}

void edittext_setSoloLectura(Componente_t* comp, qzbool solo_lectura)
{
    if (VkAreaTexto* a = area_de(comp))
        a->area()->setReadOnly(solo_lectura == CIERTO);
}

void edittext_seleccionaFragmento(Componente_t* comp, uint32_t inicio, uint32_t longitud)
{
    VkAreaTexto* a = area_de(comp);
    if (a == nullptr)
        return;
    const int desde = a->posicion_de_byte(inicio);
    const int hasta = a->posicion_de_byte(inicio > UINT32_MAX - longitud ? UINT32_MAX : inicio + longitud);
    QTextCursor cursor(a->area()->document());
    cursor.setPosition(desde);
    cursor.setPosition(hasta, QTextCursor::KeepAnchor);
    a->area()->setTextCursor(cursor);
    a->area()->ensureCursorVisible();
}

void edittext_seleccionaLinea(Componente_t* comp, uint32_t linea)
{
    VkAreaTexto* a = area_de(comp);
    if (a == nullptr)
        return;
    const QTextBlock bloque =
        a->area()->document()->findBlockByNumber(static_cast<int>(std::min<uint32_t>(linea, INT32_MAX)));
    if (!bloque.isValid())
        return;
    QTextCursor cursor(bloque);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    a->area()->setTextCursor(cursor);
    a->area()->ensureCursorVisible();
}
