// The system's file dialog, which a test may answer through a seam, and
// files dropped onto components.
#include "host/driver_hooks.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/qzassert.h"
#include "platform/velkit/ficheros.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

#include <string>
#include <vector>

// Asks the user for a file to open or save, and passes files dropped on a component to its
// receivers. Both dialog calls get their answer from respuesta_prueba when it is set and from
// QFileDialog otherwise, and treat an empty answer as a cancelled choice. For drops,
// comp_anadeReceptorFichero puts a shared event filter on the component's widget; the filter
// collects the local paths and vk_host_suelta_ficheros runs the receivers. These read the paths
// through the evtfich functions while the dispatch lasts.
struct FiltroFicheros_t
{
    struct Filtro
    {
        QString descripcion, patron;
    };
    std::vector<Filtro> filtros;
};

namespace {

constexpr const char* modulo = "velkit ficheros";

// Shared by both dialog calls for the whole process, so a test that sets it must put nullptr back
// to get the system's dialog again.
vk_respuesta_fichero_t respuesta_prueba = nullptr;

// "Images (*.png *.jpg)" from a description and "*.png;*.jpg".
QString filtro_qt(const FiltroFicheros_t::Filtro& f)
{
    return f.descripcion + QStringLiteral(" (") + QString(f.patron).replace(u';', u' ') + u')';
}

// A drive's root ("C:\\") means the home directory where there are no drives.
QString carpeta_local(const QString& carpeta)
{
    // The pattern covers the whole text: "C:", "C:\" and "D:/" match, while "C:\datos" does not
    // and is passed on unchanged.
    static const QRegularExpression raiz_unidad(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
    if (raiz_unidad.match(carpeta).hasMatch())
        return QDir::homePath() + u'/';
    return carpeta;
}

QWidget* ventana_de(Dialogo_t* d)
{
    return d != nullptr ? vk_host_ventana(d) : nullptr;
}

// The files of a drop, for its receivers.
struct DatosSoltar
{
    // Owns the text that evtfich_getFichero_u points into.
    std::vector<std::u16string> paths;
};

// Holds no state of its own and finds the component from the widget at the drop, so one instance
// can serve many widgets.
class FiltroSoltar : public QObject
{
public:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // Qt delivers a drop only where the drag was accepted before it, so the enter and move
        // events must be answered too. Their classes derive from QDropEvent, which makes the cast
        // valid.
        if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData()->hasUrls())
                return false;
            d->acceptProposedAction();
            return true;
        }
        if (e->type() != QEvent::Drop)
            return false;
        auto* d = static_cast<QDropEvent*>(e);
        Componente_t* comp = vk_comp_de_widget(static_cast<QWidget*>(objeto));
        if (comp == nullptr || !d->mimeData()->hasUrls())
            return false;
        QStringList paths;
        // URLs that are not local files are left out, so the receivers may run with an empty list.
        for (const QUrl& u : d->mimeData()->urls())
            if (u.isLocalFile())
                paths << u.toLocalFile();
        d->acceptProposedAction();
        vk_host_suelta_ficheros(comp, paths);
        return true;
    }
};

FiltroSoltar* filtro_soltar()
{
    static auto* f = new FiltroSoltar; // lives as long as the process
    return f;
}

} // namespace

// The caller owns the list and releases it with pnlFiW95_DestruyeFiltro.
FiltroFicheros_t* pnlFiW95_CreaFiltro(const WCHAR* descripcion, const WCHAR* patron)
{
    auto* f = new FiltroFicheros_t;
    pnlFiW95_AppendFiltro(f, descripcion, patron);
    return f;
}

void pnlFiW95_AppendFiltro(FiltroFicheros_t* filtros, const WCHAR* descripcion, const WCHAR* patron)
{
    if (filtros == nullptr) {
        error_interno("(filtros) != NULL", modulo, __LINE__, 0);
        return;
    }
    filtros->filtros.push_back({vk_qstring(descripcion), vk_qstring(patron)});
}

// Clears the caller's pointer after the delete, so a second call on the same variable does
// nothing.
void pnlFiW95_DestruyeFiltro(FiltroFicheros_t** filtros)
{
    if (filtros == nullptr)
        return;
    delete *filtros;
    *filtros = nullptr;
}

