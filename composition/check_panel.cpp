// Checks over a caller's panel: layered panels that show it while a check is
// ticked (or not), new bound checks above or beside it, the blind effect, the
// wrapped check and the indentation under a check.
#include "composition/pnpanel_checks.h"
#include "composition/pnpanel_interno.h"
#include "support/check.h"
#include "support/handler.h"
#include "support/text.h"

#include "vormika/pnpanel.h"

#include "platform/velkit/check.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"

// Makes a caller's panel appear or disappear with a check. One way wraps the panel in two layers,
// an empty one and the real one, and switches between them; the other, the blind, keeps the panel
// in a grid and changes its visibility. In both, the state is set once while building and a
// receiver then updates it when the check changes. Several functions take the address of the panel
// variable and replace it with the new container, so the caller must go on with the new value.
VK_MODULO(vk_modulo_pnpanel)

namespace {

constexpr const char* nombre_capas = "capas_para_check";
constexpr const char* nombre_persiana = "check_persiana";
// These two numbers are positions, so they must match the order in which the layers are added: the
// empty panel first, the caller's second.
constexpr uint32_t capa_vacia = 0;
constexpr uint32_t capa_panel = 1;
// Extra margin for text under a check, added to the palette's indentation.
constexpr uint16_t pixeles_extra_texto = 5;

// The panel shows when the check is ticked, or when it is not if inverso is CIERTO. Ticked and
// inverse gives layer 0; not ticked and inverse gives layer 1.
uint32_t capa_para(qzbool estado, qzbool inverso)
{
    const bool muestra = inverso == CIERTO ? estado == FALSO : estado == CIERTO;
    return muestra ? capa_panel : capa_vacia;
}

// The parameters after the event match the arguments given to vk::follow_check after its first
// one, so both lists must change together.
void pnpanel_receptor_capas_check(Evento_t*, Componente_t* check, Panel_t* capas, qzbool inverso)
{
    dispcapa_muestraCapa(capas, capa_para(comp_estaMarcado(check), inverso));
}

// Without inverso the value passes through as it is. With it, CIERTO gives FALSO and anything else
// gives CIERTO.
qzbool visible_persiana(qzbool valor, qzbool inverso)
{
    if (inverso == CIERTO)
        return valor == CIERTO ? FALSO : CIERTO;
    return valor;
}

// Reads the state from the check at each event, so one receiver serves for ticking and for
// unticking.
void receptor_persiana(Evento_t*, qzbool inverso, Componente_t* check, Panel_t* panel)
{
    panel_set_visible_and_resize(panel, visible_persiana(comp_estaMarcado(check), inverso));
}

// The layered panel that holds the caller's panel under a check; it replaces
// the caller's variable.
void pnpanel_asocia_panel_a_check_en_capas(Componente_t* check, Panel_t** panel_a_activar_desactivar, int16_t indentado,
                                           qzbool inverso)
{
    REQUIRE_NOT_NULL(panel_a_activar_desactivar);
    // Only the shown layer is validated and written on OK.
    Panel_t* capas = panel_creaConDisposicion(nombre_capas, dispcapa_creaDisposicionEnCapasAceptandoSoloCapaVisible());
    // The empty layer must go in first to be number 0, the one capa_para picks when the panel is
    // not to be seen.
    panel_anadePanel(capas, panel_crea_vacio());
    if (*panel_a_activar_desactivar != nullptr)
        panel_anadePanel(capas, *panel_a_activar_desactivar);
    if (indentado == 1)
        panel_setMargen(capas, pnpaleta_tamano(vk_tamano::indentacion), 0);
    // Sets the first layer from the check's present state, so the panel is right before any event
    // arrives.
    dispcapa_muestraCapa(capas, capa_para(comp_estaMarcado(check), inverso));
    vk::follow_check<pnpanel_receptor_capas_check>(check, check, capas, inverso);
    *panel_a_activar_desactivar = capas;
}

// Options for placing a new check with a panel. The defaults give a check above an indented panel,
// with no line and no default value. Callers name the fields, which must follow this order.
struct CheckSobrePanel
{
    bool con_defecto = false;
    qzbool defecto = FALSO;
    qzbool* estado_defecto = nullptr;
    bool con_linea = false;
    bool indentado = true;
    bool horizontal = false;
};

void pnpanel_pon_checkbox_a_panel_ex(const char* nombre, const WCHAR* texto, qzbool* variable, Panel_t** panel,
                                     const CheckSobrePanel& o)
{
    REQUIRE_NOT_NULL(panel);
    Componente_t* check = o.con_defecto
                              ? nousar_check_creaConValorDefecto_u(nombre, texto, variable, o.defecto, o.estado_defecto)
                              : nousar_check_crea_u(nombre, texto, variable);
    // A local copy takes the layered panel, so the caller's variable is written just once, at the
    // end, with the outer box that holds everything.
    Panel_t* capas = *panel;
    pnpanel_asocia_panel_a_check_en_capas(check, &capas, 1, FALSO);
    Panel_t* exterior =
        panel_creaConDisposicion(nombre, o.horizontal ? dispcaja_creaCajaHorizontal() : dispcaja_creaCajaVertical());
    panel_anade(exterior, check);
    if (o.con_linea)
        panel_anade(exterior, sttext_lineaHorizontal(0));
    panel_anadePanel(exterior, capas);
    // The layers were created with an indentation, so this has to come after that call to put the
    // margin back to 0.
    if (!o.indentado)
        panel_setMargen(capas, 0, 0);
    panel_alinear(exterior, vk_alinea::arriba);
    panel_alinear(exterior, vk_alinea::izquierda);
    *panel = exterior;
}

} // namespace

