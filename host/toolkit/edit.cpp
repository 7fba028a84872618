// Text and number edits bound to the caller's variables. A numeric edit shows
// an out-of-range value as it is and refuses it on OK with the range; it never
// clamps. Variables are written only on accept.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzarstr.h"
#include "platform/velkit/edit.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr const char* modulo = "velkit edits";

class VkLineEdit : public QLineEdit
{
public:
    explicit VkLineEdit(uint32_t caracteres) : caracteres_(caracteres) {}
    QSize sizeHint() const override
    {
        QSize s = QLineEdit::sizeHint();
        if (caracteres_ > 0 && caracteres_ < 1000) {
            const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('0')) * static_cast<int>(caracteres_);
            s.setWidth(ancho + 12);
        }
        return s;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    uint32_t caracteres_;
};

// What every edit shares: the line, the field title used in messages, the
// action on Enter or leaving, and the data-change notice on typing.
class VkEdit : public Componente_t
{
public:
    VkEdit(const char* nombre_edit, uint32_t caracteres, const WCHAR* titulo)
        : Componente_t(nombre_edit, new VkLineEdit(caracteres)),
          titulo_campo(titulo != nullptr ? QString::fromUtf16(titulo) : QString())
    {
        QObject::connect(linea(), &QLineEdit::textEdited, linea(), [this] { vk_notifica_cambio(this); });
        QObject::connect(linea(), &QLineEdit::editingFinished, linea(), [this] {
            if (linea()->text() != ultimo_avisado_) {
                ultimo_avisado_ = linea()->text();
                vk_lanza(this, TipoReceptor::accion);
            }
        });
    }
    QLineEdit* linea() const { return static_cast<QLineEdit*>(widget.data()); }
    bool es_edicion() const override { return true; }
    void set_texto(const QString& texto) override { muestra(texto); }
    QString texto() const override { return linea()->text(); }

    void muestra(const QString& texto)
    {
        linea()->setText(texto);
        ultimo_avisado_ = texto;
    }

    QString titulo_campo;

private:
    QString ultimo_avisado_;
};

std::optional<unsigned long long> lee_entero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 20)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
    bool ok = false;
    const unsigned long long v = t.toULongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

std::optional<double> lee_real(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble always reads a point
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

int decimales_de(double precision)
{
    if (!(precision > 0) || precision >= 1)
        return 0;
    return std::clamp(static_cast<int>(std::ceil(-std::log10(precision) - 1e-9)), 0, 15);
}

// The caller's variable may lie at any address: the library binds edits to
// fields of packed records, a double among them at an offset of 12.
template <class T>
T lee_variable(const T* dato)
{
    T valor;
    std::memcpy(&valor, dato, sizeof valor);
    return valor;
}

template <class T>
void escribe_variable(T* dato, T valor)
{
    std::memcpy(dato, &valor, sizeof valor);
}

} // namespace

struct EditText_t : VkEdit
{
    EditText_t(const char* n, WCHAR** dato_caller, uint32_t caracteres)
        : VkEdit(n, caracteres, nullptr), dato(dato_caller)
    {
        muestra(dato != nullptr && *dato != nullptr ? QString::fromUtf16(*dato) : QString());
    }
    EditText_t(const char* n, char** dato_caller, uint32_t caracteres)
        : VkEdit(n, caracteres, nullptr), dato(nullptr), dato_ansi(dato_caller)
    {
        muestra(dato_ansi != nullptr && *dato_ansi != nullptr ? QString::fromUtf8(*dato_ansi) : QString());
    }
    void escribe() override
    {
        if (dato_ansi != nullptr) {
            const QByteArray nuevo = linea()->text().toUtf8();
            qzarstr_destruye(dato_ansi);
            *dato_ansi = cad_copia_cadena(nuevo.constData());
        }
        if (dato == nullptr)
            return;
        const std::u16string nuevo = linea()->text().toStdU16String();
        widestr_nousar_destruye(dato, modulo, __LINE__);
        *dato = widestr_nousar_copia(nuevo.c_str(), modulo, __LINE__);
    }
    WCHAR** dato;
    char** dato_ansi = nullptr;
    std::u16string actual;
};

template <class T>
struct VkEditEntero : VkEdit
{
    VkEditEntero(const char* n, T* dato_caller, T minimo_, T maximo_, const WCHAR* titulo, uint32_t caracteres)
        : VkEdit(n, caracteres, titulo), dato(dato_caller), minimo(minimo_), maximo(maximo_)
    {
        linea()->setAlignment(Qt::AlignRight);
        if (dato != nullptr)
            muestra(QString::number(lee_variable(dato)));
    }
    std::optional<T> valor() const
    {
        const auto v = lee_entero(linea()->text());
        if (!v || *v < minimo || *v > maximo)
            return std::nullopt;
        return static_cast<T>(*v);
    }
    bool valida(Rechazo& r) override
    {
        if (valor())
            return true;
        r.mensaje = lee_entero(linea()->text())
                        ? vk_texto_rango(titulo_campo, QString::number(minimo), QString::number(maximo))
                        : vk_texto_no_numero(titulo_campo);
        return false;
    }
    void escribe() override
    {
        if (const auto v = valor(); v && dato != nullptr)
            escribe_variable(dato, *v);
    }
    T* dato;
    T minimo, maximo;
};

struct EditULong_t : VkEditEntero<uint32_t>
{
    using VkEditEntero::VkEditEntero;
};

struct EditUShort_t : VkEditEntero<uint16_t>
{
    using VkEditEntero::VkEditEntero;
};