// Returns 1 with the path in *fichero, or 0 with *fichero null when nothing was chosen. The index
// in filtro_elegido is written only on success, so the caller must not read it after a 0.
uint32_t pnlFiW95_Lanzar_Dialogo_Estandar_de_Ficheros_Simple_Seleccion(Dialogo_t* padre, const WCHAR* directorio,
                                                                       const WCHAR* nombre, WCHAR** fichero,
                                                                       const WCHAR* titulo, FiltroFicheros_t* filtros,
                                                                       uint32_t, uint32_t, uint32_t,
                                                                       uint32_t* filtro_elegido)
{
    if (fichero == nullptr) {
        error_interno("(fichero) != NULL", modulo, __LINE__, 0);
        return 0;
    }
    *fichero = nullptr;
    QStringList patrones, textos;
    if (filtros != nullptr)
        for (const auto& f : filtros->filtros) {
            // The bare patterns go to the test's function and the texts to the dialog. Both keep
            // the order of the list, so a position in textos is also the filter's index.
            patrones << f.patron;
            textos << filtro_qt(f);
        }
    QString elegido;
    QString filtro_usado;
    if (respuesta_prueba != nullptr) {
        elegido =
            respuesta_prueba(carpeta_local(vk_qstring(directorio)), vk_qstring(nombre), vk_qstring(titulo), patrones);
    } else {
        QString inicio = carpeta_local(vk_qstring(directorio));
        // The name is appended with no separator between, so the directory must end in one, as the
        // home path from carpeta_local does.
        if (!vk_qstring(nombre).isEmpty())
            inicio = inicio.isEmpty() ? vk_qstring(nombre) : inicio + vk_qstring(nombre);
        // Qt takes several filters as one text split by ";;", and reports the chosen one as text
        // in filtro_usado.
        elegido = QFileDialog::getOpenFileName(ventana_de(padre), vk_qstring(titulo), inicio,
                                               textos.join(QStringLiteral(";;")), &filtro_usado);
    }
    if (elegido.isEmpty())
        return 0;
    *fichero = widestr_nousar_copia(reinterpret_cast<const WCHAR*>(elegido.utf16()), modulo, __LINE__);
    // The chosen text is looked up to get its index; a text not found gives -1, which becomes 0. A
    // test's answer names no filter, so it also yields 0, and of two equal texts the first one
    // counts.
    if (filtro_elegido != nullptr)
        *filtro_elegido =
            filtro_usado.isEmpty() ? 0 : static_cast<uint32_t>(std::max<qsizetype>(0, textos.indexOf(filtro_usado)));
    return 1;
}

WCHAR* pnlFiW95_SeleccionaUnFicheroConUnFiltro(Dialogo_t* padre, const WCHAR* directorio, const WCHAR* fichero,
                                               const WCHAR* titulo, const WCHAR* descripcion_filtro,
                                               const WCHAR* patron_filtro, uint32_t, uint32_t tipo)
{
    // The type must be one of three known values; another one is reported and gives nullptr before
    // a dialog opens.
    const bool guardar = tipo == vk_dialogo_fichero::guardar;
    if (!guardar && tipo != vk_dialogo_fichero::abrir && tipo != vk_dialogo_fichero::abrir_existente) {
        error_interno_default_error(0, 0, modulo, __LINE__, 0);
        return nullptr;
    }
    // "*.*" is every file here, names without a point included.
    const QString patron = patron_filtro == nullptr || vk_qstring(patron_filtro) == QStringLiteral("*.*")
                               ? QStringLiteral("*")
                               : vk_qstring(patron_filtro);
    QString elegido;
    if (respuesta_prueba != nullptr) {
        elegido = respuesta_prueba(carpeta_local(vk_qstring(directorio)), vk_qstring(fichero), vk_qstring(titulo),
                                   QStringList{patron});
    } else {
        QString inicio = carpeta_local(vk_qstring(directorio));
        // QDir puts in a separator where needed, so "/tmp" and "a.png" give "/tmp/a.png". A name
        // that is already an absolute path replaces the directory.
        if (!vk_qstring(fichero).isEmpty())
            inicio = inicio.isEmpty() ? vk_qstring(fichero) : QDir(inicio).filePath(vk_qstring(fichero));
        const QString filtro = filtro_qt({vk_qstring(descripcion_filtro), patron});
        // With DontConfirmOverwrite the save dialog returns the name of an existing file without
        // asking, so that question is left to the caller.
        elegido = guardar ? QFileDialog::getSaveFileName(ventana_de(padre), vk_qstring(titulo), inicio, filtro, nullptr,
                                                         QFileDialog::DontConfirmOverwrite)
                          : QFileDialog::getOpenFileName(ventana_de(padre), vk_qstring(titulo), inicio, filtro);
    }
    if (elegido.isEmpty())
        return nullptr;
    return widestr_nousar_copia(reinterpret_cast<const WCHAR*>(elegido.utf16()), modulo, __LINE__);
}

