// Pictures in panels: a steel section drawn by the application, a material
// legend of coloured squares, and the filler shown when there is nothing to
// draw.
#include "examples/gallery/sections.h"

#include "vormika/pnpanel.h"

#include "platform/qzarplan.h"
#include "platform/velkit.h"

namespace {

// A wide-flange steel section, in millimetres, centred on its axes.
struct Perfil
{
    // Overall depth, flanges included. The drawing halves it to centre the section on the origin,
    // so 300 runs from -150 to 150.
    double canto;   // h
    double ala;     // b
    double alma;    // tw
    // Thickness of one flange; the web fills what is left of the depth: 300 - 2 × 19 = 262.
    double espesor; // tf
};

// The values follow the field order of Perfil: depth, width, web, flange. The texts in
// gallery_section_images repeat them by hand, so a change here has to be made there too.
constexpr Perfil heb300 = {300, 300, 11, 19};
constexpr uint32_t color_acero = 0x5B7FA6;
constexpr uint32_t color_contorno = 0x23364A;
constexpr uint32_t color_ejes = 0xC0392B;
// How far each axis runs beyond the section, in the section's millimetres: with a half width of
// 150 the horizontal one goes from -175 to 175.
constexpr double sobresale_ejes = 25;

void rectangulo_relleno(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    qzplan_escr_rectangulo_relleno(plano, x1, y1, x2, y2);
}

// Both flanges, the web and the two axes of symmetry, dash-dotted.
void dibuja_perfil(void* dato, qzarplan_t* plano)
{
    // The pointer comes from imagen_perfil, which had to cast const away to pass it. It refers to
    // a constexpr object, so this function must only read it.
    const Perfil& p = *static_cast<const Perfil*>(dato);
    const double b = p.ala / 2;
    const double h = p.canto / 2;
    const double tw = p.alma / 2;
    qzarplan_escr_color_rgb(plano, color_acero);
    // The three fills meet without overlapping: for heb300 the upper flange covers y from 131 to
    // 150, the web from -131 to 131 and the lower flange from -150 to -131.
    rectangulo_relleno(plano, -b, h - p.espesor, b, h);
    rectangulo_relleno(plano, -b, -h, b, -h + p.espesor);
    rectangulo_relleno(plano, -tw, -h + p.espesor, tw, h - p.espesor);
    qzarplan_escr_color_rgb(plano, color_contorno);
    qzplan_escr_pluma(plano, 1);
    // The outlines come after the fills so that the steel colour does not cover them. Only the
    // flanges get one; the web has just its fill.
    qzplan_escr_rectangulo(plano, -b, h - p.espesor, b, h);
    qzplan_escr_rectangulo(plano, -b, -h, b, -h + p.espesor);
    qzarplan_escr_color_rgb(plano, color_ejes);
    qzplan_escr_tipo_linea(plano, vk_tipo_linea::trazo_punto);
    qzplan_escr_linea(plano, -b - sobresale_ejes, 0, b + sobresale_ejes, 0);
    qzplan_escr_linea(plano, 0, -h - sobresale_ejes, 0, h + sobresale_ejes);
    // Returns the plan to continuous lines, so that the dash-dot pattern does not carry over to
    // whatever is drawn on it next.
    qzplan_escr_tipo_linea(plano, vk_tipo_linea::continua);
}

// Makes a square picture, `lado` pixels a side, drawn by dibuja_perfil. The section passed has
// static storage, so its address holds however late the drawing function is called.
Imagen_t* imagen_perfil(uint32_t lado)
{
    return pnpanel_nousar_crea_imagen_con_funcion_dibujo(nullptr, dibuja_perfil, const_cast<Perfil*>(&heb300), FALSO,
                                                         lado, lado, CIERTO, FALSO, 0);
}

Panel_t* texto(const WCHAR* t, uint32_t justificacion)
{
    return pnpanel_encapsula(sttext_crea_u(t, justificacion), vk_alinea::izquierda);
}

// One legend row: a small square of the given RGB colour beside the name of the material.
Panel_t* leyenda(uint32_t color, const WCHAR* material)
{
    return pnpanel_panel_imagen_con_texto_u(pnpanel_crea_icono_color_rgb(16, 16, color, 12, 12, 1), material);
}

} // namespace

Panel_t* gallery_section_images()
{
    // The printed area exceeds that of the drawn rectangles, 2 × 300 × 19 + 262 × 11 = 14 282 mm²,
    // or about 143 cm². The rolled section also has fillets between web and flanges, which the
    // drawing leaves out.
    Panel_t* datos = pnpanel_crea_en_vertical_5("datos_perfil", texto(u"HEB 300", vk_justifica::centro),
                                                texto(u"Depth h = 300 mm, width b = 300 mm", vk_justifica::izquierda),
                                                texto(u"Web tw = 11 mm, flange tf = 19 mm", vk_justifica::izquierda),
                                                texto(u"Area 149 cm², Iy = 25 170 cm⁴", vk_justifica::izquierda),
                                                texto(u"Steel S275", vk_justifica::derecha),
                                                pnpanel_alineacion::arriba_izquierda_margen);
    Panel_t* seccion =
        pnpanel_panel_imagen_y_datos_u(imagen_perfil(96), datos, u"Section drawn by the application", CIERTO);

    // The steel square repeats the value of color_acero, so that the legend matches the drawn
    // section; the two have to change together.
    Panel_t* materiales =
        pnpanel_crea_en_vertical_3("materiales", leyenda(0x5B7FA6, u"Steel"), leyenda(0xA8A8A0, u"Concrete"),
                                   leyenda(0xC8924A, u"Timber"), pnpanel_alineacion::arriba_izquierda_margen);

    // The same section at half the side of the main picture, 48 pixels against 96. Each view gets
    // an image of its own.
    Panel_t* vistas = pnpanel_crea_en_horizontal_2(
        "vistas",
        pnpanel_crea_en_vertical_2("vista_hundida", texto(u"Sunken", vk_justifica::derecha),
                                   pnpanel_panel_imagen_hundida(imagen_perfil(48)),
                                   pnpanel_alineacion::arriba_izquierda),
        pnpanel_crea_en_vertical_2("vista_transparente", texto(u"Transparent", vk_justifica::derecha),
                                   pnpanel_panel_imagen_transparente(imagen_perfil(48)),
                                   pnpanel_alineacion::arriba_izquierda),
        pnpanel_alineacion::arriba_izquierda_margen);

    // The filler has no picture to take its size from, so it is given one: 120 by 70.
    Panel_t* sin_datos = pnpanel_encapsula_panel_con_tamanyo(pnpanel_panel_sin_datos(), 120, 70);

    Panel_t* derecha = pnpanel_crea_en_vertical_3("lado_imagenes", materiales, vistas, sin_datos,
                                                  pnpanel_alineacion::arriba_izquierda_margen);
    // The section with its data goes on the left; the legend, the two views and the filler are
    // stacked on the right.
    return pnpanel_crea_en_horizontal_2("imagenes", seccion, derecha, pnpanel_alineacion::arriba_izquierda_margen);
}
