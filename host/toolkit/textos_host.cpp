/*
 * Builds the toolkit's button captions and input error messages, and prepares texts for display.
 * The wording functions ask for the current language at each call and keep nothing, so a change of
 * language shows in the next text built but not in those already handed out. Most messages about a
 * field come in two forms, one that quotes the field's name and one for when there is no name to
 * quote. The last two functions do not depend on the language: one protects ampersands from Qt and
 * the other breaks a text into lines.
 */
#include "host/toolkit/textos_host.h"

#include <QStringList>

#include "platform/qzarmsgs.h"

namespace {

// Spanish for the Spanish, Portuguese, Catalan and Galician slots and for
// those without a language of their own that follow Spanish.
bool en_espanol()
{
    // The result rests on the language slot's number, so it must keep step with the numbering of
    // msidioma_dame_idioma. A slot that is not listed, a newly added one included, gets English.
    switch (msidioma_dame_idioma()) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 14:
    case 15:
    case 16:
    case 17:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24: return true;
    default: return false;
    }
}

QString campo_o_valor(const QString& campo, bool)
{
    // Puts the field's name between curly quotes, written as escapes so that they do not depend on
    // the encoding of the source. The name itself is not altered.
    return QStringLiteral("\u201C") + campo + QStringLiteral("\u201D");
}

} // namespace

bool vk_en_espanol()
{
    return en_espanol();
}

QString vk_texto_host(TextoHost texto)
{
    const bool es = en_espanol();
    // There is no default case, so a compiler that checks enumerations can point out a caption
    // left untranslated. A value outside the enumeration falls through to the empty text.
    switch (texto) {
    case TextoHost::aceptar: return es ? QStringLiteral("Aceptar") : QStringLiteral("OK");
    case TextoHost::cancelar: return es ? QStringLiteral("Cancelar") : QStringLiteral("Cancel");
    case TextoHost::si: return es ? QStringLiteral("Sí") : QStringLiteral("Yes");
    case TextoHost::no: return QStringLiteral("No");
    case TextoHost::volver_defecto:
        return es ? QStringLiteral("Volver al valor por defecto") : QStringLiteral("Return to default");
    case TextoHost::guardar_programa:
        return es ? QStringLiteral("Guardar como valor del programa") : QStringLiteral("Save as program value");
    }
    return {};
}

QString vk_texto_rango(const QString& campo, const QString& minimo, const QString& maximo)
{
    const bool es = en_espanol();
    // The two forms number their markers differently: without a name the limits are %1 and %2,
    // with one they move to %2 and %3. A translation must keep the markers of its own form.
    if (campo.isEmpty())
        return (es ? QStringLiteral("El valor debe estar entre %1 y %2.")
                   : QStringLiteral("The value must lie between %1 and %2."))
            .arg(minimo, maximo);
    // The three values go in with a single call to arg, which replaces the markers in one pass; a
    // field whose name contains "%2" keeps it as it is. With "Ancho", "0" and "10" the English
    // text reads: The value of “Ancho” must lie between 0 and 10.
    return (es ? QStringLiteral("El valor de %1 debe estar entre %2 y %3.")
               : QStringLiteral("The value of %1 must lie between %2 and %3."))
        .arg(campo_o_valor(campo, es), minimo, maximo);
}

QString vk_texto_no_numero(const QString& campo)
{
    const bool es = en_espanol();
    // An unnamed field gets a sentence with no marker, so that no empty pair of quotes is shown.
    if (campo.isEmpty())
        return es ? QStringLiteral("El texto escrito no es un número.")
                  : QStringLiteral("The text typed is not a number.");
    return (es ? QStringLiteral("El valor de %1 no es un número.") : QStringLiteral("The value of %1 is not a number."))
        .arg(campo_o_valor(campo, es));
}

