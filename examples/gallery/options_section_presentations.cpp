// The options page, first section: the floor type of a storey chosen as
// radios, as a drop-down, as group panels, as picture buttons, through a
// picture button and as a form row. Each form keeps its own copy of the
// value, so that OK shows what each one chose.
#include "examples/gallery/options_sections.h"
#include "examples/gallery/pages.h"

#include "vormika/grupanel.h"
#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/velkit.h"

#include <array>

namespace {

// Builds six presentations of one four-way choice and stacks them in two columns. Each
// presentation gets its own radiogru_t from grupo_forjado, bound to its own slot of the static
// array forjado; the group is configured first, then turned into a panel, then wrapped in a titled
// group. The slots outlive the panels, so gallery_options_print_presentations can read them after
// the dialog has closed. It writes through gallery_printf, which discards the text unless a page's
// tras_aceptar is running.
constexpr const char* tipo_dato = "TIPO_FORJADO";
constexpr uint32_t ninguno = VK_NINGUNO;

// Each value indexes both forjado and the labels in formas. num_formas must stay last because it
// counts the others. A new presentation goes before it and needs a starting value and a label too,
// or the print loop would read past the end of formas.
enum Forma { radios, desplegable, grupos, botones, boton_imagen, fila, num_formas };
// Every slot starts at 1, which is the waffle slab, the second entry of opciones.
std::array<uint32_t, num_formas> forjado = {1, 1, 1, 1, 1, 1};

struct Opcion
{
    const char* nombre;
    const char16_t* texto;
    const char16_t* tooltip;
    uint32_t icono; // a system icon kind
};
// The position in this array is the value that the groups bind and the page prints: 0 is the
// one-way slab, 3 the composite deck. Reordering the entries changes what a stored number means.
constexpr std::array opciones = {
    Opcion{"unidireccional", u"One-way slab", u"Joists spanning in one direction", vk_icono_sistema::informacion},
    Opcion{"reticular", u"Waffle slab", u"Ribs in two directions over hollow blocks", vk_icono_sistema::pregunta},
    Opcion{"losa", u"Solid slab", u"Reinforced concrete of constant depth", vk_icono_sistema::advertencia},
    Opcion{"mixto", u"Composite deck", u"Profiled steel sheet with a concrete topping", vk_icono_sistema::error},
};

// Fills a group with the four options, bound to `item`, which must live as long as the group. The
// two flags choose the pictures: con_iconos gives 16-pixel icons, con_imagenes 32-pixel ones, and
// with both false the options carry text alone.
radiogru_t* grupo_forjado(uint32_t* item, bool con_imagenes, bool con_iconos)
{
    radiogru_t* g = radiogru_nousar_crea_ulong("forjado", item, nullptr, nullptr, tipo_dato);
    for (uint32_t i = 0; i < opciones.size(); ++i) {
        const Opcion& o = opciones[i];
        // The loop index i is the option's value, and a new image is created for each option of
        // each group, so no two groups are given the same one. The type name is the same constant
        // the group was created with.
        radiogru_nousar_anade_u(g, o.nombre, con_iconos ? imagen_creaPredefinida(o.icono, 16, 16) : nullptr, o.texto,
                                o.tooltip, nullptr, con_imagenes ? imagen_creaPredefinida(o.icono, 32, 32) : nullptr,
                                ninguno, ninguno, i, nullptr, nullptr, nullptr, nullptr, tipo_dato);
    }
    return g;
}

Panel_t* titulado(const char16_t* titulo, Panel_t* panel)
{
    return grupanel_panel_con_titulo_u(titulo, panel, grupanel_estilo::titulo);
}

} // namespace

Panel_t* gallery_options_section_presentations()
{
    radiogru_t* g_radios = grupo_forjado(&forjado[radios], false, true);
    radiogru_set_con_cuadro_tooltip(g_radios);
    Panel_t* p_radios = titulado(u"Radios with icons and the tooltip box", radiogru_panel_vertical(g_radios));

    radiogru_t* g_popup = grupo_forjado(&forjado[desplegable], false, true);
    radiogru_set_texto_linea2_boton_u(g_popup, u"Needs a steel supplier");
    radiogru_set_ancho_minimo_pixels_popup(g_popup, 200);
    Panel_t* p_popup = titulado(u"A drop-down", radiogru_panel_popup_con_titulo_u(g_popup, u"Floor"));

    radiogru_t* g_grupos = grupo_forjado(&forjado[grupos], false, false);
    Panel_t* p_grupos = titulado(u"Group panels", radiogru_panel_vertical_gruvormika(g_grupos));

    radiogru_t* g_botones = grupo_forjado(&forjado[botones], true, false);
    radiogru_set_con_texto_en_boton_imagen(g_botones, CIERTO);
    Panel_t* p_botones =
        titulado(u"Picture buttons", radiogru_panel_imagenes_aspecto_foto_con_capas(g_botones, 1, nullptr));

    radiogru_t* g_boton = grupo_forjado(&forjado[boton_imagen], true, false);
    radiogru_set_alineacion_panel_imagen_asociada(g_boton, radiogru_imagen_asociada::derecha);
    Panel_t* p_boton = titulado(
        u"A picture that opens the others",
        radiogru_panel_boton_seleccion_imagen_sin_tamanyo_dado_con_capas_u(g_boton, u"Floor type", 4, nullptr));

    radiogru_t* g_fila = grupo_forjado(&forjado[fila], false, false);
    // The form panel takes an array of rows, so even this single row has to be appended to one
    // that starts empty.
    ArrPuntero filas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(filas, radiogru_ed_popup_u(u"Floor of the roof", g_fila));
    Panel_t* p_fila = titulado(u"A form row", pnpanel_crea_en_vertical_array_edits("fila", filas));

    Panel_t* izquierda =
        pnpanel_crea_en_vertical_2("izquierda", p_radios, p_grupos, pnpanel_alineacion::arriba_ancho_pegado);
    Panel_t* derecha =
        pnpanel_crea_en_vertical_2("derecha", p_popup, p_botones, pnpanel_alineacion::arriba_ancho_pegado);
    // The two-panel builder is applied again to its own result to reach four rows. The nesting
    // order is the order from top to bottom: drop-down, picture buttons, the picture that opens
    // the others, form row.
    derecha = pnpanel_crea_en_vertical_2("derecha_2", derecha, p_boton, pnpanel_alineacion::arriba_ancho_pegado);
    derecha = pnpanel_crea_en_vertical_2("derecha_3", derecha, p_fila, pnpanel_alineacion::arriba_ancho_pegado);
    Panel_t* seccion = panel_creaConDisposicion("presentaciones", dispcaja_creaCajaHorizontal());
    panel_anadePanel(seccion, izquierda);
    panel_anadePanel(seccion, derecha);
    // The columns differ in height, so both are aligned at the top.
    panel_alinear(seccion, vk_alinea::arriba);
    panel_set_margen_entre_celdas(seccion, pnpaleta_tamano(vk_tamano::separacion_doble));
    return seccion;
}

void gallery_options_print_presentations()
{
    // The labels follow the order of Forma. With nothing changed the lines run from "radios: floor
    // type 1" to "row: floor type 1".
    static const char* formas[] = {"radios", "drop-down", "group panels", "picture buttons", "picture", "row"};
    for (uint32_t i = 0; i < num_formas; ++i)
        gallery_printf("%s: floor type %u\n", formas[i], forjado[i]);
}