// For a check that already exists and is placed elsewhere: only the panel is wrapped, with no
// indentation.
void pnpanel_asocia_checkbox_a_panel(Componente_t* comp_check_asociar, Panel_t** panel)
{
    REQUIRE_NOT_NULL(comp_check_asociar);
    pnpanel_asocia_panel_a_check_en_capas(comp_check_asociar, panel, 0, FALSO);
}

void pnpanel_asocia_checkbox_a_panel_inverso(Componente_t* comp_check_asociar, Panel_t** panel)
{
    REQUIRE_NOT_NULL(comp_check_asociar);
    pnpanel_asocia_panel_a_check_en_capas(comp_check_asociar, panel, 0, CIERTO);
}

void pnpanel_pon_checkbox_a_panel_u(const char* nombre, const WCHAR* texto, qzbool* variable, Panel_t** panel)
{
    pnpanel_pon_checkbox_a_panel_ex(nombre, texto, variable, panel, {});
}

void pnpanel_pon_checkbox_a_panel(const char* nombre, const char* texto, qzbool* variable, Panel_t** panel)
{
    pnpanel_pon_checkbox_a_panel_u(nombre, vk::Wide{texto}, variable, panel);
}

// The line goes between check and panel, and the panel is not indented beneath it.
void pnpanel_pon_checkbox_a_panel_con_linea_horizontal(const char* nombre, const char* texto, qzbool* variable,
                                                       Panel_t** panel)
{
    pnpanel_pon_checkbox_a_panel_ex(nombre, vk::Wide{texto}, variable, panel, {.con_linea = true, .indentado = false});
}

// The box is horizontal, so the check comes first and the panel to its right, without indentation.
void pnpanel_pon_checkbox_a_la_izquierda_del_panel_u(const char* nombre, const WCHAR* texto, qzbool* variable,
                                                     Panel_t** panel)
{
    pnpanel_pon_checkbox_a_panel_ex(nombre, texto, variable, panel, {.indentado = false, .horizontal = true});
}

