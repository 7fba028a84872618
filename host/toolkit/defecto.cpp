// The context menu of the default-value controls.
#include "host/toolkit/defecto_qt.h"

#include "host/toolkit/textos_host.h"

#include <QAction>
#include <QWidget>

// Adds the entries as actions owned by the widget, from which Qt builds the context menu under
// ActionsContextMenu. An empty guardar leaves out the second entry. Qt flips that entry's check
// mark by itself, so guardar has to toggle its own flag once per call to stay in step.
void vk_ofrece_valor_defecto(QWidget* widget, std::function<void()> volver, std::function<void()> guardar)
{
    widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* a_volver = new QAction(vk_texto_host(TextoHost::volver_defecto), widget);
    a_volver->setObjectName(QString::fromLatin1(vk_accion_volver_defecto));
    QObject::connect(a_volver, &QAction::triggered, widget, [volver = std::move(volver)] { volver(); });
    widget->addAction(a_volver);
    if (guardar) {
        auto* a_guardar = new QAction(vk_texto_host(TextoHost::guardar_programa), widget);
        a_guardar->setObjectName(QString::fromLatin1(vk_accion_guardar_programa));
        a_guardar->setCheckable(true);
        QObject::connect(a_guardar, &QAction::triggered, widget, [guardar = std::move(guardar)] { guardar(); });
        widget->addAction(a_guardar);
    }
}
