// Showing, hiding, enabling and disabling rows from outside, also while the
// dialog runs; and the same rules applied to single components.
#include "composition/pnpanel_checks.h"
#include "editforms/formulario_interno.h"
#include "support/check.h"

#include "vormika/pnpanel.h"

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

inline constexpr qzbool forzado = CIERTO;
inline constexpr qzbool sin_forzar = FALSO;

// Sets the row's own state by the rule `tipo` for `estado`, in the caller's
// block or in one of its own. A row never laid out needs no block: its state
// is taken when the form is built.
void pnpanel_ed_aplica_visibilidad(i_edit_t* edit, qzbool estado, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                   qzbool forzar, pnpanel_redisp_t* redisp)
{
    if (edit == nullptr)
        return;
    pnpanel_redisp_t* propio = redisp == nullptr ? pnpanel_inicio_redisp_edit(edit) : nullptr;
    pnpanel_aplica_tipo_visibilidad_edit(edit, tipo, forzar, estado, redisp != nullptr ? redisp : propio);
    pnpanel_fin_redisp(&propio);
}

} // namespace

void pnpanel_ed_set_visible(i_edit_t* edit, qzbool visible)
{
    pnpanel_ed_aplica_visibilidad(edit, visible, pnpanel_visibilidad::visible_si_marcado, forzado, nullptr);
}

void pnpanel_ed_set_visible_and_resize(i_edit_t* edit, qzbool visible)
{
    pnpanel_ed_aplica_visibilidad(edit, visible, pnpanel_visibilidad::visible_si_marcado_redispone, forzado, nullptr);
}

void pnpanel_ed_set_visible_and_resize_con_redisp(i_edit_t* edit, qzbool visible, pnpanel_redisp_t* redisp)
{
    pnpanel_ed_aplica_visibilidad(edit, visible, pnpanel_visibilidad::visible_si_marcado_redispone, forzado, redisp);
}

void pnpanel_ed_set_activo(i_edit_t* edit, qzbool activo)
{
    pnpanel_ed_aplica_visibilidad(edit, activo, pnpanel_visibilidad::activo_si_marcado, forzado, nullptr);
}

void pnpanel_ed_set_visible_ex(i_edit_t* edit, qzbool estado, pnpanel_tipo_visibilidad_check_edit_t tipo,
                               pnpanel_redisp_t* redisp)
{
    pnpanel_ed_aplica_visibilidad(edit, estado, tipo, sin_forzar, redisp);
}

void pnpanel_aplica_tipo_visibilidad_a_comp(Componente_t* comp, pnpanel_tipo_visibilidad_check_edit_t tipo,
                                            qzbool estado)
{
    vk::pnpanel::aplica_tipo_visibilidad_estado(comp, tipo, estado);
}

void pnpanel_append_receptores_tipo_visibilidad_a_componente(Componente_t* check, Componente_t* comp,
                                                             pnpanel_tipo_visibilidad_check_edit_t tipo)
{
    vk::pnpanel::pnpanel_asocia_comp_a_check(check, comp, tipo);
}
