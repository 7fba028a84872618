// File drags: the file's URL in the data of a Qt drag, offered as a copy or
// as a link, from the window that holds the pointer.
#include "host/toolkit/texto_qt.h"

#include "platform/dragvia.h"

#include "platform/qzardir.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// While this is set, arrastra hands over the URL list and starts no Qt drag; null goes back to
// real drags.
dragcom_func_prueba_t s_intercepta = nullptr;

qzbool arrastra(const WCHAR* ruta, uint32_t accion)
{
    if (qzdir_existe_fichero_UNICODE(ruta) != CIERTO)
        return FALSO;
    // Nothing owns this object yet, so each exit before setMimeData deletes it; after that call
    // the drag owns it.
    auto* datos = new QMimeData;
    datos->setUrls({QUrl::fromLocalFile(vk_qstring(ruta))});
    if (s_intercepta != nullptr) {
        const QByteArray lista = datos->data(QStringLiteral("text/uri-list"));
        delete datos;
        // The pointer passed on is valid only during the call, because lista dies on return.
        return s_intercepta(lista.constData(), accion);
    }
    QWidget* origen = QApplication::widgetAt(QCursor::pos());
    // widgetAt gives null when the pointer is over none of the application's widgets.
    if (origen == nullptr)
        origen = QApplication::activeWindow();
    if (origen == nullptr) {
        delete datos;
        return FALSO;
    }
    auto* drag = new QDrag(origen);
    drag->setMimeData(datos);
    const Qt::DropAction ofrecida = accion == vk_accion_drag::enlace ? Qt::LinkAction : Qt::CopyAction;
    // With a single action offered, the target cannot turn a link into a copy; IgnoreAction means
    // nothing took the drop.
    return drag->exec(ofrecida, ofrecida) != Qt::IgnoreAction ? CIERTO : FALSO;
}

} // namespace

qzbool dragcom_fichero_creando_copia(const WCHAR* ruta)
{
    return arrastra(ruta, vk_accion_drag::copia);
}

qzbool dragcom_fichero_creando_acceso_directo(const WCHAR* ruta)
{
    return arrastra(ruta, vk_accion_drag::enlace);
}

void dragcom_prueba_intercepta(dragcom_func_prueba_t intercepta)
{
    s_intercepta = intercepta;
}
