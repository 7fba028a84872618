// The Tab order of a dialog, taken from its layout. Widgets are chained by
// the order they were made in, which is rarely the order they are laid out
// in; the dialog asks this order on every Tab instead, so that panels shown,
// hidden or rebuilt while it runs take their place at once.
#include "host/toolkit/orden_tab_qt.h"

#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"

#include <QWidget>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

// What the Tab key can stop at. A widget handing its focus to another is
// reached through that one.
bool toma_tabulacion(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->focusProxy() == nullptr;
}

// The widgets under `w` that no child component owns, parents before
// children and siblings in the order they were made.
void propios(QWidget* w, const std::set<const QWidget*>& de_hijos, std::vector<QWidget*>& orden)
{
    if (toma_tabulacion(w))
        orden.push_back(w);
    for (QObject* o : w->children()) {
        auto* hijo = qobject_cast<QWidget*>(o);
        if (hijo != nullptr && !hijo->isWindow() && de_hijos.count(hijo) == 0)
            propios(hijo, de_hijos, orden);
    }
}

void recoge(Componente_t* comp, std::vector<QWidget*>& orden)
{
    if (vk_widget_si_tiene(comp) == nullptr && !comp->sin_widget)
        return;
    // A panel without a widget has only its children's; those of children
    // without one lie on this widget, yet belong to them.
    if (vk_widget_si_tiene(comp) != nullptr) {
        std::set<const QWidget*> de_hijos;
        vk_widgets_de_superficie(comp, [&de_hijos](Componente_t*, QWidget* w) { de_hijos.insert(w); });
        propios(vk_widget_si_tiene(comp), de_hijos, orden);
    }

    std::vector<Componente_t*> hijos = comp->hijos;
    const VkLayout* disposicion = vk_layout_de(comp);
    const auto clave = [disposicion](const Componente_t* h) {
        const VkLayout::Celda* c = disposicion != nullptr ? disposicion->celda_de(h) : nullptr;
        return c != nullptr ? std::make_tuple(0, c->fila, c->columna) : std::make_tuple(1, 0, 0);
    };
    std::stable_sort(hijos.begin(), hijos.end(),
                     [&clave](const Componente_t* a, const Componente_t* b) { return clave(a) < clave(b); });
    for (Componente_t* h : hijos)
        recoge(h, orden);
}

} // namespace

std::vector<QWidget*> vk_orden_tabulacion(Componente_t* raiz, const std::vector<QWidget*>& despues)
{
    std::vector<QWidget*> orden;
    if (raiz != nullptr)
        recoge(raiz, orden);
    for (QWidget* w : despues)
        if (w != nullptr && toma_tabulacion(w))
            orden.push_back(w);
    return orden;
}

bool vk_tabula(QWidget* ventana, const std::vector<QWidget*>& orden, bool adelante)
{
    const auto n = static_cast<std::ptrdiff_t>(orden.size());
    if (n == 0)
        return false;
    // Where the focus is: the control itself, or the one it lies in (the
    // editor open in a table's cell).
    std::ptrdiff_t actual = -1;
    for (QWidget* w = ventana->focusWidget(); w != nullptr && w != ventana && actual < 0; w = w->parentWidget()) {
        const auto it = std::find(orden.begin(), orden.end(), w);
        if (it != orden.end())
            actual = it - orden.begin();
    }
    const std::ptrdiff_t paso = adelante ? 1 : -1;
    std::ptrdiff_t i = actual >= 0 ? actual : (adelante ? -1 : n);
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        i = (i + paso + n) % n;
        QWidget* w = orden[static_cast<size_t>(i)];
        if (w->isVisibleTo(ventana) && w->isEnabled()) {
            w->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}
