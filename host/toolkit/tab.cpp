// Tab controls.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/disposicion_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/qzassert.h"
#include "platform/serixa.h"
#include "platform/velkit/tab.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstring>

namespace {

// Shows pages in a QTabWidget and tells their components when they come and go. A page is adopted
// by the tab and enters through hijo_anadido, which also adds its entry to activaciones, so that
// list and the tabs share their indexes. A change of the current tab runs cambia_pagina and then
// the selection receivers. Pages with an activation box write its state to the caller's variable
// when escribe runs.
constexpr const char* modulo = "velkit solapas";
// Pixels asked for on each side of a tab's icon.
constexpr int lado_icono = 16;
/// Mini tabs write smaller than the dialog's font.
constexpr double factor_letra_mini = 0.85;

} // namespace

struct Tab_t : Componente_t
{
    explicit Tab_t(const char* nombre_tab) : Componente_t(nombre_tab, new QTabWidget)
    {
        // Every tab title whole: the control is never narrower than its tabs,
        // instead of hiding some behind scroll arrows.
        solapas()->setUsesScrollButtons(false);
        solapas()->setElideMode(Qt::ElideNone);
        // Adding the first page makes Qt announce a current tab; anadiendo holds that back, so
        // filling the control is not taken for a selection. Otherwise the pages get their events
        // before the selection receivers run, which therefore find pagina_actual already up to
        // date.
        QObject::connect(solapas(), &QTabWidget::currentChanged, solapas(), [this](int) {
            if (anadiendo)
                return;
            cambia_pagina();
            vk_lanza(this, TipoReceptor::seleccion);
        });
    }
    bool muestra_sus_hijos() const override { return true; }
    // Every child but the page in front counts as hidden.
    bool oculta_hijo(const Componente_t* hijo) const override
    {
        return vk_widget_si_tiene(hijo) != solapas()->currentWidget();
    }

    // The page that goes gets 3 through its subtree, the one that comes 4,
    // once the dialog runs.
    void cambia_pagina()
    {
        Componente_t* nueva = vk_comp_de_widget(solapas()->currentWidget());
        // Outside a dialog no events go out, but pagina_actual is still updated, so the first
        // change inside one names the right page as leaving. Equal pages raise nothing.
        if (vk_dialogo_de(this) != nullptr) {
            if (pagina_actual != nullptr && pagina_actual != nueva)
                vk_lanza_en_arbol(pagina_actual, vk_evento::ocultado, false, true);
            if (nueva != nullptr && nueva != pagina_actual)
                vk_lanza_en_arbol(nueva, vk_evento::mostrado, false, true);
        }
        pagina_actual = nueva;
    }
    Componente_t* pagina_actual = nullptr;
    QTabWidget* solapas() const { return static_cast<QTabWidget*>(vk_widget_si_tiene(this)); }

    void hijo_anadido(Componente_t* hijo) override
    {
        anadiendo = true;
        const int i = solapas()->addTab(vk_widget_creandolo(hijo), QIcon(vk_imagen_pixmap(hijo->icono, lado_icono)),
                                        vk_qstring(hijo->texto_u16));
        solapas()->setTabToolTip(i, vk_qstring(hijo->ayuda_u16));
        // Qt shows the first page added, and its signal is being ignored, so the page in front is
        // noted by hand.
        if (pagina_actual == nullptr)
            pagina_actual = hijo;
        anadiendo = false;
        // One entry per page, even without a box, or later indexes would point at another page's
        // box.
        activaciones.push_back({nullptr, nullptr});
    }
    void escribe() override
    {
        for (auto& a : activaciones) {
            // Pages without a box, or with a box but no variable, have nowhere to write.
            if (a.dato == nullptr || a.check == nullptr)
                continue;
            const qzbool v = a.check->isChecked() ? CIERTO : FALSO;
            std::memcpy(a.dato, &v, sizeof v);
        }
    }

    struct Activacion
    {
        // The caller's variable, not owned: it has to stay alive for as long as escribe may run.
        qzbool* dato;
        QCheckBox* check;
    };
    std::vector<Activacion> activaciones;
    std::vector<std::unique_ptr<Receptor_t>> receptores_activacion;
    bool anadiendo = false;
};

