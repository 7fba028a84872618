// Boxes, borders, lines and wrappers around a few bound values, as an
// application would lay out a small settings dialog.
#include "examples/gallery/pages.h"
#include "examples/gallery/sections.h"

#include "vormika/pnlinsep.h"
#include "vormika/pnpanel.h"

#include "platform/glifora2.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

namespace {

// Lays out a small settings form and prints the values behind it. gallery_section_containers binds
// its controls to the fields of the single static Ajustes, and gallery_print_containers reads the
// same fields once the page is accepted. Since that object outlives the panels, the addresses held
// by the controls stay valid and a page opened again starts from the current values. The builder
// has to run before the printer, because it gives proyecto its first text.
struct Ajustes
{
    // Null until the form is first built; from then on it holds a string of its own.
    WCHAR* proyecto = nullptr;
    uint32_t plantas = 4;
    double altura = 3.05;
    qzbool sotano = CIERTO;
    qzbool cubierta = FALSO;
};

Ajustes ajustes;

// Puts the title and the control in two cells of equal width, so the controls of successive rows
// start at the same place when the rows are equally wide.
Panel_t* fila(const WCHAR* titulo, Componente_t* control)
{
    Panel_t* texto = pnpanel_encapsula(sttext_crea_u(titulo, vk_justifica::izquierda), vk_alinea::izquierda);
    return pnpanel_crea_en_horizontal_mismo_ancho_2(
        "fila", texto, pnpanel_encapsula_comp_alineado(control, pnpanel_alineacion::arriba_izquierda),
        pnpanel_alineacion::centro_izquierda_margen);
}

} // namespace

Panel_t* gallery_section_containers()
{
    // Runs on the first build only, so a name entered earlier survives reopening the page. The
    // edit control is given the address of this pointer, hence a copy and not the literal itself.
    if (ajustes.proyecto == nullptr)
        ajustes.proyecto = widestr_nousar_copia(u"Torre norte", "gallery", __LINE__);

    // The starting values lie within the limits given to the controls: 4 storeys between 1 and 80,
    // and a height of 3.05 between 2.0 and 6.0. No unit is passed for the height, so its title
    // names metres.
    Panel_t* datos = pnpanel_crea_en_vertical_5(
        "datos", fila(u"Project", edittext_getComp(nousar_edittext_creaConDato_u("proyecto", &ajustes.proyecto, 20))),
        fila(u"Storeys", editulon_getComp(nousar_editulon_crea_u("plantas", &ajustes.plantas, 1, 80, 1, VK_SIN_UNIDAD,
                                                                 u"Storeys", 6))),
        fila(u"Storey height (m)", editdoub_getComp(editdoub_nousar_crea_u("altura", &ajustes.altura, 2.0, 6.0, 0.01,
                                                                           VK_SIN_UNIDAD, u"Storey height", 6))),
        pnpanel_linea_horizontal_con_margen(),
        pnpanel_crea_en_horizontal_2(
            "opciones",
            pnpanel_encapsula_comp_alineado(nousar_check_crea_u("sotano", u"Basement", &ajustes.sotano),
                                            pnpanel_alineacion::arriba_izquierda),
            pnpanel_encapsula_comp_alineado(nousar_check_crea_u("cubierta", u"Green roof", &ajustes.cubierta),
                                            pnpanel_alineacion::arriba_izquierda),
            pnpanel_alineacion::arriba_izquierda_margen),
        pnpanel_alineacion::arriba_ancho_margen);
    pnpanel_set_margen_exterior(datos, pnpanel_margen_exterior::simple);

    Componente_t* nota =
        sttext_crea_u(u"Values are written back only when the dialog is accepted.", vk_justifica::izquierda);
    // The font is set on the static text inside the component, so it is fetched from there before
    // the component is wrapped in panels.
    sttext_setTipoLetra(sttext_getStText(nota), vk_letra::pequena);
    Panel_t* notas = pnpanel_encapsula_panel_info(pnpanel_encapsula(nota, vk_alinea::izquierda));

    // The three buttons are expanded within their cells, so they share the width of the column
    // whatever the length of their texts.
    Panel_t* botones = pnpanel_crea_en_vertical_3(
        "acciones",
        pnpanel_encapsula_comp_alineado(boton_crea_u("importar", u"Import…", nullptr), pnpanel_alineacion::expandido),
        pnpanel_encapsula_comp_alineado(boton_crea_u("exportar", u"Export…", nullptr), pnpanel_alineacion::expandido),
        pnpanel_encapsula_comp_alineado(boton_crea_u("restaurar", u"Defaults", nullptr), pnpanel_alineacion::expandido),
        pnpanel_alineacion::arriba_ancho_pegado_margen);

    // The west side is null, so the form takes the centre and the east side holds the vertical
    // line followed by the buttons.
    Panel_t* principal = pnpanel_crea_en_bordes_3_oeste_centro_este(
        "principal", nullptr, datos,
        pnpanel_crea_en_horizontal_2("lado", pnpanel_linea_vertical(), botones, pnpanel_alineacion::expandido_pegado),
        pnpanel_margen_celdas::entre_celdas);
    // The note is wrapped with an upper-left alignment so that it keeps its place while the rows
    // around it take the full width.
    return pnpanel_crea_en_vertical_3("composicion", principal, pnpanel_linea_horizontal(),
                                      pnpanel_encapsula_panel_alineado(notas, pnpanel_alineacion::arriba_izquierda),
                                      pnpanel_alineacion::arriba_ancho_pegado);
}

void gallery_print_containers()
{
    // The conversion yields a new string that must be released after printing, which is done below
    // through the pointer's address.
    char* proyecto = glifora2_UNICODE_a_ANSI(ajustes.proyecto);
    // One call writes five lines. With the starting values they include "proyecto=Torre norte",
    // "plantas=4" and "altura=3.05".
    gallery_printf("proyecto=%s\nplantas=%u\naltura=%.2f\nsotano=%u\ncubierta=%u\n", proyecto, ajustes.plantas,
                   ajustes.altura, ajustes.sotano, ajustes.cubierta);
    glifora2_destruye_ANSI(&proyecto);
}
