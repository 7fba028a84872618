// Tab controls.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"

#include "platform/qzassert.h"
#include "platform/velkit/tab.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>

#include <cstring>

namespace {

constexpr const char* modulo = "velkit solapas";
constexpr int lado_icono = 16;

} // namespace

struct Tab_t : Componente_t
{
    explicit Tab_t(const char* nombre_tab) : Componente_t(nombre_tab, new QTabWidget)
    {
        QObject::connect(solapas(), &QTabWidget::currentChanged, solapas(), [this](int) {
            if (anadiendo)
                return;
            cambia_pagina();
            vk_lanza(this, TipoReceptor::seleccion);
        });
    }
    bool muestra_sus_hijos() const override { return true; }
    bool oculta_hijo(const Componente_t* hijo) const override { return hijo->widget != solapas()->currentWidget(); }

    // The page that goes gets 3 through its subtree, the one that comes 4,
    // once the dialog runs.
    void cambia_pagina()
    {
        Componente_t* nueva = vk_comp_de_widget(solapas()->currentWidget());
        if (vk_dialogo_de(this) != nullptr) {
            if (pagina_actual != nullptr && pagina_actual != nueva)
                vk_lanza_en_arbol(pagina_actual, vk_evento::ocultado, false, true);
            if (nueva != nullptr && nueva != pagina_actual)
                vk_lanza_en_arbol(nueva, vk_evento::mostrado, false, true);
        }
        pagina_actual = nueva;
    }
    Componente_t* pagina_actual = nullptr;
    QTabWidget* solapas() const { return static_cast<QTabWidget*>(widget.data()); }

    void hijo_anadido(Componente_t* hijo) override
    {
        anadiendo = true;
        const int i = solapas()->addTab(hijo->widget, QIcon(vk_imagen_pixmap(hijo->icono, lado_icono)),
                                        QString::fromStdU16String(hijo->texto_u16));
        solapas()->setTabToolTip(i, QString::fromStdU16String(hijo->ayuda_u16));
        if (pagina_actual == nullptr)
            pagina_actual = hijo;
        anadiendo = false;
        activaciones.push_back({nullptr, nullptr});
    }
    void escribe() override
    {
        for (auto& a : activaciones) {
            if (a.dato == nullptr || a.check == nullptr)
                continue;
            const qzbool v = a.check->isChecked() ? CIERTO : FALSO;
            std::memcpy(a.dato, &v, sizeof v);
        }
    }

    struct Activacion
    {
        qzbool* dato;
        QCheckBox* check;
    };
    std::vector<Activacion> activaciones;
    std::vector<std::unique_ptr<Receptor_t>> receptores_activacion;
    bool anadiendo = false;
};

namespace {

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
    const int i = tab->solapas()->count() - 1;
    auto* check = new QCheckBox;
    qzbool v = FALSO;
    if (activacion != nullptr)
        std::memcpy(&v, activacion, sizeof v);
    check->setChecked(v == CIERTO);
    check->setObjectName(QStringLiteral("activacion"));
    tab->solapas()->tabBar()->setTabButton(i, QTabBar::LeftSide, check);
    tab->activaciones.back() = {activacion, check};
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
    const QCheckBox* c = tab->activaciones[indice].check;
    return c != nullptr && c->isChecked() ? CIERTO : FALSO;
}

void tab_anadeReceptorActivacionSolapa(Tab_t* tab, ReceptorAccion_t* receptor)
{
    if (!valido(tab, __LINE__) || receptor == nullptr) {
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
    tab->solapas()->setCurrentIndex(static_cast<int>(indice));
}

uint32_t tab_solapaActiva(Tab_t* tab)
{
    if (!valido(tab, __LINE__) || tab->solapas()->currentIndex() < 0)
        return VK_NINGUNO;
    return static_cast<uint32_t>(tab->solapas()->currentIndex());
}