namespace {

// Callers pass their own __LINE__, so the report names the place of the failed check and not this
// helper.
bool valido(Tab_t* tab, int linea)
{
    if (tab == nullptr) {
        error_interno("(tab) != NULL", modulo, linea, 0);
        return false;
    }
    return true;
}

} // namespace

Componente_t* tab_crea(const char* nombre, Tab_t** tab)
{
    auto* t = new Tab_t(nombre);
    if (tab != nullptr)
        *tab = t;
    return t;
}

Componente_t* tab_creaMini(const char* nombre, uint32_t, Tab_t** tab)
{
    auto* t = new Tab_t(nombre);
    QFont letra = t->solapas()->font();
    // A QFont holds its size in points or in pixels, and the unused one reads -1. 10 points become
    // 8.5; 13 pixels become 11.05, cut to 11.
    if (letra.pointSizeF() > 0)
        letra.setPointSizeF(letra.pointSizeF() * factor_letra_mini);
    else if (letra.pixelSize() > 0)
        letra.setPixelSize(static_cast<int>(letra.pixelSize() * factor_letra_mini));
    t->solapas()->tabBar()->setFont(letra);
    // Undoes the constructor's choice: a mini tab may be narrower than its titles and scroll them.
    t->solapas()->setUsesScrollButtons(true);
    tab_setTipoMarcoMini(t, vk_marco_mini::linea);
    if (tab != nullptr)
        *tab = t;
    return t;
}

void tab_setTipoMarcoMini(Tab_t* tab, uint32_t tipo)
{
    if (!valido(tab, __LINE__))
        return;
    QTabWidget* w = tab->solapas();
    switch (tipo) {
    case vk_marco_mini::sin_marco:
        w->setDocumentMode(true);
        w->tabBar()->setDrawBase(false);
        break;
    case vk_marco_mini::linea:
        w->setDocumentMode(true);
        w->tabBar()->setDrawBase(true);
        break;
    case vk_marco_mini::marco:
    case vk_marco_mini::marco_ajustado:
        w->setDocumentMode(false);
        w->tabBar()->setDrawBase(true);
        // Both framed kinds draw alike, but only marco stretches its tabs over the free width.
        w->tabBar()->setExpanding(tipo == vk_marco_mini::marco);
        break;
    default: error_interno_default_error(0, 0, modulo, __LINE__, 0); return;
    }
    // Frame and tabs change the room the control needs, so a parent's layout has to measure again.
    if (tab->padre != nullptr && tab->padre->disposicion != nullptr)
        tab->padre->disposicion->invalidate();
}

void tab_establece_visibilidad_de_solapas(Tab_t* tab, ArrBool visibles)
{
    if (!valido(tab, __LINE__))
        return;
    if (visibles == nullptr) {
        error_interno("(visibilidad_solapas) != NULL", modulo, __LINE__, 0);
        return;
    }
    QTabWidget* w = tab->solapas();
    // The shorter of the two rules: tabs beyond the end of the array keep their visibility, and
    // extra values are ignored.
    const int n = std::min(w->count(), static_cast<int>(arr_NumElemsBOOL(visibles)));
    const int actual = w->currentIndex();
    for (int i = 0; i < n; ++i)
        w->setTabVisible(i, arr_GetBOOL(visibles, static_cast<uint32_t>(i)) == CIERTO);
    // A hidden page does not stay in front: the nearest shown one before it
    // comes, else the first shown one.
    if (actual >= 0 && !w->isTabVisible(actual)) {
        int nueva = -1;
        for (int i = actual - 1; i >= 0 && nueva < 0; --i)
            if (w->isTabVisible(i))
                nueva = i;
        for (int i = 0; i < w->count() && nueva < 0; ++i)
            if (w->isTabVisible(i))
                nueva = i;
        if (nueva >= 0)
            w->setCurrentIndex(nueva);
    }
}

Tab_t* tab_getTab(Componente_t* comp)
{
    return dynamic_cast<Tab_t*>(comp);
}

