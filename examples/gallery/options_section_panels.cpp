// The options page, second section: options that bring panels of their own,
// shown in layers under the radios, as mini tabs that grow with the chosen
// stage, as buttons that open them, and beside each radio.
#include "examples/gallery/options_sections.h"
#include "examples/gallery/pages.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit.h"

#include <string>

namespace {

// Builds four radio groups, each bound to a global number, and lays them out in two columns. The
// groups differ in how an option brings its panel: ready-made and passed in, made on request by a
// callback, or absent. The local `anade` hides the long library call behind them. The print
// function reads the same globals after the dialog, so nothing has to be collected from the
// controls.
constexpr const char* tipo_dato = "ULONG";
// Stands in for the two numeric arguments that none of these options use.
constexpr uint32_t ninguno = VK_NINGUNO;

// Each holds the value given to `anade` for the chosen option, not its position; fase = 1
// therefore starts on "Analysis".
uint32_t cimentacion = 0, fase = 1, informe = 0, carga = 0;
double canto_zapata = 0.6, profundidad_pilote = 12.0;
qzbool con_viga_riostra = CIERTO;
// Edited from both report options, so a change made through one shows in the other's summary as
// well.
uint32_t plantas = 4, sotanos = 1;

// Wraps a single edit row, limited to 0 to 100, in an array because the panel builder takes a list
// of rows. `valor` is bound by address and has to outlive the panel.
Panel_t* panel_numero(const char* nombre, const char16_t* titulo, double* valor, const char16_t* unidad)
{
    ArrPuntero filas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(filas,
                             pnpanel_ed_double_sinconv_u(nombre, titulo, valor, 0.0, 100.0, unidad, 0.01, nullptr));
    return pnpanel_crea_en_vertical_array_edits(nombre, filas);
}

// An option gets either a finished `panel` or the pair of callbacks, with the other left null.
// `valor` must be unique within its group, since it is what the bound variable stores.
void anade(radiogru_t* g, const char* nombre, const char16_t* texto, uint32_t valor, Panel_t* panel,
           const char16_t* titulo = nullptr, callback_t* cb_panel = nullptr, callback_t* cb_texto = nullptr)
{
    radiogru_nousar_anade_u(g, nombre, nullptr, texto, nullptr, nullptr, nullptr, ninguno, ninguno, valor, titulo,
                            panel, cb_panel, cb_texto, tipo_dato);
}

Panel_t* cimentaciones()
{
    radiogru_t* g = radiogru_nousar_crea_ulong("cimentacion", &cimentacion, nullptr, nullptr, tipo_dato);
    anade(g, "zapatas", u"Spread footings", 0, panel_numero("zapata", u"Footing depth", &canto_zapata, u"m"));
    anade(g, "pilotes", u"Piles", 1, panel_numero("pilote", u"Pile length", &profundidad_pilote, u"m"));
    // Built by hand, as panel_numero makes only numeric rows and this option needs a check box.
    Panel_t* losa = panel_crea("losa");
    panel_anade(losa, nousar_check_crea_u("riostra", u"With tie beams", &con_viga_riostra));
    anade(g, "losa", u"Raft", 2, losa);
    radiogru_set_titulo_u(g, u"Foundation", radiogru_titulo::grupo);
    return radiogru_panel_vertical_con_panel_capas_derecha(g);
}

Panel_t* pagina_fase(const char* nombre, const char16_t* texto)
{
    Panel_t* p = panel_crea(nombre);
    panel_anade(p, sttext_crea_u(texto, vk_justifica::izquierda));
    return p;
}

Panel_t* fases()
{
    radiogru_t* g = radiogru_nousar_crea_ulong("fase", &fase, nullptr, nullptr, tipo_dato);
    anade(g, "proyecto", u"Design", 0, pagina_fase("p_proyecto", u"Loads, materials and codes."), u"Design");
    anade(g, "calculo", u"Analysis", 1, pagina_fase("p_calculo", u"Model, combinations and results."), u"Analysis");
    anade(g, "planos", u"Drawings", 2, pagina_fase("p_planos", u"Sheets, details and schedules."), u"Drawings");
    // The titles passed for the three options name their tabs; the text here is the heading of the
    // whole group.
    return radiogru_panel_horizontal_con_solapas(g, u"Stages reached", radiogru_titulo::texto);
}

// Runs when the panel is asked for, not when the page is built, and binds the edits to the
// globals. The result travels as void* because that is the callback's return type.
void* panel_plantas(bloque_parametros_t*)
{
    ArrPuntero filas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(filas, pnpanel_ed_ulong_u("plantas_n", u"Storeys", &plantas, 1, 100, nullptr));
    arr_AppendPunteroConTipo(filas, pnpanel_ed_ulong_u("sotanos_n", u"Basements", &sotanos, 0, 10, nullptr));
    return pnpanel_crea_en_vertical_array_edits("plantas", filas);
}

// Makes a new string on every call, so it shows the current numbers: the starting values give "4
// storeys, 1 basements".
void* resumen_plantas(bloque_parametros_t*)
{
    return nousar_formatea("%u storeys, %u basements", plantas, sotanos);
}

Panel_t* informes()
{
    radiogru_t* g = radiogru_nousar_crea_ulong("informe", &informe, nullptr, nullptr, tipo_dato);
    // No panel is passed: the first callback builds it and the second gives the text that
    // describes its present contents. Each option gets callback objects of its own instead of
    // sharing a pair.
    anade(g, "resumen", u"Summary", 0, nullptr, u"Building…", callback_nousar_crea(&panel_plantas, nullptr),
          callback_nousar_crea(&resumen_plantas, nullptr));
    anade(g, "completo", u"Full report", 1, nullptr, u"Chapters…", callback_nousar_crea(&panel_plantas, nullptr),
          callback_nousar_crea(&resumen_plantas, nullptr));
    return radiogru_panel_horizontal_con_solapas_botones(g, "Report", radiogru_titulo::texto);
}

// These options have no panels at all, so the group is laid out as plain radios in a frame.
Panel_t* cargas()
{
    radiogru_t* g = radiogru_nousar_crea_ulong("carga", &carga, nullptr, nullptr, tipo_dato);
    anade(g, "uso", u"Use", 0, nullptr);
    anade(g, "nieve", u"Snow", 1, nullptr);
    anade(g, "viento", u"Wind", 2, nullptr);
    radiogru_set_con_marco_panel_botones(g);
    return radiogru_panel_horizontal_con_titulo_u(g, u"Leading load", radiogru_titulo::negrita);
}

} // namespace

