// Date edits: a line that takes a date in a fixed pattern, bound to a
// calendar record or a time value of the caller.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/fundal2.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTimeZone>

#include <cstring>

namespace {

// Builds line edits that show a date taken from a caller's struct tm or count of seconds, and
// write an accepted date back there. The constructor keeps the pointer and fills the text from it,
// so the caller's storage must outlive the component. Both valida and escribe parse the text
// through leido, so the check and the store agree on what is a date. The variant sets the pattern
// and which part of the old value survives a write.
enum class TipoFecha { fecha, sin_anyo, timet_fecha, timet_fecha_y_hora };

QString patron(TipoFecha tipo)
{
    switch (tipo) {
    case TipoFecha::sin_anyo: return QStringLiteral("dd/MM");
    case TipoFecha::timet_fecha_y_hora: return QStringLiteral("dd/MM/yyyy HH:mm");
    case TipoFecha::fecha:
    case TipoFecha::timet_fecha: break;
    }
    return QStringLiteral("dd/MM/yyyy");
}

QDate fecha_de_tm(const struct tm& t)
{
    return QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

// A tm counts years from 1900 and months from 0, so 05/03/2024 is stored as 124, 2 and 5. Without
// con_anyo the old year stays.
void pon_en_tm(struct tm& t, QDate d, bool con_anyo)
{
    if (con_anyo)
        t.tm_year = d.year() - 1900;
    t.tm_mon = d.month() - 1;
    t.tm_mday = d.day();
}

class VkEditFecha : public Componente_t
{
public:
    VkEditFecha(const char* n, TipoFecha tipo_, struct tm* tm_, int64_t* t_)
        : Componente_t(n, new QLineEdit), tipo(tipo_), dato_tm(tm_), dato_t(t_)
    {
        // textEdited fires for the user's typing and not for setText, so the first fill and
        // set_texto report no change here.
        QObject::connect(linea(), &QLineEdit::textEdited, linea(), [this] { vk_notifica_cambio(this); });
        linea()->setPlaceholderText(patron(tipo).toLower());
        QDateTime inicial;
        if (dato_tm != nullptr) {
            struct tm t;
            std::memcpy(&t, dato_tm, sizeof t);
            // A day and month are shown against a leap year, so 29/02 stays.
            const QDate d = tipo == TipoFecha::sin_anyo ? QDate(2000, t.tm_mon + 1, t.tm_mday) : fecha_de_tm(t);
            inicial = QDateTime(d, QTime(0, 0));
        } else if (dato_t != nullptr) {
            int64_t s = 0;
            std::memcpy(&s, dato_t, sizeof s);
            inicial = QDateTime::fromSecsSinceEpoch(s).toLocalTime();
        }
        // A record that is no real date, such as one with day 0, leaves the line empty and the
        // placeholder visible.
        if (inicial.isValid())
            linea()->setText(inicial.toString(patron(tipo)));
    }
    QLineEdit* linea() const { return static_cast<QLineEdit*>(vk_widget_si_tiene(this)); }
    bool es_edicion() const override { return true; }
    QString texto() const override { return linea()->text(); }
    void set_texto(const QString& t) override { linea()->setText(t); }

    QDateTime leido() const
    {
        const QString t = linea()->text().trimmed();
        if (tipo == TipoFecha::sin_anyo) {
            // The year 2000 is a leap year, so 29/02 parses while 30/02 does not.
            const QDate d = QDate::fromString(t + QStringLiteral("/2000"), QStringLiteral("dd/MM/yyyy"));
            return QDateTime(d, QTime(0, 0));
        }
        if (tipo == TipoFecha::timet_fecha_y_hora)
            return QDateTime::fromString(t, patron(tipo));
        return QDateTime(QDate::fromString(t, patron(tipo)), QTime(0, 0));
    }
    bool valida(Rechazo& r) override
    {
        if (leido().isValid())
            return true;
        r.mensaje = vk_texto_no_fecha(patron(tipo).toLower());
        return false;
    }
    void escribe() override
    {
        const QDateTime leida = leido();
        if (!leida.isValid())
            return;
        if (dato_tm != nullptr) {
            struct tm t;
            std::memcpy(&t, dato_tm, sizeof t);
            // The record was read first, so fields the line does not show, such as the hour, are
            // written back unchanged.
            pon_en_tm(t, leida.date(), tipo != TipoFecha::sin_anyo);
            std::memcpy(dato_tm, &t, sizeof t);
        } else if (dato_t != nullptr) {
            int64_t s = 0;
            std::memcpy(&s, dato_t, sizeof s);
            QDateTime nueva = leida;
            // A date without a time keeps the stored local time: 15:30 on 1 March with 02/03 typed
            // becomes 15:30 on 2 March.
            if (tipo == TipoFecha::timet_fecha)
                nueva.setTime(QDateTime::fromSecsSinceEpoch(s).toLocalTime().time());
            s = nueva.toSecsSinceEpoch();
            std::memcpy(dato_t, &s, sizeof s);
        }
    }

    TipoFecha tipo;
    struct tm* dato_tm;
    int64_t* dato_t;
};

} // namespace

Componente_t* cbfecha_edita(const char* nombre, struct tm* fecha)
{
    return new VkEditFecha(nombre, TipoFecha::fecha, fecha, nullptr);
}

Componente_t* cbfecha_edita_sin_anyo(const char* nombre, struct tm* fecha)
{
    return new VkEditFecha(nombre, TipoFecha::sin_anyo, fecha, nullptr);
}

Componente_t* cbfecha_edita_timet_solo_fecha(const char* nombre, int64_t* valor)
{
    return new VkEditFecha(nombre, TipoFecha::timet_fecha, nullptr, valor);
}

Componente_t* cbfecha_edita_timet_fecha_y_hora(const char* nombre, int64_t* valor)
{
    return new VkEditFecha(nombre, TipoFecha::timet_fecha_y_hora, nullptr, valor);
}
