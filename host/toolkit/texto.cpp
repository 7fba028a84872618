// The platform's texts as the toolkit holds them.
#include "host/toolkit/texto_qt.h"

#include "platform/qzarstr.h"

QString vk_qstring_libera(WCHAR* texto, const char* modulo, int linea)
{
    QString q = vk_qstring(texto);
    widestr_nousar_destruye(&texto, modulo, linea);
    return q;
}
