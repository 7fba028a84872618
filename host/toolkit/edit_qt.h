// The text edit every bound edit of the toolkit is made of, and what the
// numeric edits share. Internal to host/toolkit.
#pragma once

#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"
#include "host/toolkit/texto_qt.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>

namespace vk_edit {

class VkLineEdit : public QLineEdit
{
public:
    VkLineEdit(uint32_t caracteres, const QString& texto) : QLineEdit(texto), caracteres_(caracteres) {}
    QSize sizeHint() const override
    {
        QSize s = QLineEdit::sizeHint();
        const uint32_t columnas = std::max(caracteres_, min_columnas_);
        if (columnas > 0 && columnas < 1000) {
            const int ancho = fontMetrics().horizontalAdvance(QLatin1Char('0')) * static_cast<int>(columnas);
            s.setWidth(ancho + 12);
        }
        return s;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    void set_min_columnas(uint32_t columnas)
    {
        min_columnas_ = columnas;
        updateGeometry();
    }

private:
    uint32_t caracteres_;
    uint32_t min_columnas_ = 0;
};

/// The step of a real-number edit's spin buttons: its precision, or 1
/// without one.
double paso(EditDouble_t* edit);

} // namespace vk_edit

// What every edit shares: the line, the field title used in messages, the
// action on Enter or leaving, and the data-change notice on typing. Numeric
// edits are text edits too, which is what edittext_getEditNumerico gives.
// The line is made holding the text it first shows: set afterwards, the
// text would be announced as a change that no one can have heard yet.
struct EditText_t : Componente_t
{
    EditText_t(const char* nombre_edit, uint32_t caracteres, const WCHAR* titulo, const QString& inicial = {})
        : Componente_t(nombre_edit, new vk_edit::VkLineEdit(caracteres, inicial)), titulo_campo(vk_qstring(titulo)),
          ultimo_avisado_(inicial)
    {
        QObject::connect(linea(), &QLineEdit::textEdited, linea(), [this] { vk_notifica_cambio(this); });
        QObject::connect(linea(), &QLineEdit::editingFinished, linea(), [this] {
            if (linea()->text() != ultimo_avisado_) {
                ultimo_avisado_ = linea()->text();
                vk_lanza(this, TipoReceptor::accion);
            }
        });
    }
    QLineEdit* linea() const { return static_cast<QLineEdit*>(vk_widget_si_tiene(this)); }
    bool es_edicion() const override { return true; }
    void set_texto(const QString& texto) override { muestra(texto); }
    QString texto() const override { return linea()->text(); }

    void muestra(const QString& texto)
    {
        linea()->setText(texto);
        ultimo_avisado_ = texto;
    }

    QString titulo_campo;
    std::u16string titulo_u16; // lent by comp_getTituloCampo_ParaTooltipRango
    std::u16string actual;     // lent by edittext_getTextoActualEdicion_u

private:
    QString ultimo_avisado_;
};

/// Steps a unit edit by one last decimal of its use, in shown units (spin
/// boxes).
void vk_editud2_avanza(Editud2_t* edit, int sentido);

namespace vk_edit {

inline std::optional<double> lee_real(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok); // QString::toDouble always reads a point
    return ok && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

inline int decimales_de(double precision)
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

/// A numeric edit bound to the caller's variable, right-aligned. On accept
/// the value it holds (none while what is shown is refused) is written to the
/// variable, and to the program-level variable too when the user marked it.
template <class T>
struct EditNumerico : EditText_t
{
    EditNumerico(const char* nombre_edit, T* dato_caller, uint32_t caracteres, const WCHAR* titulo,
                 const QString& inicial = {})
        : EditText_t(nombre_edit, caracteres, titulo, inicial), dato(dato_caller)
    {
        linea()->setAlignment(Qt::AlignRight);
    }
    virtual std::optional<T> valor() const = 0;
    void escribe() override
    {
        const auto v = valor();
        if (!v)
            return;
        if (dato != nullptr)
            escribe_variable(dato, *v);
        programa.escribe(*v);
    }

    T* dato;
    VkValorPrograma<T> programa;
};

/// A number edit that shows its value rounded: while the text stays as
/// shown, the exact value behind it is what counts, so accepting never
/// rounds the caller's value.
struct EditReal : EditNumerico<double>
{
    using EditNumerico::EditNumerico;

    /// Shows `texto` for the held value `interno`.
    void muestra_exacto(double interno, const QString& texto)
    {
        muestra(texto);
        recuerda_exacto(interno, texto);
    }
    /// `texto`, shown already, stands for the held value `interno`.
    void recuerda_exacto(double interno, const QString& texto)
    {
        exacto_ = interno;
        texto_exacto_ = texto;
    }
    /// Whether the user typed over what was shown.
    bool tecleado() const { return linea()->text() != texto_exacto_; }
    /// The held value of what is shown, or none when it is no number.
    std::optional<double> leido() const
    {
        if (!tecleado())
            return exacto_;
        const auto externo = lee_real(linea()->text());
        if (!externo)
            return std::nullopt;
        return interno_de(*externo);
    }
    /// The held value of a number typed in the shown unit.
    virtual double interno_de(double externo) const = 0;

private:
    double exacto_ = 0;
    QString texto_exacto_;
};

/// The context menu of a default-value edit: "return to default" runs
/// `pon_defecto` and tells of the change; "save as program value" marks the
/// value for `programa`.
template <class T>
void ofrece_defecto(EditNumerico<T>* edit, T* programa, std::function<void()> pon_defecto)
{
    edit->programa.variable = programa;
    vk_ofrece_valor_defecto(
        vk_widget_si_tiene(edit),
        [edit, pon_defecto = std::move(pon_defecto)] {
            pon_defecto();
            vk_notifica_cambio(edit);
        },
        edit->programa.conmuta());
}

} // namespace vk_edit
