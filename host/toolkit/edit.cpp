// Text and number edits bound to the caller's variables. A numeric edit shows
// an out-of-range value as it is and refuses it on OK with the range; it never
// clamps. Variables are written only on accept.
#include "host/toolkit/edit_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/fundal.h"
#include "platform/qzassert.h"

#include "platform/qzarstr.h"
#include "platform/velkit/edit.h"

#include <QFontMetrics>

#include <QLineEdit>
#include <algorithm>

#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr const char* modulo = "velkit edits";

using vk_edit::decimales_de;
using vk_edit::EditNumerico;
using vk_edit::EditReal;
using vk_edit::lee_variable;
using vk_edit::ofrece_defecto;
using vk_edit::VkLineEdit;

} // namespace

using VkEdit = EditText_t;

namespace {

// Accepts ASCII digits only, with blanks around them: " 007 " reads as 7, while "-3", "+3", "1.5"
// and an empty text give none. Range checks are left to the callers.
std::optional<unsigned long long> lee_entero(const QString& texto)
{
    const QString t = texto.trimmed();
    // The largest 64-bit value, 18446744073709551615, has 20 digits. A larger number of the same
    // length gets past this test and is caught by toULongLong through `ok`.
    if (t.isEmpty() || t.size() > 20)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
    bool ok = false;
    const unsigned long long v = t.toULongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

} // namespace

struct VkEditTexto : VkEdit
{
    VkEditTexto(const char* n, WCHAR** dato_caller, uint32_t caracteres)
        : VkEdit(n, caracteres, nullptr, dato_caller != nullptr ? vk_qstring(*dato_caller) : QString()),
          dato(dato_caller)
    {
    }
    // An ANSI variable (UTF-8), replaced through the base allocator too.
    VkEditTexto(const char* n, char** dato_caller, uint32_t caracteres)
        : VkEdit(n, caracteres, nullptr,
                 dato_caller != nullptr && *dato_caller != nullptr ? QString::fromUtf8(*dato_caller) : QString()),
          dato(nullptr), dato_ansi(dato_caller), inicial_ansi(linea()->text())
    {
    }
    void escribe() override
    {
        // A text the user left alone keeps the caller's bytes, which need not
        // be valid UTF-8.
        if (dato_ansi != nullptr && linea()->text() != inicial_ansi) {
            const QByteArray nuevo = linea()->text().toUtf8();
            qzarstr_destruye(dato_ansi);
            *dato_ansi = cad_copia_cadena(nuevo.constData());
        }
        if (dato == nullptr)
            return;
        // Unlike the ANSI variable, the wide one is replaced at every accept, even when the text
        // did not change, so a pointer the caller took from it earlier must not be used
        // afterwards.
        const std::u16string nuevo = linea()->text().toStdU16String();
        widestr_nousar_destruye(dato, modulo, __LINE__);
        *dato = widestr_nousar_copia(nuevo.c_str(), modulo, __LINE__);
    }
    // At most one of `dato` and `dato_ansi` is set, depending on the constructor; with both null
    // the edit shows text and writes nothing.
    WCHAR** dato;
    char** dato_ansi = nullptr;
    // Read back from the line, not from the caller's bytes, so that escribe compares two texts
    // that both went through the same decoding and the same line.
    QString inicial_ansi;
};

namespace {

// A text with a default: while the caller's state says "at default", the
// default is shown; on accept the state says whether the text still equals
// the default.
struct VkEditTextDefecto : VkEditTexto
{
    VkEditTextDefecto(const char* n, WCHAR** dato_caller, const WCHAR* defecto, qzbool* estado, uint32_t caracteres)
        : VkEditTexto(n, dato_caller, caracteres), valor_defecto(vk_qstring(defecto)), estado_defecto(estado)
    {
        // The base has already put the caller's text in the line; the default replaces it on
        // screen only, and the variable keeps its text until accept.
        if (estado_defecto != nullptr && *estado_defecto == CIERTO)
            muestra(valor_defecto);
    }
    void escribe() override
    {
        // The variable receives the shown text even when that is the default, so a caller that
        // ignores the state still reads the right text.
        VkEditTexto::escribe();
        if (estado_defecto != nullptr)
            *estado_defecto = linea()->text() == valor_defecto ? CIERTO : FALSO;
    }
    QString valor_defecto;
    qzbool* estado_defecto;
};

} // namespace

// For unsigned types: lee_entero never yields a negative number, and the limits are compared as
// unsigned values. With a null variable the edit starts empty, which valida refuses as no number.
template <class T>
struct VkEditEntero : EditNumerico<T>
{
    VkEditEntero(const char* n, T* dato_caller, T minimo_, T maximo_, const WCHAR* titulo, uint32_t caracteres)
        : EditNumerico<T>(n, dato_caller, caracteres, titulo,
                          dato_caller != nullptr ? QString::number(lee_variable(dato_caller)) : QString()),
          minimo(minimo_), maximo(maximo_)
    {
    }
    std::optional<T> valor() const override
    {
        const auto v = lee_entero(this->linea()->text());
        // The comparison is made in 64 bits, before narrowing. In a 16-bit edit with a maximum of
        // 65535, typing 65536 is therefore refused and does not wrap to 0.
        if (!v || *v < minimo || *v > maximo)
            return std::nullopt;
        return static_cast<T>(*v);
    }
    bool valida(Rechazo& r) override
    {
        if (valor())
            return true;
        // A text that reads as a number can only have failed the range. With limits 1 to 10, "12"
        // gets the range message, while "1a" and "-3" get the one for no number.
        r.mensaje = lee_entero(this->linea()->text())
                        ? vk_texto_rango(this->titulo_campo, QString::number(minimo), QString::number(maximo))
                        : vk_texto_no_numero(this->titulo_campo);
        return false;
    }
    T minimo, maximo;
};

// A type of its own for each width lets the dynamic_cast in editulon_getEditULong tell a 32-bit
// edit from a 16-bit one.
struct EditULong_t : VkEditEntero<uint32_t>
{
    using VkEditEntero::VkEditEntero;
};

struct EditUShort_t : VkEditEntero<uint16_t>
{
    using VkEditEntero::VkEditEntero;
};

// A double edit in a unit: the variable holds the value in the unit code's
// basis, the user sees and types it in the unit of the current system.
struct EditDouble_t : EditReal
{
    EditDouble_t(const char* n, double* dato_caller, double minimo_, double maximo_, double precision, uint32_t unidad_,
                 const WCHAR* titulo, uint32_t caracteres)
        : EditReal(n, dato_caller, caracteres, titulo,
                   dato_caller != nullptr ? formatea(lee_variable(dato_caller), unidad_, decimales_de(precision))
                                          : QString()),
          minimo(minimo_), maximo(maximo_), decimales(decimales_de(precision)), unidad(unidad_)
    {
        // Ties the rounded text to the exact value. If no unit conversion applies, 1.23456 with a
        // precision of 0.01 shows as "1.23", yet accepting it untouched writes 1.23456 back.
        if (dato != nullptr)
            recuerda_exacto(lee_variable(dato), formatea(lee_variable(dato)));
    }
    // Static, with unit and decimals as arguments, because the constructor calls it to build the
    // base, before those members are initialised.
    static QString formatea(double interno, uint32_t unidad, int decimales)
    {
        // CIERTO converts from the variable's basis to the shown unit and FALSO, in interno_de,
        // the other way. The 'f' format keeps large values out of exponent notation.
        return QString::number(cnv_convierte(interno, unidad, CIERTO), 'f', decimales);
    }
    QString formatea(double interno) const { return formatea(interno, unidad, decimales); }
    QString con_simbolo(double interno) const
    {
        const QString simbolo = vk_qstring(cnv_strextunids(unidad));
        return simbolo.isEmpty() ? formatea(interno) : formatea(interno) + QLatin1Char(' ') + simbolo;
    }
    // Keeps `interno` exact behind the rounded text; muestra alone would leave the text to be read
    // back with its few decimals.
    void pon_numero(double interno) { muestra_exacto(interno, formatea(interno)); }
    double interno_de(double externo) const override { return cnv_convierte(externo, unidad, FALSO); }
    std::optional<double> valor() const override
    {
        const auto v = leido();
        if (!v)
            return std::nullopt;
        // A limit typed in another unit comes back with rounding noise.
        auto holgura = [](double limite) { return 1e-9 * std::max(1.0, std::fabs(limite)); };
        // The slack grows with the limit: for a maximum of 1000 it is 0.000001, so 1000.0000005
        // passes and 1000.01 does not. For limits of magnitude 1 or less it stays at 1e-9.
        if (*v < minimo - holgura(minimo) || *v > maximo + holgura(maximo))
            return std::nullopt;
        // Removes only the noise let through above, so the caller never receives a value outside
        // the limits. std::clamp needs minimo not to exceed maximo.
        return std::clamp(*v, minimo, maximo);
    }
    bool valida(Rechazo& r) override
    {
        if (valor())
            return true;
        // The limits are held in the variable's basis, so con_simbolo converts them to the unit
        // the user is typing in.
        r.mensaje = leido() ? vk_texto_rango(titulo_campo, con_simbolo(minimo), con_simbolo(maximo))
                            : vk_texto_no_numero(titulo_campo);
        return false;
    }
    double minimo, maximo;
    // Stays 0 until the creating function sets it; vk_edit::paso turns 0 into a step of 1.
    double paso = 0;
    int decimales;
    uint32_t unidad;
};

EditText_t* nousar_edittext_creaConDato_u(const char* nombre, WCHAR** dato, uint32_t num_caracteres)
{
    // The character count given here sets only the width of the line; typing is limited through
    // edittext_setNumCaracteres.
    return new VkEditTexto(nombre, dato, num_caracteres);
}

EditText_t* nousar_edittext_creaConDato(const char* nombre, char** dato, uint32_t num_caracteres)
{
    return new VkEditTexto(nombre, dato, num_caracteres);
}

EditText_t* nousar_edittext_creaConValorDefecto_u(const char* nombre, WCHAR** dato, const WCHAR* valor_defecto,
                                                  qzbool* estado_defecto, uint32_t num_caracteres)
{
    return new VkEditTextDefecto(nombre, dato, valor_defecto, estado_defecto, num_caracteres);
}

void edittext_setAlinearDerecha(Componente_t* comp)
{
    // The cast gives null for a null component and for one that is no edit, so both are ignored.
    if (auto* edit = dynamic_cast<VkEdit*>(comp))
        edit->linea()->setAlignment(Qt::AlignRight);
}

Componente_t* edittext_getComp(EditText_t* edit)
{
    return edit;
}

EditText_t* edittext_getEditText(Componente_t* comp)
{
    // Number edits derive from EditText_t, so they are returned here too.
    return dynamic_cast<EditText_t*>(comp);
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
    // The edit keeps the buffer, so the returned pointer holds until the next call for the same
    // edit or the end of the edit. Texts of two different edits can be held together.
    edit->actual = edit->linea()->text().toStdU16String();
    return edit->actual.c_str();
}

// The two unnamed parameters, step and unit, have no effect on an integer edit.
EditULong_t* nousar_editulon_crea_u(const char* nombre, uint32_t* dato, uint32_t minimo, uint32_t maximo, uint32_t,
                                    uint32_t, const WCHAR* titulo_campo, uint32_t ancho)
{
    return new EditULong_t(nombre, dato, minimo, maximo, titulo_campo, ancho);
}

EditULong_t* nousar_editulon_creaConValorDefecto_u(const char* nombre, uint32_t* dato, uint32_t defecto,
                                                   uint32_t minimo, uint32_t maximo, uint32_t paso, uint32_t unidad,
                                                   const WCHAR* titulo_campo, uint32_t ancho, uint32_t* programa)
{
    EditULong_t* e = nousar_editulon_crea_u(nombre, dato, minimo, maximo, paso, unidad, titulo_campo, ancho);
    // The default is not shown on creation: the lambda runs when the user picks it from the
    // context menu, and the variable changes only on accept.
    ofrece_defecto<uint32_t>(e, programa, [e, defecto] { e->muestra(QString::number(defecto)); });
    return e;
}

Componente_t* editulon_getComp(EditULong_t* edit)
{
    return edit;
}

EditULong_t* editulon_getEditULong(Componente_t* comp)
{
    return dynamic_cast<EditULong_t*>(comp);
}

// Reads what is typed now without checking the edit's range: with a maximum of 10, "12" returns
// 12. A text that is no number, or one above 32 bits such as 4294967296, returns 0, so 0 alone
// does not prove a valid entry.
uint32_t editulon_getNumero(EditULong_t* edit)
{
    if (edit == nullptr)
        return 0;
    const auto v = lee_entero(edit->linea()->text());
    return v && *v <= 0xFFFFFFFFull ? static_cast<uint32_t>(*v) : 0;
}

void editulon_setNumero(EditULong_t* edit, uint32_t numero)
{
    // Changes the line only. The variable waits for accept, no action is fired, and a number out
    // of range stays visible until valida refuses it.
    if (edit != nullptr)
        edit->muestra(QString::number(numero));
}

void editulon_setRangoYValor(EditULong_t* edit, uint32_t minimo, uint32_t maximo, uint32_t numero)
{
    if (edit == nullptr)
        return;
    // The new limits apply from the next validation; the number is shown as given, even if it lies
    // outside them.
    edit->minimo = minimo;
    edit->maximo = maximo;
    edit->muestra(QString::number(numero));
}

void editulon_setNumeroYAvisa(EditULong_t* edit, uint32_t numero)
{
    if (edit == nullptr)
        return;
    // Must be taken before muestra overwrites the text. It compares texts, so a typed "007" counts
    // as different from 7. As muestra also records the text as announced, leaving the field later
    // does not fire the action a second time.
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

EditUShort_t* editusho_getEditUShort(Componente_t* comp)
{
    return dynamic_cast<EditUShort_t*>(comp);
}

EditDouble_t* editdoub_nousar_crea_u(const char* nombre, double* dato, double minimo, double maximo, double precision,
                                     uint32_t unidad, const WCHAR* titulo_campo, uint32_t ancho)
{
    auto* edit = new EditDouble_t(nombre, dato, minimo, maximo, precision, unidad, titulo_campo, ancho);
    // The precision serves twice: 0.05 gives two decimals in the text and a step of 0.05 for the
    // spin buttons.
    edit->paso = precision;
    return edit;
}

double vk_edit::paso(EditDouble_t* edit)
{
    return edit != nullptr && edit->paso > 0 ? edit->paso : 1.0;
}

EditDouble_t* nousar_editdoub_creaConValorDefecto_u(const char* nombre, double* dato, double defecto, double minimo,
                                                    double maximo, double precision, uint32_t unidad,
                                                    const WCHAR* titulo_campo, uint32_t ancho, double* programa)
{
    EditDouble_t* e = editdoub_nousar_crea_u(nombre, dato, minimo, maximo, precision, unidad, titulo_campo, ancho);
    ofrece_defecto<double>(e, programa, [e, defecto] { e->muestra(e->formatea(defecto)); });
    return e;
}

Componente_t* editdoub_getComp(EditDouble_t* edit)
{
    return edit;
}

EditDouble_t* editdoub_getEditDouble(Componente_t* comp)
{
    return dynamic_cast<EditDouble_t*>(comp);
}

double editdoub_getNumeroActualEdicion(EditDouble_t* edit)
{
    return editdoub_getNumero(edit);
}

double editdoub_getNumero(EditDouble_t* edit)
{
    if (edit == nullptr)
        return 0;
    // The result is in the variable's basis, not in the shown unit, and is exact while the text is
    // untouched. The range is not checked, and a text that is no number gives 0.
    return edit->leido().value_or(0.0);
}

void editdoub_setNumero(EditDouble_t* edit, double numero)
{
    if (edit != nullptr)
        edit->pon_numero(numero);
}

const WCHAR* comp_getTituloCampo_ParaTooltipRango(Componente_t* comp)
{
    auto* edit = dynamic_cast<VkEdit*>(comp);
    if (edit == nullptr)
        return nullptr;
    // The returned pointer is lent from the edit and holds until this is called again for it; a
    // later change of title does not update it.
    edit->titulo_u16 = edit->titulo_campo.toStdU16String();
    return edit->titulo_u16.c_str();
}

void comp_setTituloCampo_ParaTooltipRango(Componente_t* comp, const WCHAR* titulo)
{
    if (auto* edit = dynamic_cast<VkEdit*>(comp))
        edit->titulo_campo = vk_qstring(titulo);
}

void comp_setTooltipRango_u(Componente_t* comp, const WCHAR* texto)
{
    if (QWidget* w = vk_widget_creandolo(comp))
        w->setToolTip(vk_qstring(texto));
}

// Widths of edits in characters, for forms that line their edits up.

EditText_t* edittext_getEditNumerico(Componente_t* comp)
{
    // The cast does not tell numbers from text: a plain text edit is returned as well.
    return dynamic_cast<EditText_t*>(comp);
}

void edittext_setMinColumnas(EditText_t* edit, uint32_t columnas)
{
    if (edit == nullptr) {
        error_interno("(edit) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The cast holds because the EditText_t constructor always makes its line a VkLineEdit. The
    // width follows the larger of this count and the one given at creation, so a smaller value
    // here does not narrow the edit.
    static_cast<VkLineEdit*>(edit->linea())->set_min_columnas(columnas);
}

void edittext_setNumCaracteres(EditText_t* edit, uint32_t num_caracteres)
{
    if (edit == nullptr) {
        error_interno("(edit) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Whatever is shown already stays: the limit applies to typing.
    const QString texto = edit->linea()->text();
    // 0 means no limit of the caller's own. 32767 is QLineEdit's own default, and testing against
    // it first keeps large unsigned counts from turning negative in the cast.
    edit->linea()->setMaxLength(num_caracteres == 0 || num_caracteres >= 32767 ? 32767
                                                                               : static_cast<int>(num_caracteres));
    if (edit->linea()->text() != texto)
        edit->muestra(texto);
}

uint16_t toolkit_numDigitos(double minimo, double maximo, double paso, uint32_t unidad)
{
    const double mayor = std::max(std::fabs(minimo), std::fabs(maximo));
    int digitos = 1;
    if (std::isfinite(mayor))
        for (double limite = 10; limite <= mayor && digitos < 308; limite *= 10)
            ++digitos;
    else
        digitos = 15;
    // Added even when the positive limit is the longer one, so the result can be one character too
    // wide but not too narrow for the sign.
    if (minimo < 0)
        ++digitos;
    // A value in a unit may be shown in the other system of units, up to a
    // few times larger.
    if (unidad != VK_SIN_UNIDAD)
        ++digitos;
    const int decimales = decimales_de(paso);
    if (decimales > 0)
        digitos += 1 + decimales;
    return static_cast<uint16_t>(std::min(digitos, 64));
}
