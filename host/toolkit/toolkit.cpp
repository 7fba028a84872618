// Fonts by code and the measures of texts in them.
#include "host/toolkit/letra_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzarstr.h"

#include "platform/velkit/sttext.h"
#include "platform/velkit/toolkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

// Turns a letter code into a font derived from the application's, and measures texts and
// characters with that same font, so sizes follow the code passed. It also builds the messages for
// numeric fields and keeps the wait cursor balanced.
QFont vk_fuente(uint32_t tipo_letra)
{
    QFont f = QApplication::font();
    // Qt reports -1 points for a font sized in pixels; scaling that would be invalid, so 9 stands
    // in and a title becomes 10.8.
    const qreal base = f.pointSizeF() > 0 ? f.pointSizeF() : 9.0;
    switch (tipo_letra) {
    case vk_letra::negrita: f.setBold(true); break;
    case vk_letra::pequena: f.setPointSizeF(base * 0.85); break;
    case vk_letra::titulo:
        f.setBold(true);
        f.setPointSizeF(base * 1.2);
        break;
    case vk_letra::cursiva: f.setItalic(true); break;
    case vk_letra::pequena_negrita:
        f.setBold(true);
        f.setPointSizeF(base * 0.85);
        break;
    case vk_letra::encabezado: f.setPointSizeF(base * 1.25); break;
    case vk_letra::encabezado_negrita:
        f.setBold(true);
        f.setPointSizeF(base * 1.25);
        break;
    case vk_letra::nota:
        f.setItalic(true);
        f.setPointSizeF(base * 0.9);
        break;
    default: break;
    }
    return f;
}

void toolkit_getDimensionTexto(const WCHAR* texto, uint32_t tipo_letra, uint32_t* ancho, uint32_t* alto)
{
    const QFontMetrics fm(vk_fuente(tipo_letra));
    const QString t = vk_qstring(texto);
    int w = 0;
    int lineas = 0;
    // Width is the widest line and height counts every piece of the split: "ab\n" measures two
    // lines, and an empty text still measures one.
    for (const QString& linea : t.split(QLatin1Char('\n'))) {
        w = std::max(w, fm.horizontalAdvance(linea));
        ++lineas;
    }
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(w);
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(lineas * fm.height());
}

void toolkit_getDimensionChar(uint32_t tipo_letra, uint32_t* ancho, uint32_t* alto)
{
    const QFontMetrics fm(vk_fuente(tipo_letra));
    // At least 1, so a caller may divide by the width.
    if (ancho != nullptr)
        *ancho = static_cast<uint32_t>(std::max(1, fm.averageCharWidth()));
    if (alto != nullptr)
        *alto = static_cast<uint32_t>(fm.height());
}

namespace {

// The three callers differ only in regla: 0 for nonzero, 1 for above zero, 2 for zero or more.
WCHAR* texto_signo(const WCHAR* campo, int regla)
{
    const std::u16string t = vk_texto_signo(vk_qstring(campo), regla).toStdU16String();
    // The buffer of t ends with this call, so t.c_str() itself cannot be returned.
    return widestr_nousar_copia(t.c_str(), "velkit toolkit", __LINE__);
}

} // namespace

WCHAR* toolkit_TextoDistintoCero_ParaMsgError(const WCHAR* campo)
{
    return texto_signo(campo, 0);
}

WCHAR* toolkit_TextoMayorQueCero_ParaMsgError(const WCHAR* campo)
{
    return texto_signo(campo, 1);
}

WCHAR* toolkit_TextoMayorIgualQueCero_ParaMsgError(const WCHAR* campo)
{
    return texto_signo(campo, 2);
}

WCHAR* toolkit_TextoRango_ParaMsgError(const WCHAR* campo, const WCHAR* minimo, const WCHAR* maximo)
{
    const QString mensaje = vk_texto_rango(vk_qstring(campo), vk_qstring(minimo), vk_qstring(maximo));
    return widestr_nousar_copia(reinterpret_cast<const WCHAR*>(mensaje.utf16()), "velkit textos", __LINE__);
}

void toolkit_setReloj(qzbool reloj)
{
    // Qt stacks override cursors, so two activations need two releases before the earlier cursor
    // returns. The count ignores a release with none pending, which leaves cursors set elsewhere
    // alone.
    static int puestos = 0;
    if (reloj == CIERTO) {
        ++puestos;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (puestos > 0) {
        --puestos;
        QApplication::restoreOverrideCursor();
    }
}
