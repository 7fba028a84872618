// The clipboard, through Qt's.
#include "host/toolkit/texto_qt.h"
#include "platform/fundalw.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

qzbool portapapeles_contiene_texto()
{
    return QGuiApplication::clipboard()->text().isEmpty() ? FALSO : CIERTO;
}

ArrCADENA_u portapapeles_lineas_texto_unicode()
{
    QString texto = QGuiApplication::clipboard()->text();
    if (texto.isEmpty())
        return nullptr;
    // The final line end adds no line; the CR of a final CRLF goes with the
    // line's own below, so that a CR before it stays in the text.
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    ArrCADENA_u lineas = arr_CreaCADENA_u(0);
    qsizetype inicio = 0;
    while (true) {
        const qsizetype fin = texto.indexOf(QLatin1Char('\n'), inicio);
        QString linea = texto.mid(inicio, fin < 0 ? -1 : fin - inicio);
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
        arr_AppendCADENA_u(lineas, linea.toStdU16String().c_str());
        if (fin < 0)
            break;
        inicio = fin + 1;
    }
    return lineas;
}

void portapapeles_set_texto_unicode(const WCHAR* texto)
{
    QGuiApplication::clipboard()->setText(vk_qstring(texto));
}

void portapapeles_set_texto_multilinea_unicode(ArrCADENA_u lineas)
{
    QString texto;
    const uint32_t n = lineas != nullptr ? arr_NumElemsCADENA_u(lineas) : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const WCHAR* linea = arr_GetCADENA_u(lineas, i);
        texto += (vk_qstring(linea)) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(texto);
}
