// Opening a document or a web address with the program the desktop
// associates with it.
#include "host/driver_hooks.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/velkit/dialogo.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

vk_abridor_t abridor_prueba = nullptr;

/// The desktop's opener: it finds the program associated with a URL.
#if defined(Q_OS_MACOS)
constexpr const char* abridor_del_escritorio = "open";
#else
constexpr const char* abridor_del_escritorio = "xdg-open";
#endif

// A path becomes a file URL and anything else a URL of its own, so that the
// one argument the opener gets never reads as one of its options.
QUrl direccion_de(const QString& documento)
{
    const QString texto = documento.trimmed();
    if (texto.isEmpty())
        return {};
    const QFileInfo fichero(texto);
    if (fichero.isAbsolute() || fichero.exists())
        return QUrl::fromLocalFile(fichero.absoluteFilePath());
    const QUrl url = QUrl::fromUserInput(texto, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

bool arranca(const QString& programa, const QStringList& argumentos)
{
    if (abridor_prueba != nullptr)
        return abridor_prueba(programa, argumentos);
    return QProcess::startDetached(programa, argumentos);
}

QString texto_fallo(const QString& documento)
{
    return vk_en_espanol() ? QStringLiteral("No se ha podido abrir \u201C%1\u201D.").arg(documento)
                           : QStringLiteral("\u201C%1\u201D could not be opened.").arg(documento);
}

} // namespace

qzbool dialogo_abre_documento_con_programa_asociado_u(Dialogo_t* padre, const WCHAR* documento)
{
    const QString texto = vk_qstring(documento);
    const QUrl url = direccion_de(texto);
    if (url.isValid() && arranca(QString::fromLatin1(abridor_del_escritorio), {url.toString(QUrl::FullyEncoded)}))
        return CIERTO;
    const std::u16string aviso = texto_fallo(texto).toStdU16String();
    dlgavis_fallo_u(padre, aviso.c_str());
    return FALSO;
}

void vk_host_set_abridor(vk_abridor_t abridor)
{
    abridor_prueba = abridor;
}
