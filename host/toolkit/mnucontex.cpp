// Pop-up menus over a menu tree, and the screen position of a component's
// points. The menu runs modally; the entry picked runs after the menu has
// closed, so that its receivers may open dialogs of their own.
#include "platform/velkit/mnucontex.h"
#include "platform/qzassert.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/panel.h"

#include "host/driver_hooks.h"
#include "host/toolkit/arbmenu_qt.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* modulo = "mnucontex (host)";
constexpr int lado_icono = 16;

vk_gancho_menu_t gancho_menu = nullptr;

/// Fills `destino` with the entries of `menu`; sub-menus become sub-menus.
void rellena(QMenu* destino, ArbolMenu_t* menu, std::vector<std::pair<QAction*, ArbolMenu_t*>>& acciones)
{
    // Walks the tree depth first. Entries with options of their own become sub-menus and are left
    // out of `acciones`, so just the leaves can be matched to a pick later.
    for (ArbolMenu_t* nodo : menu->opciones) {
        if (nodo->separador) {
            destino->addSeparator();
            continue;
        }
        const QString texto = vk_qstring(nodo->texto);
        if (!nodo->opciones.empty()) {
            QMenu* sub = destino->addMenu(texto);
            sub->setEnabled(nodo->activo);
            rellena(sub, nodo, acciones);
            continue;
        }
        QAction* a = destino->addAction(texto);
        if (nodo->icono != nullptr)
            a->setIcon(QIcon(vk_imagen_pixmap(nodo->icono, lado_icono)));
        a->setEnabled(nodo->activo);
        if (nodo->conmutable) {
            a->setCheckable(true);
            a->setChecked(nodo->pulsado);
        }
        if (!nodo->tooltip.empty())
            a->setToolTip(vk_qstring(nodo->tooltip));
        // The menu knows its QAction and the tree knows its node; this pair is the link that the
        // launcher uses to get from the action picked back to the node to run.
        acciones.emplace_back(a, nodo);
    }
}

} // namespace

void vk_host_set_gancho_menu(vk_gancho_menu_t gancho)
{
    // Passing null removes the hook; menus opened afterwards run without one.
    gancho_menu = gancho;
}

ArbolMenu_t* arbmenu_anadeOpcionConVisibilidad_u(ArbolMenu_t* menu, const char* nombre, const WCHAR* texto,
                                                 ReceptorAccion_t* receptor, uint32_t, uint32_t, uint32_t)
{
    if (menu == nullptr) {
        error_interno("(menu) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // The three unnamed numbers are ignored. The new entry is handed to the tree and also
    // returned, so that the caller can go on setting it up.
    ArbolMenu_t* opcion =
        arbmenu_creaOpcionConVisibilidad_u(nombre, texto, receptor, 0, 0, nullptr, nullptr, FALSO, 0, 0);
    arbmenu_anade(menu, opcion);
    return opcion;
}

void arbmenu_anadeSeparador(ArbolMenu_t* menu)
{
    if (menu == nullptr) {
        error_interno("(menu) != NULL", modulo, __LINE__, 0);
        return;
    }
    // A separator is an ordinary node with empty name and text, marked by its flag. `rellena`
    // tests that flag first, before looking at text or options.
    ArbolMenu_t* s = arbmenu_creaMenu_u("", u"");
    s->separador = true;
    arbmenu_anade(menu, s);
}

qzbool arbmenu_esSeparador(ArbolMenu_t* nodo)
{
    return nodo != nullptr && nodo->separador ? CIERTO : FALSO;
}

void mnucontex_lanza_menu_contextual(ArbolMenu_t* menu, int32_t x, int32_t y, Dialogo_t* dialogo)
{
    if (menu == nullptr) {
        error_interno("(menu) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Without a dialog the menu has no parent widget and stands alone on the screen.
    QWidget* padre = dialogo != nullptr ? dialogo->ventana.data() : nullptr;
    QMenu emergente(padre);
    std::vector<std::pair<QAction*, ArbolMenu_t*>> acciones;
    rellena(&emergente, menu, acciones);
    // Leaves before the reference is taken, so there is nothing to give back on this path.
    if (emergente.isEmpty())
        return;
    // The menu may go while it is shown (a receiver elsewhere destroying it);
    // a reference keeps its entries alive until the pick has run.
    ++menu->referencias;
    // `exec` blocks until the menu closes, so the hook has to be queued beforehand; the zero timer
    // fires inside the menu's own loop. The menu is the timer's context, and the hook is looked up
    // again at that moment because it may have been removed meanwhile.
    if (gancho_menu != nullptr) {
        QPointer<QMenu> vivo(&emergente);
        QTimer::singleShot(0, &emergente, [vivo] {
            if (vivo != nullptr && gancho_menu != nullptr)
                gancho_menu(vivo.data());
        });
    }
    QAction* elegida = nullptr;
    {
        // The inner block ends the modal scope as soon as the menu closes, before the picked entry
        // runs.
        const VkBucleModal bucle;
        elegida = emergente.exec(QPoint(x, y));
    }
    // Dismissing the menu leaves `elegida` null, which matches no recorded action, so `nodo` stays
    // null and nothing runs.
    ArbolMenu_t* nodo = nullptr;
    for (const auto& [accion, opcion] : acciones)
        if (accion == elegida)
            nodo = opcion;
    Componente_t* origen = dialogo != nullptr && dialogo->panel != nullptr ? panel_getComp(dialogo->panel) : nullptr;
    if (nodo != nullptr)
        vk_arbmenu_ejecuta(nodo, origen);
    // Gives back the reference taken above. If the menu was released elsewhere while it was shown,
    // this was the last one and the tree is deleted here, after the pick has run.
    if (--menu->referencias == 0)
        delete menu;
}

void comp_coordenadasComponenteAPantalla(Componente_t* comp, int32_t* x, int32_t* y)
{
    if (comp == nullptr || x == nullptr || y == nullptr) {
        error_interno("(comp) != NULL && (x) != NULL && (y) != NULL", modulo, __LINE__, 0);
        return;
    }
    // With no corner to be had, the caller's coordinates stay as they were.
    const std::optional<QPoint> esquina = vk_esquina_en(comp, nullptr);
    if (!esquina)
        return;
    // Turns a point relative to the component into a screen point: with the corner at (100, 50),
    // the point (5, 7) becomes (105, 57).
    const QPoint p = *esquina + QPoint(*x, *y);
    *x = p.x();
    *y = p.y();
}
