// Web views over Qt's text browser. Only local HTML is shown: the browser
// fetches nothing from the network, so a web address shows a note with a
// link that hands the address to the desktop's browser.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/texto_qt.h"
#include "host/toolkit/textos_host.h"

#include "platform/qzassert.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/web.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>

namespace {

// Turns a page name into a URL and shows it if it is a readable local file, or else a short note
// in its place. The browser's own link handling is off, so clicks come back to sigue: local files
// open in the same view and other targets go to their associated program. Blocking a view stops
// links from being followed and leaves the link out of notes written from then on.
constexpr const char* modulo = "velkit web";

/// The widest and tallest a view of a given size may be.
constexpr uint32_t lado_maximo = 0xFFFF;

// An address without a scheme counts as local, so an empty page ends in the note about unreadable
// pages and not in the one about the network.
bool es_local(const QUrl& url)
{
    return url.isLocalFile() || url.scheme().isEmpty();
}

// A page as the user or the application wrote it: a path, a file URL or an
// address of the network.
QUrl url_de(const QString& pagina)
{
    const QString texto = pagina.trimmed();
    const QFileInfo fichero(texto);
    // An absolute path is taken as a file even if it does not exist, so that the note can name it.
    // A relative one must exist; otherwise the text is read as an address, where a bare host name
    // gets a network scheme.
    if (fichero.isAbsolute() || fichero.exists())
        return QUrl::fromLocalFile(fichero.absoluteFilePath());
    return QUrl::fromUserInput(texto);
}

QString nota(const QString& es, const QString& en, const QString& direccion, bool con_enlace)
{
    const QString texto = (vk_en_espanol() ? es : en).toHtmlEscaped();
    const QString d = direccion.toHtmlEscaped();
    // Both values go in with one call, so a percent sign followed by a digit in the address, as in
    // %20, is not taken for a place to fill. The text is already escaped, so markup in an address
    // shows as plain characters.
    return QStringLiteral("<p>%1</p><p>%2</p>")
        .arg(texto, con_enlace ? QStringLiteral("<a href=\"%1\">%1</a>").arg(d) : d);
}

class VkNavegador : public QTextBrowser
{
public:
    explicit VkNavegador(QSize fijo) : fijo_(fijo)
    {
        // Clicks then merely emit anchorClicked, and Web_t decides what happens.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        if (fijo_.isValid())
            setFixedSize(fijo_);
    }
    QSize sizeHint() const override { return fijo_.isValid() ? fijo_ : QTextBrowser::sizeHint(); }

protected:
    // Resources are read from local files only.
    QVariant loadResource(int tipo, const QUrl& nombre) override
    {
        // Relative names are resolved against the current page. Whatever does not end up as a
        // local file yields an empty value, so a page's remote images stay blank.
        const QUrl url = source().resolved(nombre);
        if (!url.isLocalFile())
            return {};
        return QTextBrowser::loadResource(tipo, url);
    }

private:
    // Invalid when the view has no size of its own.
    QSize fijo_;
};

} // namespace

// The component around the browser; bloqueada is its own state, which carga and sigue consult.
struct Web_t : Componente_t
{
    Web_t(const char* nombre_vista, QSize fijo, bool con_borde) : Componente_t(nombre_vista, new VkNavegador(fijo))
    {
        crece = !fijo.isValid();
        if (!con_borde)
            navegador()->setFrameShape(QFrame::NoFrame);
        // The browser is also the context object, so the connection ends with it.
        QObject::connect(navegador(), &QTextBrowser::anchorClicked, navegador(),
                         [this](const QUrl& url) { sigue(url); });
    }
    // The cast holds because the constructor passes a VkNavegador as the widget.
    VkNavegador* navegador() const { return static_cast<VkNavegador*>(vk_widget_si_tiene(this)); }

    void carga(const QString& pagina)
    {
        const QUrl url = url_de(pagina);
        if (!es_local(url)) {
            navegador()->setHtml(nota(QStringLiteral("Las páginas de la red no se muestran aquí:"),
                                      QStringLiteral("Pages of the network are not shown here:"), url.toString(),
                                      !bloqueada));
            return;
        }
        const QString fichero = url.toLocalFile();
        // Checked before loading, so that a missing file, a folder or a file without read
        // permission gives a note.
        if (!QFileInfo(fichero).isFile() || !QFileInfo(fichero).isReadable()) {
            navegador()->setHtml(nota(QStringLiteral("No se ha podido leer la página:"),
                                      QStringLiteral("The page could not be read:"), fichero, false));
            return;
        }
        // The type is given so that it is not guessed from the file's extension.
        navegador()->setSource(url, QTextDocument::HtmlResource);
    }

    void sigue(const QUrl& enlace)
    {
        if (bloqueada)
            return;
        const QUrl url = navegador()->source().resolved(enlace);
        // toLocalFile drops the fragment, so a link to a place within a page passes the test and
        // setSource still gets the full URL.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
            navegador()->setSource(url, QTextDocument::HtmlResource);
            return;
        }
        // Kept in a variable because the call below receives a pointer into it.
        const std::u16string direccion = url.toString().toStdU16String();
        dialogo_abre_documento_con_programa_asociado_u(vk_dialogo_de(this), direccion.c_str());
    }

    void bloquea(bool si)
    {
        bloqueada = si;
        navegador()->setTextInteractionFlags(si ? Qt::NoTextInteraction : Qt::TextBrowserInteraction);
        navegador()->viewport()->setCursor(Qt::ArrowCursor);
    }

    bool bloqueada = false;
};

namespace {

// The caller gets the same object twice, as Web_t through vista and as a component in the result.
Componente_t* crea(const char* nombre, Web_t** vista, QSize fijo, qzbool con_borde)
{
    if (vista == nullptr) {
        error_interno("(vista) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* w = new Web_t(nombre, fijo, con_borde == CIERTO);
    *vista = w;
    return w;
}

} // namespace

Componente_t* web_crea(const char* nombre, Web_t** vista, qzbool con_borde)
{
    // A default QSize is invalid, which marks the view as having no fixed size.
    return crea(nombre, vista, QSize(), con_borde);
}

Componente_t* web_crea_con_tamanyo(const char* nombre, Web_t** vista, uint32_t ancho, uint32_t alto, qzbool con_borde)
{
    // A side of 0 becomes 1 and one of 70000 becomes 65535, which also keeps the conversion to int
    // in range.
    const QSize fijo(static_cast<int>(std::clamp<uint32_t>(ancho, 1, lado_maximo)),
                     static_cast<int>(std::clamp<uint32_t>(alto, 1, lado_maximo)));
    return crea(nombre, vista, fijo, con_borde);
}

void web_cargaPagina_u(Web_t* vista, const WCHAR* pagina)
{
    if (vista == nullptr) {
        error_interno("(vista) != NULL", modulo, __LINE__, 0);
        return;
    }
    vista->carga(vk_qstring(pagina));
}

void web_bloquea_eventos(Web_t* vista, qzbool bloquea)
{
    if (vista == nullptr) {
        error_interno("(vista) != NULL", modulo, __LINE__, 0);
        return;
    }
    vista->bloquea(bloquea == CIERTO);
}