struct EditDouble_t : VkEdit
{
    EditDouble_t(const char* n, double* dato_caller, double minimo_, double maximo_, double precision,
                 const WCHAR* titulo, uint32_t caracteres)
        : VkEdit(n, caracteres, titulo), dato(dato_caller), minimo(minimo_), maximo(maximo_),
          decimales(decimales_de(precision))
    {
        linea()->setAlignment(Qt::AlignRight);
        if (dato != nullptr)
            pon_numero(lee_variable(dato));
    }
    QString formatea(double v) const { return QString::number(v, 'f', decimales); }
    // The text shows a rounded number; while the user leaves it alone, the
    // exact number is what counts, so accepting never rounds the caller's
    // value.
    void pon_numero(double v)
    {
        exacto = v;
        texto_exacto = formatea(v);
        muestra(texto_exacto);
    }
    std::optional<double> leido() const
    {
        if (linea()->text() == texto_exacto)
            return exacto;
        return lee_real(linea()->text());
    }
    std::optional<double> valor() const
    {
        const auto v = leido();
        if (!v || *v < minimo || *v > maximo)
            return std::nullopt;
        return v;
    }
    bool valida(Rechazo& r) override
    {
        if (valor())
            return true;
        r.mensaje = leido() ? vk_texto_rango(titulo_campo, formatea(minimo), formatea(maximo))
                            : vk_texto_no_numero(titulo_campo);
        return false;
    }
    void escribe() override
    {
        if (const auto v = valor(); v && dato != nullptr)
            escribe_variable(dato, *v);
    }
    double* dato;
    double minimo, maximo;
    int decimales;
    double exacto = 0;
    QString texto_exacto;
};

EditText_t* nousar_edittext_creaConDato_u(const char* nombre, WCHAR** dato, uint32_t num_caracteres)
{
    return new EditText_t(nombre, dato, num_caracteres);
}

EditText_t* nousar_edittext_creaConDato(const char* nombre, char** dato, uint32_t num_caracteres)
{
    return new EditText_t(nombre, dato, num_caracteres);
}

Componente_t* edittext_getComp(EditText_t* edit)
{
    return edit;
}

EditText_t* edittext_getEditText(Componente_t* comp)
{
    return dynamic_cast<EditText_t*>(comp);
}

void edittext_setAlinearDerecha(Componente_t* comp)
{
    if (auto* edit = dynamic_cast<VkEdit*>(comp))
        edit->linea()->setAlignment(Qt::AlignRight);
}

void edittext_seleccionaLinea(EditText_t* edit, uint32_t)
{
    if (edit != nullptr)
        edit->linea()->selectAll();
}

const WCHAR* edittext_getTextoActualEdicion_u(EditText_t* edit)
{
    if (edit == nullptr)
        return nullptr;
    edit->actual = edit->linea()->text().toStdU16String();
    return edit->actual.c_str();
}

EditULong_t* nousar_editulon_crea_u(const char* nombre, uint32_t* dato, uint32_t minimo, uint32_t maximo, uint32_t,
                                    uint32_t, const WCHAR* titulo_campo, uint32_t ancho)
{
    return new EditULong_t(nombre, dato, minimo, maximo, titulo_campo, ancho);
}

Componente_t* editulon_getComp(EditULong_t* edit)
{
    return edit;
}

EditULong_t* editulon_getEditULong(Componente_t* comp)
{
    return dynamic_cast<EditULong_t*>(comp);
}

uint32_t editulon_getNumero(EditULong_t* edit)
{
    if (edit == nullptr)
        return 0;
    const auto v = lee_entero(edit->linea()->text());
    return v && *v <= 0xFFFFFFFFull ? static_cast<uint32_t>(*v) : 0;
}

void editulon_setNumero(EditULong_t* edit, uint32_t numero)
{
    if (edit != nullptr)
        edit->muestra(QString::number(numero));
}

void editulon_setNumeroYAvisa(EditULong_t* edit, uint32_t numero)
{
    if (edit == nullptr)
        return;
    const bool cambia = edit->linea()->text() != QString::number(numero);
    edit->muestra(QString::number(numero));
    if (cambia)
        vk_lanza(edit, TipoReceptor::accion);
}

EditUShort_t* nousar_editusho_crea_u(const char* nombre, uint16_t* dato, uint16_t minimo, uint16_t maximo, uint16_t,
                                     uint32_t, const WCHAR* titulo_campo, uint32_t ancho)
{
    return new EditUShort_t(nombre, dato, minimo, maximo, titulo_campo, ancho);
}

Componente_t* editusho_getComp(EditUShort_t* edit)
{
    return edit;
}

EditDouble_t* editdoub_nousar_crea_u(const char* nombre, double* dato, double minimo, double maximo, double precision,
                                     uint32_t, const WCHAR* titulo_campo, uint32_t ancho)
{
    return new EditDouble_t(nombre, dato, minimo, maximo, precision, titulo_campo, ancho);
}

Componente_t* editdoub_getComp(EditDouble_t* edit)
{
    return edit;
}

EditDouble_t* editdoub_getEditDouble(Componente_t* comp)
{
    return dynamic_cast<EditDouble_t*>(comp);
}

double editdoub_getNumero(EditDouble_t* edit)
{
    if (edit == nullptr)
        return 0;
    return edit->leido().value_or(0.0);
}

void editdoub_setNumero(EditDouble_t* edit, double numero)
{
    if (edit != nullptr)
        edit->pon_numero(numero);
}