void vk_host_set_respuesta_dialogo_fichero(vk_respuesta_fichero_t respuesta)
{
    respuesta_prueba = respuesta;
}

// Takes over the parameter block even on failure: without a handler the block is destroyed here,
// so the caller must not use it afterwards.
ReceptorFichero_t* rcpfich_creaConDato(vk_func_receptor_t manejador, bloque_parametros_t* bloque)
{
    if (manejador == nullptr) {
        error_interno("(manejador) != NULL", modulo, __LINE__, 0);
        qzarspy_bloque_destruye(&bloque);
        return nullptr;
    }
    auto* r = new Receptor_t;
    r->tipo = TipoReceptor::fichero;
    r->manejador = manejador;
    r->bloque = bloque;
    return r;
}

// Takes ownership of the receiver, which ends up in the component's list or is deleted on an
// error. The caller must not delete it in either case.
void comp_anadeReceptorFichero(Componente_t* comp, ReceptorFichero_t* receptor)
{
    if (receptor == nullptr)
        return;
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr || receptor->tipo != TipoReceptor::fichero) {
        error_interno(comp == nullptr ? "(comp) != NULL" : "a receiver of dropped files", modulo, __LINE__, 0);
        delete receptor;
        return;
    }
    w->setAcceptDrops(true);
    // Qt moves a filter that is installed twice instead of adding it again, so a component with
    // two receivers still handles a drop once.
    w->installEventFilter(filtro_soltar());
    comp->receptores.emplace_back(receptor);
}

void vk_host_suelta_ficheros(Componente_t* comp, const QStringList& paths)
{
    if (comp == nullptr)
        return;
    // Lives on this stack frame, so a receiver that needs a path later must copy it before it
    // returns.
    DatosSoltar datos;
    for (const QString& p : paths)
        datos.paths.push_back(p.toStdU16String());
    VkDespacho despacho;
    Evento_t evento;
    evento.componente = comp;
    evento.datos = &datos;
    // The receivers may replace the component; each is looked up by index.
    for (size_t i = 0; i < comp->receptores.size() && !evento.parar; ++i) {
        // Receivers of other kinds share the list and are passed over by their type.
        Receptor_t* r = comp->receptores[i].get();
        if (r->tipo == TipoReceptor::fichero)
            r->manejador(&evento, r->bloque);
    }
}

// The event must come from a drop, since its data is cast unchecked to DatosSoltar. No event or no
// data counts as no files.
uint32_t evtfich_getNumFicheros(Evento_t* evento)
{
    if (evento == nullptr || evento->datos == nullptr)
        return 0;
    return static_cast<uint32_t>(static_cast<DatosSoltar*>(evento->datos)->paths.size());
}

const WCHAR* evtfich_getFichero_u(Evento_t* evento, uint32_t indice)
{
    if (evento == nullptr || evento->datos == nullptr || indice >= evtfich_getNumFicheros(evento)) {
        error_interno("indice < evtfich_getNumFicheros(evento)", modulo, __LINE__, 0);
        return nullptr;
    }
    // The pointer leads into the event's own list and dies with it when the dispatch ends.
    return static_cast<DatosSoltar*>(evento->datos)->paths[indice].c_str();
}
