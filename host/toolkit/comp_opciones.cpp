// The options of a component with a default value, run from its context menu.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/defecto_qt.h"

#include "platform/qzassert.h"

#include <QToolButton>

void comp_nousar_setFuncionesDialogoOpcionesEx(Componente_t* comp, vk_func_opcion_dato_t volver_defecto,
                                               vk_func_opcion_dato_t grabar, void* dato)
{
    QWidget* w = vk_widget_creandolo(comp);
    if (w == nullptr) {
        error_interno("(comp) != NULL", "velkit componentes", __LINE__, 0);
        return;
    }
    if (volver_defecto == nullptr) {
        error_interno("(volver_defecto) != NULL", "velkit componentes", __LINE__, 0);
        return;
    }
    std::function<void()> guardar;
    if (grabar != nullptr)
        guardar = [grabar, dato] { grabar(dato); };
    vk_ofrece_valor_defecto(
        w, [volver_defecto, dato] { volver_defecto(dato); }, guardar);
    // A tool button would take the entries for a menu of its own and show its
    // arrow; they belong to the context menu only.
    if (auto* boton = qobject_cast<QToolButton*>(w))
        boton->setStyleSheet(boton->styleSheet() +
                             QStringLiteral(" QToolButton::menu-indicator { image: none; width: 0px; }"));
}