// Stacks the groups in pairs first and then sets the pairs side by side. Aligning to the top keeps
// the headings level when one column is taller than the other.
Panel_t* gallery_options_section_panels()
{
    Panel_t* izquierda =
        pnpanel_crea_en_vertical_2("izquierda", cimentaciones(), cargas(), pnpanel_alineacion::arriba_ancho_pegado);
    Panel_t* derecha =
        pnpanel_crea_en_vertical_2("derecha", fases(), informes(), pnpanel_alineacion::arriba_ancho_pegado);
    Panel_t* seccion = panel_creaConDisposicion("paneles", dispcaja_creaCajaHorizontal());
    panel_anadePanel(seccion, izquierda);
    panel_anadePanel(seccion, derecha);
    panel_alinear(seccion, vk_alinea::arriba);
    panel_set_margen_entre_celdas(seccion, pnpaleta_tamano(vk_tamano::separacion_doble));
    return seccion;
}

// Prints every foundation's values, not just those of the chosen one. Untouched, the line begins
// "foundation 0 (footing 0.60 m, pile 12.00 m, tie beams yes), stage 1".
void gallery_options_print_panels()
{
    gallery_printf("foundation %u (footing %.2f m, pile %.2f m, tie beams %s), stage %u, report %u, load %u\n",
                   cimentacion, canto_zapata, profundidad_pilote, con_viga_riostra == CIERTO ? "yes" : "no", fase,
                   informe, carga);
}