QString vk_texto_no_negativo(const QString& campo)
{
    const bool es = en_espanol();
    // Same split as for the other messages: the sentence without a name is complete as it stands
    // and takes no argument.
    if (campo.isEmpty())
        return es ? QStringLiteral("El valor no puede ser negativo.")
                  : QStringLiteral("The value may not be negative.");
    return (es ? QStringLiteral("El valor de %1 no puede ser negativo.")
               : QStringLiteral("The value of %1 may not be negative."))
        .arg(campo_o_valor(campo, es));
}

QString vk_texto_mayor_que_cero(const QString& campo)
{
    const bool es = en_espanol();
    // Zero itself is refused by this wording, unlike the one for values that may not be negative.
    if (campo.isEmpty())
        return es ? QStringLiteral("El valor debe ser mayor que cero.")
                  : QStringLiteral("The value must be above zero.");
    return (es ? QStringLiteral("El valor de %1 debe ser mayor que cero.")
               : QStringLiteral("The value of %1 must be above zero."))
        .arg(campo_o_valor(campo, es));
}

QString vk_texto_no_fecha(const QString& formato)
{
    // The expected date pattern is shown just as the caller gives it, in both languages.
    return (en_espanol() ? QStringLiteral("El texto escrito no es una fecha (%1).")
                         : QStringLiteral("The text typed is not a date (%1)."))
        .arg(formato);
}

QString vk_texto_signo(const QString& campo, int regla)
{
    const bool es = en_espanol();
    const QString c = campo_o_valor(campo, false);
    // Rule 0 forbids zero and rule 1 asks for more than zero. Any other number gets the wording
    // that accepts zero and above.
    switch (regla) {
    case 0:
        return es ? QStringLiteral("El valor de %1 no puede ser cero.").arg(c)
                  : QStringLiteral("The value of %1 must not be zero.").arg(c);
    case 1:
        return es ? QStringLiteral("El valor de %1 debe ser mayor que cero.").arg(c)
                  : QStringLiteral("The value of %1 must be greater than zero.").arg(c);
    default:
        return es ? QStringLiteral("El valor de %1 debe ser mayor o igual que cero.").arg(c)
                  : QStringLiteral("The value of %1 must be greater than or equal to zero.").arg(c);
    }
}

QString vk_texto_con_tecla(const QString& texto, char)
{
    // The shortcut is served by the toolkit's own filter: Qt's mnemonics
    // would press the button a moment later, through a timer, and only in an
    // active window.
    QString escapado = texto;
    // Qt takes a single ampersand in a button's text as the mark of a mnemonic and shows a double
    // one as a plain ampersand. "A & B" is therefore stored as "A && B" and seen as "A & B".
    escapado.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escapado;
}

// Fills each line with as many words as fit. Line breaks already in the text are kept as paragraph
// ends, and runs of blanks shrink to one because empty pieces are skipped.
QString vk_texto_partido(const QString& texto, int maximo)
{
    if (maximo <= 0)
        return texto;
    QString resultado;
    for (const QString& parrafo : texto.split(u'\n')) {
        // The break goes in before a paragraph and not after it, so the result does not gain one
        // at its end. Empty paragraphs at the very start add nothing, while those in the middle
        // stay as empty lines.
        if (!resultado.isEmpty())
            resultado += u'\n';
        qsizetype largo_linea = 0;
        for (const QString& palabra : parrafo.split(u' ', Qt::SkipEmptyParts)) {
            // The 1 is the blank that would join the word to the line. With a maximum of 10,
            // "valor por defecto" puts "por" after "valor" (5 + 1 + 3 = 9) but breaks before
            // "defecto" (9 + 1 + 7 = 17). The first word of a line is never moved, which is how a
            // word that is too long gets a line of its own. Lengths are in UTF-16 units.
            if (largo_linea > 0 && largo_linea + 1 + palabra.size() > maximo) {
                resultado += u'\n';
                largo_linea = 0;
            } else if (largo_linea > 0) {
                resultado += u' ';
                ++largo_linea;
            }
            resultado += palabra;
            largo_linea += palabra.size();
        }
    }
    return resultado;
}