void pnpanel_pon_checkbox_a_la_izquierda_del_panel(const char* nombre, const char* texto, qzbool* variable,
                                                   Panel_t** panel)
{
    pnpanel_pon_checkbox_a_la_izquierda_del_panel_u(nombre, vk::Wide{texto}, variable, panel);
}

void pnpanel_pon_checkbox_a_panel_con_valores_por_defecto_u(const char* nombre, const WCHAR* texto, qzbool* variable,
                                                            qzbool defecto, qzbool* estado_defecto, Panel_t** panel)
{
    pnpanel_pon_checkbox_a_panel_ex(nombre, texto, variable, panel,
                                    {.con_defecto = true, .defecto = defecto, .estado_defecto = estado_defecto});
}

void pnpanel_pon_checkbox_a_panel_con_valores_por_defecto(const char* nombre, const char* texto, qzbool* variable,
                                                          qzbool defecto, qzbool* estado_defecto, Panel_t** panel)
{
    pnpanel_pon_checkbox_a_panel_con_valores_por_defecto_u(nombre, vk::Wide{texto}, variable, defecto, estado_defecto,
                                                           panel);
}

// The blind has two rows, the check above and the panel below. A null panel leaves the second row
// empty and connects no receiver.
Panel_t* pnpanel_check_con_panel_efecto_persiana(const char* nombre, qzbool* variable, const WCHAR* texto,
                                                 const WCHAR* ayuda, qzbool inverso, Panel_t* panel,
                                                 Componente_t** check_out)
{
    // The variable is read just below to set the first state, before the check exists, so it
    // cannot be null.
    REQUIRE_NOT_NULL_OR(variable, nullptr);
    // For example, with the variable and inverso both CIERTO the panel starts hidden.
    if (panel != nullptr)
        panel_set_visible_and_resize(panel, visible_persiana(*variable, inverso));
    Panel_t* grid = panel_creaConDisposicion(nombre_persiana, dispcaja_creaGrid(2, 1));
    Componente_t* check = nousar_check_crea_u(nombre, texto, variable);
    comp_setAyuda_u(check, ayuda);
    panel_anadeEnGrid(grid, 0, 0, check);
    if (panel != nullptr) {
        panel_setEnGrid(grid, 1, 0, panel);
        // The blind follows changes only; a shown dialog does not reset it.
        vk::on_event<receptor_persiana>(check, vk_evento::marcado, inverso, check, panel);
        // Both events are needed: with only one, the panel would follow the check in a single
        // direction.
        vk::on_event<receptor_persiana>(check, vk_evento::desmarcado, inverso, check, panel);
    }
    panel_alinear(grid, vk_alinea::izquierda);
    if (check_out != nullptr)
        *check_out = check;
    return grid;
}

// The returned panel wraps the check, so check_out is how a caller gets the check itself, for
// instance to tie a panel to it later.
Panel_t* pnpanel_check_u(const char* nombre, const WCHAR* texto, qzbool* variable, Componente_t** check_out)
{
    Componente_t* check = nousar_check_crea_u(nombre, texto, variable);
    if (check_out != nullptr)
        *check_out = check;
    return pnpanel_encapsula(check, vk_alinea::izquierda);
}

Panel_t* pnpanel_check(const char* nombre, const char* texto, qzbool* variable, Componente_t** check_out)
{
    return pnpanel_check_u(nombre, vk::Wide{texto}, variable, check_out);
}

void pnpanel_pon_indentacion_check_a_panel(Panel_t* panel)
{
    panel_setMargen(panel, pnpaleta_tamano(vk_tamano::indentacion), 0);
}

// The sum is computed as int, hence the cast back to the 16 bits of the margin.
void pnpanel_pon_indentacion_check_a_panel_texto(Panel_t* panel)
{
    panel_setMargen(panel, static_cast<uint16_t>(pnpaleta_tamano(vk_tamano::indentacion) + pixeles_extra_texto), 0);
}
