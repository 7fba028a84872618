// How a component follows a check: the nine visibility types and the
// receivers that apply them.
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "platform/velkit/componente.h"

#include <array>

using namespace vk::pnpanel;

VK_MODULO(vk_modulo_pnpanel)

namespace {

// What a flag follows: the check's state, its opposite, nothing, or (for
// the enabled flag) whatever the caller forces.
enum class Sigue { marcado, no_marcado, siempre, nunca, forzado };

struct Regla
{
    Sigue visible;
    bool con_resize;
    Sigue activo;
};

constexpr std::array<Regla, pnpanel_visibilidad::ultimo + 1> reglas = {{
    {Sigue::marcado, false, Sigue::forzado},
    {Sigue::marcado, true, Sigue::forzado},
    {Sigue::no_marcado, false, Sigue::forzado},
    {Sigue::no_marcado, true, Sigue::forzado},
    {Sigue::siempre, false, Sigue::marcado},
    {Sigue::siempre, false, Sigue::no_marcado},
    {Sigue::siempre, false, Sigue::forzado},
    {Sigue::siempre, false, Sigue::siempre},
    {Sigue::siempre, false, Sigue::nunca},
}};

qzbool evalua(Sigue s, bool marcado)
{
    switch (s) {
    case Sigue::marcado: return marcado ? CIERTO : FALSO;
    case Sigue::no_marcado: return marcado ? FALSO : CIERTO;
    case Sigue::siempre:
    case Sigue::forzado: return CIERTO;
    case Sigue::nunca: return FALSO;
    }
    return FALSO;
}

void receptor_visibilidad_comp(Evento_t*, Componente_t* check, Componente_t* comp,
                               pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    aplica_tipo_visibilidad_estado(comp, tipo, comp_estaMarcado(check));
}

} // namespace

bool vk::pnpanel::pnpanel_estado_tipo_visibilidad(pnpanel_tipo_visibilidad_check_edit_t tipo, qzbool forzar_activo,
                                                  qzbool estado, qzbool* visible, qzbool* con_resize, qzbool* activo)
{
    REQUIRE_NOT_NULL_OR(visible, false);
    REQUIRE_NOT_NULL_OR(con_resize, false);
    REQUIRE_NOT_NULL_OR(activo, false);
    if (tipo > pnpanel_visibilidad::ultimo) {
        REPORT_UNHANDLED();
        return false;
    }
    const Regla& r = reglas[tipo];
    const bool marcado = estado == CIERTO;
    *visible = evalua(r.visible, marcado);
    *con_resize = r.con_resize ? CIERTO : FALSO;
    if (r.activo != Sigue::forzado || forzar_activo == CIERTO)
        *activo = evalua(r.activo, marcado);
    return true;
}

void vk::pnpanel::pnpanel_aplica_visibilidad_comp(Componente_t* comp, qzbool visible, qzbool con_resize, qzbool activo)
{
    REQUIRE_NOT_NULL(comp);
    // Hiding without re-layout keeps the room, so the dialog does not jump.
    if (con_resize == CIERTO || visible != FALSO)
        comp_set_visible_and_resize(comp, visible);
    else
        comp_setVisible(comp, FALSO);
    comp_set_analizable_al_finalizar(comp, visible);
    comp_setActivo(comp, activo);
}

void vk::pnpanel::aplica_tipo_visibilidad_estado(Componente_t* comp, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                                 qzbool estado)
{
    // A type out of range is reported and leaves the component as it is.
    qzbool visible = CIERTO, con_resize = FALSO, activo = CIERTO;
    if (pnpanel_estado_tipo_visibilidad(tipo, CIERTO, estado, &visible, &con_resize, &activo))
        pnpanel_aplica_visibilidad_comp(comp, visible, con_resize, activo);
}

void vk::pnpanel::pnpanel_asocia_comp_a_check(Componente_t* check, Componente_t* comp,
                                              pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    REQUIRE_NOT_NULL(check);
    REQUIRE_NOT_NULL(comp);
    // Out of range: reported once, and the component keeps its state.
    if (tipo > pnpanel_visibilidad::ultimo) {
        REPORT_UNHANDLED();
        return;
    }
    vk::follow_check<receptor_visibilidad_comp>(check, check, comp, tipo);
    aplica_tipo_visibilidad_estado(comp, tipo, comp_estaMarcado(check));
}