Componente_t* tab_getComponente(Tab_t* tab)
{
    return tab;
}

void tab_setTipoSolapas(Tab_t* tab, uint32_t estilo)
{
    if (!valido(tab, __LINE__))
        return;
    tab->solapas()->setDocumentMode(estilo == vk_estilo_solapas::plano);
}

uint32_t tab_numCarpetas(Tab_t* tab)
{
    return valido(tab, __LINE__) ? static_cast<uint32_t>(tab->solapas()->count()) : 0;
}

void tab_anadeSolapaATab(Tab_t* tab, Panel_t* pagina)
{
    if (!valido(tab, __LINE__) || pagina == nullptr)
        return;
    vk_adopta(tab, vk_comp(pagina));
}

void tab_anadeSolapaATabConActivacion(Tab_t* tab, Panel_t* pagina, qzbool* activacion)
{
    if (!valido(tab, __LINE__) || pagina == nullptr)
        return;
    tab_anadeSolapaATab(tab, pagina);
    // The page just adopted is the last tab, and its entry in activaciones is the last too, which
    // back() below relies on.
    const int i = tab->solapas()->count() - 1;
    auto* check = new QCheckBox;
    qzbool v = FALSO;
    if (activacion != nullptr)
        std::memcpy(&v, activacion, sizeof v);
    check->setChecked(v == CIERTO);
    check->setObjectName(QStringLiteral("activacion"));
    // The tab bar becomes the box's parent and destroys it with itself.
    tab->solapas()->tabBar()->setTabButton(i, QTabBar::LeftSide, check);
    tab->activaciones.back() = {activacion, check};
    // clicked comes from the user's clicks and not from setChecked. The receivers belong to the
    // whole control, so a click on any page's box runs them in the order added, until one sets
    // parar; the change is announced either way.
    QObject::connect(check, &QCheckBox::clicked, check, [tab] {
        const VkDespacho despacho;
        Evento_t evento{tab, 0, false, nullptr};
        for (auto& r : tab->receptores_activacion) {
            r->manejador(&evento, r->bloque);
            if (evento.parar)
                break;
        }
        vk_notifica_cambio(tab);
    });
}

qzbool tab_getEstadoActivacionSolapa(Tab_t* tab, uint32_t indice)
{
    if (!valido(tab, __LINE__) || indice >= tab->activaciones.size())
        return FALSO;
    // Read from the box itself, so it can be ahead of the caller's variable until escribe runs. A
    // page without a box answers FALSO.
    const QCheckBox* c = tab->activaciones[indice].check;
    return c != nullptr && c->isChecked() ? CIERTO : FALSO;
}

void tab_anadeReceptorActivacionSolapa(Tab_t* tab, ReceptorAccion_t* receptor)
{
    if (!valido(tab, __LINE__) || receptor == nullptr) {
        // The tab takes over the receiver in every case, so the caller must not use or free it
        // after a failed call either.
        delete receptor;
        return;
    }
    tab->receptores_activacion.emplace_back(receptor);
}

void tab_cambiaIconoSolapa(Tab_t* tab, Imagen_t* icono, uint32_t indice)
{
    if (!valido(tab, __LINE__) || indice >= static_cast<uint32_t>(tab->solapas()->count()))
        return;
    tab->solapas()->setTabIcon(static_cast<int>(indice), QIcon(vk_imagen_pixmap(icono, lado_icono)));
}

void tab_muestraSolapa(Tab_t* tab, uint32_t indice)
{
    if (!valido(tab, __LINE__) || indice >= static_cast<uint32_t>(tab->solapas()->count()))
        return;
    // Goes through currentChanged, so it raises the same events as a user's click; choosing the
    // tab already in front raises none.
    tab->solapas()->setCurrentIndex(static_cast<int>(indice));
}

uint32_t tab_solapaActiva(Tab_t* tab)
{
    // Qt gives -1 when no tab is current, as in a control without pages.
    if (!valido(tab, __LINE__) || tab->solapas()->currentIndex() < 0)
        return VK_NINGUNO;
    return static_cast<uint32_t>(tab->solapas()->currentIndex());
}
