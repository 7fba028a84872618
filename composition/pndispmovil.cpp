// Split panels with a part that can be hidden and shown again.
#include "support/check.h"
#include "support/memory.h"

#include "vormika/pndispmovil.h"
#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/panel.h"

VK_MODULO("pndispmovil (VORMIKA.DLL)")

namespace {

// Children of the split panel.
namespace hijo {
inline constexpr uint32_t primero = 0;
inline constexpr uint32_t divisor = 1;
inline constexpr uint32_t segundo = 2;
} // namespace hijo

/// Where a part shown again after being left at the very end goes.
constexpr double proporcion_minima_al_mostrar = 0.01;

} // namespace

struct pndispmovil_t
{
    char* nombre = nullptr;
    qzbool horizontal = FALSO;
    Panel_t* panel1 = nullptr;
    Panel_t* panel2 = nullptr;
    double proporcion = 0.5;
    uint32_t tipo_divisor = 0;
    qzbool con_boton_cerrar = FALSO;
    uint32_t indice_ocultable = hijo::segundo;
    qzbool visible = CIERTO;
    Panel_t* panel_completo = nullptr;
    Panel_t* panel_ocultable = nullptr;

    ~pndispmovil_t() { qzarstr_destruye(&nombre); }
};

VK_TYPE_TAG(pndispmovil_t);

namespace {

pndispmovil_t* crea(qzbool horizontal, const char* nombre, Panel_t* panel1, Panel_t* panel2, double proporcion,
                    qzbool panel1_ocultable, uint32_t tipo_divisor)
{
    REQUIRE_NOT_NULL_OR(panel1, nullptr);
    REQUIRE_NOT_NULL_OR(panel2, nullptr);
    REQUIRE_OR(proporcion >= 0. && proporcion <= 1., nullptr);
    auto* rec = vk::make<pndispmovil_t>();
    rec->nombre = nombre != nullptr ? cad_copia_cadena(nombre) : nullptr;
    rec->horizontal = horizontal;
    rec->panel1 = panel1;
    rec->panel2 = panel2;
    rec->proporcion = proporcion;
    rec->tipo_divisor = tipo_divisor;
    rec->indice_ocultable = panel1_ocultable == CIERTO ? hijo::primero : hijo::segundo;
    return rec;
}

Panel_t* parte_ocultable(const pndispmovil_t* rec)
{
    return rec->indice_ocultable == hijo::primero ? rec->panel1 : rec->panel2;
}

/// The first part's share that hides the part that can be hidden.
double proporcion_oculto(const pndispmovil_t* rec)
{
    return rec->indice_ocultable == hijo::primero ? 0.0 : 1.0;
}

bool tiene_divisor(const pndispmovil_t* rec)
{
    return rec->tipo_divisor != 0;
}

/// The child index of the part that can be hidden; without a divider the
/// second part is child 1.
uint32_t indice_hijo_ocultable(const pndispmovil_t* rec)
{
    return rec->indice_ocultable == hijo::segundo && !tiene_divisor(rec) ? hijo::divisor : rec->indice_ocultable;
}

void aplica_visible(pndispmovil_t* rec, qzbool visible)
{
    Panel_t* split = rec->panel_completo;
    Componente_t* divisor = tiene_divisor(rec) ? comp_getHijo(panel_getComp(split), hijo::divisor) : nullptr;
    comp_bloquea_redisponer(CIERTO);
    if (visible == CIERTO) {
        if (rec->proporcion == 0.0)
            rec->proporcion = proporcion_minima_al_mostrar;
        panel_set_visible_and_resize(rec->panel_ocultable, CIERTO);
        panel_set_visible_and_resize(parte_ocultable(rec), CIERTO);
        if (divisor != nullptr)
            comp_set_visible_and_resize(divisor, CIERTO);
        panel_cambiaPorcentajePanelMovil(split, rec->proporcion);
    } else {
        const double actual = panel_getPorcentajePanelMovil(split);
        if (actual != 0.0 && actual != 1.0)
            rec->proporcion = actual;
        panel_set_visible_and_resize(rec->panel_ocultable, FALSO);
        panel_set_visible_and_resize(parte_ocultable(rec), FALSO);
        if (divisor != nullptr)
            comp_set_visible_and_resize(divisor, FALSO);
        panel_cambiaPorcentajePanelMovil(split, proporcion_oculto(rec));
    }
    comp_bloquea_redisponer(FALSO);
    if (comp_hay_que_redisponer_tras_desbloquear() == CIERTO)
        comp_redisponeDialogoComponente(panel_getComp(split), 0);
}

} // namespace

pndispmovil_t* pndispmovil_crea_en_horizontal(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                              double proporcion_panel1, qzbool panel1_ocultable, uint32_t tipo_divisor)
{
    return crea(CIERTO, nombre, panel1, panel2, proporcion_panel1, panel1_ocultable, tipo_divisor);
}

pndispmovil_t* pndispmovil_crea_en_vertical(const char* nombre, Panel_t* panel1, Panel_t* panel2,
                                            double proporcion_panel1, qzbool panel1_ocultable, uint32_t tipo_divisor)
{
    return crea(FALSO, nombre, panel1, panel2, proporcion_panel1, panel1_ocultable, tipo_divisor);
}

Panel_t* pndispmovil_panel(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, nullptr);
    REQUIRE_TEXT_OR(pndispmovil->panel_completo == nullptr, "pndispmovil->panel_completo == NULL", nullptr);
    REQUIRE_TEXT_OR(pndispmovil->panel_ocultable == nullptr, "pndispmovil->panel_ocultable == NULL", nullptr);
    pndispmovil_t* rec = pndispmovil;
    const double inicial = rec->visible == CIERTO ? rec->proporcion : proporcion_oculto(rec);
    rec->panel_ocultable = parte_ocultable(rec);
    Panel_t* split =
        rec->horizontal == CIERTO
            ? pnpanel_crea_en_proporcion_horizontal(rec->nombre, rec->panel1, rec->panel2, inicial, rec->tipo_divisor)
            : pnpanel_crea_en_proporcion_vertical(rec->nombre, rec->panel1, rec->panel2, inicial, rec->tipo_divisor);
    rec->panel_completo = split;
    if (rec->visible != CIERTO)
        aplica_visible(rec, FALSO);
    vk::tie(panel_getComp(split), rec);
    return split;
}

void pndispmovil_set_visible_panel_ocultable(pndispmovil_t* pndispmovil, qzbool visible)
{
    REQUIRE_NOT_NULL(pndispmovil);
    if (pndispmovil->visible == visible)
        return;
    if (pndispmovil->panel_completo == nullptr) {
        if (Panel_t* parte = parte_ocultable(pndispmovil); parte != nullptr)
            panel_set_visible_and_resize(parte, visible);
    } else {
        aplica_visible(pndispmovil, visible);
    }
    pndispmovil->visible = visible;
}

qzbool pndispmovil_get_visible_panel_ocultable(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, FALSO);
    return pndispmovil->visible;
}

Componente_t* pndispmovil_get_comp_panel_ocultable(pndispmovil_t* pndispmovil)
{
    REQUIRE_NOT_NULL_OR(pndispmovil, nullptr);
    if (pndispmovil->panel_completo == nullptr)
        return nullptr;
    return comp_getHijo(panel_getComp(pndispmovil->panel_completo), indice_hijo_ocultable(pndispmovil));
}
