// Picture buttons: a plain picture, framed photos painted here, flat and
// shaded buttons, the ribbon button and the coloured text button.
#include "images/imagbot_interno.h"
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarmath.h"
#include "platform/velkit/boton.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/datgraf.h"
#include "platform/velkit/fondo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/sttext.h"
#include "platform/velkit/toolbar.h"

// Builds a picture button in the look asked for and returns its outer panel. The entry point at
// the end picks the branch: the plain and flat looks use the toolkit button directly, the framed
// photos sit on a panel that can paint its own rings, the shaded looks get a cylinder background,
// and the ribbon look is left to the toolbar. All but the ribbon pass through crea_boton for the
// button and con_texto for the caption. The pressed and enabled states are fixed when the button
// is built, and the photo painter gets them as bound values.
VK_MODULO("imagbot (VORMIKA.DLL)")

namespace {

/// Pictures under this size in both directions are small.
constexpr uint32_t lado_pequeno = 17;
constexpr uint32_t blanco = 0xFFFFFF;
constexpr uint32_t resolucion_pantalla = 96;
/// How far the picture's background is lightened from the base colour.
constexpr double aclarado_imagen = 0.8;
/// Strength of the bevel, pressed and not, and of the fades at its corners.
constexpr double fuerza_bevel_pulsado = 0.26;
constexpr double fuerza_bevel = 0.2;
constexpr double fuerza_difuminado = 0.08;
/// The innermost ring of a bevel is the base colour a little darkened.
constexpr double oscurecido_anillo_interior = -0.1;
/// A shade keeps this much of the shaded colour against the background.
constexpr double proporcion_sombra = 0.8;
/// Cursor 10 over a button that does something.
constexpr uint32_t cursor_pulsable = vk_cursor::mano;
constexpr uint32_t justificacion_centrada = 1;

/// Look values of the toolkit's picture buttons, in the order it takes them.
struct Aspecto
{
    // Filled by position in braces, so the order of the fields matters.
    uint32_t relieve, holgura, transparente, estado, texto_pos;
};

// Colours of one button state: the frame, the caption strip and the area behind the picture.
struct Colores
{
    uint32_t base;
    uint32_t texto;
    uint32_t imagen;
};

// Disabled wins over pressed: a button that is both gets the inactive colour. Frame and caption
// share that base, and the picture's background is the same colour lightened.
Colores colores_estado(qzbool pulsado, qzbool activo)
{
    const uint32_t base = activo == FALSO     ? pnpaleta_color_rgbe_tema_fondo(vk_fondo_boton_imagen::inactivo)
                          : pulsado == CIERTO ? pnpaleta_color_rgbe_tema_fondo(vk_fondo_boton_imagen::pulsado)
                                              : pnpaleta_color_rgbe_tema_fondo(vk_fondo_boton_imagen::normal);
    return {base, base, pnpaleta_color_rgbc_tema_transformado(base, aclarado_imagen)};
}

// Icons and PNG pictures carry their own transparency; the other kinds do not.
bool es_icono(Imagen_t* imagen)
{
    if (imagen == nullptr)
        return false;
    const uint32_t tipo = imagen_get_tipo(imagen);
    if (tipo == vk_tipo_imagen::ico || tipo == vk_tipo_imagen::png)
        return true;
    if (tipo < vk_tipo_imagen::num_tipos)
        return false;
    // A kind beyond the known range is reported and then treated as no icon.
    REPORT_UNHANDLED();
    return false;
}

// Both sides must be under the limit: 16 x 16 is small, 16 x 17 is not. No picture counts as
// small.
bool es_pequena(Imagen_t* imagen)
{
    if (imagen == nullptr)
        return true;
    uint32_t ancho = 0, alto = 0;
    imagen_getDimension(imagen, &ancho, &alto);
    return ancho < lado_pequeno && alto < lado_pequeno;
}

// A picture that is no icon gets its background colour made transparent.
uint32_t valor_transparencia(Imagen_t* imagen)
{
    // The result is the transparency value of the button's look: 1 for icons, 0 for the rest. For
    // a picture that is no icon the picture itself is changed, so this has to run before the
    // button takes it.
    if (imagen == nullptr)
        return 0;
    if (es_icono(imagen))
        return 1;
    imagen_setTransparente(imagen, CIERTO, imagen_dame_color_fondo_rgb(imagen));
    return 0;
}

// The relief and state looks of the framed and shaded buttons.
Aspecto aspecto_pulsable(const BotonImagen& o, uint32_t transparente)
{
    // Raised only while enabled, not pressed and in colour; dimmed while
    // disabled, and in the grey look until pressed.
    const bool sin_marco = o.activo == FALSO || o.pulsado == CIERTO || o.aspecto == imagbot_aspecto::foto_gris;
    // In the grey look an enabled button is dimmed while loose and shown in colour once pressed; a
    // disabled one is dimmed either way.
    const bool apagado = o.activo == FALSO || (o.pulsado != CIERTO && o.aspecto == imagbot_aspecto::foto_gris);
    return {sin_marco ? vk_relieve_boton::sin_marco : vk_relieve_boton::realzado, 1, transparente,
            apagado ? vk_estado_boton::apagado : vk_estado_boton::color, vk_texto_boton::al_lado};
}

// The steps every look but the ribbon shares.
Componente_t* crea_boton(const char* nombre, const WCHAR* texto, Imagen_t* imagen, const Aspecto& a,
                         const BotonImagen& o)
{
    Componente_t* boton = boton_creaConAspecto_u(nombre, texto, imagen, 0, a.relieve, a.holgura, a.transparente,
                                                 a.estado, a.texto_pos, 0, 0, o.receptor);
    if (o.tooltip != nullptr)
        comp_setToolTip_u(boton, o.tooltip);
    if (o.ayuda != nullptr)
        comp_setAyuda_u(boton, o.ayuda);
    // The hand cursor appears only where a press would do something: with a receiver and while
    // enabled.
    if (o.receptor != nullptr && o.activo == CIERTO)
        comp_setCursor(boton, cursor_pulsable);
    comp_puedeTenerFoco(boton, FALSO);
    if (o.activo == FALSO)
        comp_setActivo(boton, FALSO);
    return boton;
}

// The caption under a component, or the component alone, aligned.
Panel_t* con_texto(Componente_t* comp, uint16_t margen_inferior, const BotonImagen& o, pnpanel_tipo_alineacion_t tipo)
{
    // Null and empty text count alike: the component is then only wrapped. The alignment is used
    // on this path alone.
    if (o.texto == nullptr || o.texto[0] == u'\0')
        return pnpanel_encapsula_comp_alineado(comp, tipo);
    const Colores colores = colores_estado(o.pulsado, o.activo);
    Panel_t* panel = panel_creaConDisposicion("boton", dispborde_creaDisposicionEnBordes());
    // The component takes the centre and the caption strip the south edge, each on its own colour
    // of the same button state.
    Panel_t* centro = pnpanel_encapsula_pegado(comp);
    comp_setColorFondo(panel_getComp(centro), colores.imagen);
    panel_setEnBorde(panel, centro, vk_borde::centro);
    Panel_t* texto = panel_crea("texto");
    panel_anade(texto, sttext_crea_u(o.texto, justificacion_centrada));
    panel_setMargenVertical(texto, 0, margen_inferior);
    comp_setColorFondo(panel_getComp(texto), colores.texto);
    panel_setSeparacionFila(texto, 0, 0, 0);
    panel_setSeparacionColumna(texto, 0, 1, 1);
    panel_setEnBorde(panel, texto, vk_borde::sur);
    return panel;
}

namespace tipo_cilindro {
constexpr uint32_t boton = 0;
constexpr uint32_t texto = 1;
} // namespace tipo_cilindro

// Where the cylinder's two halves meet, in tenths of its height from the top:
// low on a pressed button, so that it looks lit from below.
namespace union_cilindro {
constexpr uint32_t suelto = 5;
constexpr uint32_t pulsado = 9;
} // namespace union_cilindro

// The shaded background of the button looks.
Panel_t* fondo_cilindro(const char* nombre, qzbool pulsado, uint32_t tipo, qzbool con_color_propio,
                        uint32_t color_propio, bool fondo_blanco)
{
    // Shading factors for the cylinder call below, where a is passed twice, once ahead of b and
    // once ahead of c.
    double a = 0, b = 0, c = 0;
    switch (tipo) {
    case tipo_cilindro::boton: a = 0.2, b = 0.7, c = 0.35; break;
    case tipo_cilindro::texto: a = 0.15, b = 0.6, c = 0.25; break;
    default: REPORT_UNHANDLED(); return nullptr;
    }
    Panel_t* panel = panel_crea(nombre);
    panel_setMarco(panel, 1);
    // A colour of its own replaces the theme's panel colour as the base to be darkened or
    // lightened.
    const uint32_t base = con_color_propio == CIERTO ? color_propio : pnpaleta_color_rgbe_tema_fondo_panel();
    uint32_t color = 0, union_mitades = 0;
    if (pulsado == CIERTO) {
        // Pressed darkens the base by 0.2, or on a white background takes the theme's rendering of
        // white, and then the base plays no part. A loose button ignores fondo_blanco and lightens
        // the base by 0.4.
        color =
            fondo_blanco ? pnpaleta_color_rgbc_tema_fondo(blanco) : pnpaleta_color_rgbc_tema_transformado(base, -0.2);
        union_mitades = union_cilindro::pulsado;
    } else {
        color = pnpaleta_color_rgbc_tema_transformado(base, 0.4);
        union_mitades = union_cilindro::suelto;
    }
    pnfondo_set_apariencia_cilindro(panel_getComp(panel), color, a, b, 1, 1, 6, a, c, 1, 0, 6, union_mitades);
    return panel;
}

// Puts the button on the panel, stretched both ways, and returns the same panel so that calls can
// be nested.
Panel_t* sobre_fondo(Panel_t* fondo, Componente_t* boton)
{
    panel_anade(fondo, boton);
    panel_alinearPegado(fondo, vk_alinea::expandido_horizontal);
    panel_alinearPegado(fondo, vk_alinea::expandido_vertical);
    return fondo;
}

// The shade of position i of n from `color` towards the background.
uint32_t sombra(uint32_t i, uint32_t num_puntos, uint32_t color, uint32_t fondo, double fuerza)
{
    REQUIRE_OR(num_puntos > 0, color);
    // The strength grows evenly with i and stays below the full value: with strength 0.2 and 4
    // points, i = 2 gives 0.2 / 4 * 2 = 0.1 and the last, i = 3, gives 0.15. Zero points are
    // turned away above because the count is the divisor.
    return idcolor_color_rgb_mezcla(fondo, idcolor_color_rgba_modificado(color, fuerza / num_puntos * i),
                                    proporcion_sombra);
}

// Length of the corner fade of ring k, counted from the innermost. It grows faster than k, so the
// outer rings look rounder. The product is cut to a whole number: k = 0 gives no length, k = 4
// gives 5 (from 5.2) and k = 8 gives 17 (from 17.6).
uint32_t largo_esquina(uint32_t k)
{
    const double factor = k < 2 ? 1.1 : k < 5 ? 1.3 : k < 8 ? 1.8 : 2.2;
    return static_cast<uint32_t>(k * factor);
}

// One edge of a ring from a to b (b exclusive) on the line `fijo`: straight
// in the middle, fading into both corners.
void lado_anillo(DatosGraficos_t* datos, bool horizontal, int32_t fijo, int32_t a, int32_t b, int32_t w, uint32_t color,
                 uint32_t fondo)
{
    // Swaps the coordinates for vertical edges, so that the fades below are written once for both
    // directions.
    const auto punto = [&](int32_t p, uint32_t rgb) {
        if (horizontal)
            datgraf_dibujaPunto(datos, p, fijo, rgb);
        else
            datgraf_dibujaPunto(datos, fijo, p, rgb);
    };
    datgraf_setTintaRGB(datos, color);
    if (horizontal)
        datgraf_dibujaLinea(datos, a + w, fijo, b - w, fijo);
    else
        datgraf_dibujaLinea(datos, fijo, a + w, fijo, b - w);
    // The near corner takes w + 1 points and the far one w, because b is exclusive. With a = 0, b
    // = 20 and w = 2 the fades cover 2, 1, 0 and then 18, 19. They are drawn after the line and
    // run outwards from its ends.
    const auto m1 = static_cast<uint32_t>(w + 1);
    for (uint32_t j = 0; j < m1; ++j)
        punto(a + w - static_cast<int32_t>(j), sombra(j, m1, color, fondo, fuerza_difuminado));
    const auto m2 = static_cast<uint32_t>(w);
    for (uint32_t j = 0; j < m2; ++j)
        punto(b - w + static_cast<int32_t>(j), sombra(j, m2, color, fondo, fuerza_difuminado));
}

// n rings from the innermost outwards, each fading towards the background.
void bisel(DatosGraficos_t* datos, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t n, uint32_t base,
           uint32_t fondo, double fuerza)
{
    for (uint32_t k = 0; k < n; ++k) {
        // Inset from the outer edge: the first ring drawn lies n - 1 pixels in, the last one on
        // the edge itself. For a 40 x 30 area and n = 3, ring 0 spans 2 to 38 across and 2 to 28
        // down.
        const auto d = static_cast<int32_t>(n - 1 - k);
        const int32_t izquierda = x0 + d, arriba = y0 + d, derecha = x1 - d, abajo = y1 - d;
        const auto w = static_cast<int32_t>(largo_esquina(k));
        const uint32_t color = k == 0 ? idcolor_color_rgba_modificado(base, oscurecido_anillo_interior)
                                      : sombra(k, n, base, fondo, fuerza);
        lado_anillo(datos, true, arriba, izquierda, derecha, w, color, fondo);
        // The lower and right bounds are exclusive, so those edges are drawn one pixel before
        // them.
        lado_anillo(datos, true, abajo - 1, izquierda, derecha, w, color, fondo);
        lado_anillo(datos, false, izquierda, arriba, abajo, w, color, fondo);
        lado_anillo(datos, false, derecha - 1, arriba, abajo, w, color, fondo);
    }
    // With three rings or more the four corner pixels get the background colour, which rounds the
    // outline. This comes last, as the rings would paint over them.
    if (n > 2) {
        datgraf_dibujaPunto(datos, x0, y0, fondo);
        datgraf_dibujaPunto(datos, x1 - 1, y0, fondo);
        datgraf_dibujaPunto(datos, x0, y1 - 1, fondo);
        datgraf_dibujaPunto(datos, x1 - 1, y1 - 1, fondo);
    }
}

// Draws the photo panel on a draw event, using the state bound when the button was built. The
// whole area is filled first, then come the rings; a small picture that is not pressed gets the
// fill alone.
void pinta_foto(Evento_t* evento, Panel_t* foto, uint16_t anillos, qzbool pulsado, qzbool activo, qzbool relleno_blanco,
                qzbool grande)
{
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    REQUIRE_NOT_NULL(datos);
    Componente_t* comp = panel_getComp(foto);
    int32_t ancho = 0, alto = 0;
    comp_getCoordenadas(comp, nullptr, nullptr, &ancho, &alto);
    const Colores colores = colores_estado(pulsado, activo);
    datgraf_dibujaRectanguloRelleno(datos, 0, 0, ancho, alto, relleno_blanco == CIERTO ? blanco : colores.imagen);
    if (pulsado != CIERTO && grande != CIERTO)
        return;
    if (pnpaleta_con_gradiente_imagbot() == CIERTO) {
        uint32_t fondo = 0;
        // The rings fade towards whatever lies behind the button; if no background colour is found
        // going up from the panel, the theme's panel colour is used.
        if (comp_getColorFondoRecursivamente(comp, &fondo) == FALSO)
            fondo = pnpaleta_color_rgbe_tema_fondo_panel();
        bisel(datos, 0, 0, ancho, alto, anillos, colores.base, fondo,
              pulsado == CIERTO ? fuerza_bevel_pulsado : fuerza_bevel);
        return;
    }
    // Without gradients the frame is plain: nested rectangles in the base colour, one per ring.
    datgraf_setTintaRGB(datos, colores.base);
    for (int32_t i = 0; i < anillos; ++i)
        datgraf_dibujaMarcoRectangulo(datos, i, i, ancho - i, alto - i);
}

// Ring count and extra frame thickness of a framed picture, by its size.
uint32_t anillos_de(Imagen_t* imagen, uint32_t* grosor_margen_interior)
{
    REQUIRE_NOT_NULL_OR(grosor_margen_interior, 0);
    uint32_t ancho = 0, alto = 0;
    if (imagen != nullptr)
        imagen_getDimension(imagen, &ancho, &alto);
    struct Regla
    {
        uint32_t menor_que, anillos, grosor;
    };
    // The first row that both sides fit under wins, so the rows must stay in ascending order. A 20
    // x 10 picture misses the first row and gets 2 rings and 2 extra; 100 x 20 gets 4 rings and no
    // extra. A missing picture measures 0 x 0 and takes the first row; 200 or more on either side
    // gives 10 rings.
    constexpr Regla reglas[] = {{16, 2, 0}, {32, 2, 2}, {64, 3, 2}, {200, 4, 0}};
    for (const Regla& r : reglas)
        if (ancho < r.menor_que && alto < r.menor_que) {
            *grosor_margen_interior = r.grosor;
            return r.anillos;
        }
    *grosor_margen_interior = 0;
    return 10;
}

Panel_t* crea_foto(const char* nombre, Imagen_t* imagen, const BotonImagen& o)
{
    const bool pulsado = o.pulsado == CIERTO;
    if (!pulsado && imagen != nullptr && es_pequena(imagen) && es_icono(imagen)) {
        // Laid on white, the icon's transparent background turns white: the
        // bitmap's own background colour is the one to make transparent
        // again (that of a transparent pixel of the icon means nothing).
        Imagen_t* bitmap = imagen_convierte_a_bitmap(imagen, 1, blanco, resolucion_pantalla);
        imagen_setTransparente(bitmap, CIERTO, imagen_dame_color_fondo_rgb(bitmap));
        // The original was handed over to this function, so it is destroyed once the bitmap takes
        // its place.
        imagen_destruye(&imagen);
        imagen = bitmap;
    }
    uint32_t grosor = 0;
    const uint32_t anillos = anillos_de(imagen, &grosor);
    // Asked of the current picture, which is the bitmap if one was just made.
    if (es_icono(imagen) && o.texto != nullptr)
        grosor += pnpaleta_tamano(vk_tamano::marco_pequeno);
    // Measured before crea_boton, which passes the picture on to the toolkit.
    const qzbool grande = es_pequena(imagen) ? FALSO : CIERTO;
    Componente_t* boton = crea_boton(nombre, u"", imagen, aspecto_pulsable(o, 0), o);
    Panel_t* foto = sobre_fondo(panel_crea("foto"), boton);
    // The frame is as wide as the rings plus the extra, while the painter is told the ring count
    // only.
    panel_setMarco(foto, cambtipo_unsigned_long_a_unsigned_short(anillos + grosor));
    const qzbool blanco_relleno = o.aspecto == imagbot_aspecto::foto_con_sombra ? CIERTO : FALSO;
    // A loose photo with shadow gets no painter, so the white fill occurs only on a pressed one.
    if (o.aspecto != imagbot_aspecto::foto_con_sombra || pulsado)
        comp_setReceptorDibujo(panel_getComp(foto),
                               rcpdibujo_creaConDato(&vk::adapter<pinta_foto>,
                                                     vk::block<pinta_foto>(foto, static_cast<uint16_t>(anillos),
                                                                           o.pulsado, o.activo, blanco_relleno, grande),
                                                     1));
    return con_texto(panel_getComp(foto), static_cast<uint16_t>(anillos), o, pnpanel_alineacion::centrado);
}

Panel_t* crea_ribbon(const char* nombre, Imagen_t* imagen, const BotonImagen& o)
{
    Componente_t* boton = nullptr;
    Panel_t* panel = toolbar_panel_boton_aspecto_ribbon(nombre, o.texto, o.receptor, 0, imagen, o.tooltip, 0,
                                                        vk_tamano_ribbon::grande, vk_estilo_ribbon::plano_fijo, &boton);
    // The toolbar hands back the button inside its panel through the last argument. The settings
    // below repeat those of crea_boton, which this look does not go through. If no button comes
    // back, the panel is returned without them.
    REQUIRE_NOT_NULL_OR(boton, panel);
    if (o.pulsado == CIERTO)
        comp_setMarcado(boton, CIERTO);
    if (o.ayuda != nullptr)
        comp_setAyuda_u(boton, o.ayuda);
    if (o.receptor != nullptr && o.activo == CIERTO)
        comp_setCursor(boton, cursor_pulsable);
    comp_puedeTenerFoco(boton, FALSO);
    if (o.activo == FALSO)
        comp_setActivo(boton, FALSO);
    return panel;
}

} // namespace

Panel_t* vk::imagbot::imagbot_crea_boton_imagen(const char* nombre, Imagen_t* imagen, const BotonImagen& o)
{
    const bool pulsado = o.pulsado == CIERTO;
    switch (o.aspecto) {
    case imagbot_aspecto::simple: {
        // Dimmed until pressed, and without a border in either state.
        const Aspecto a{vk_relieve_boton::sin_marco, 1, valor_transparencia(imagen),
                        pulsado ? vk_estado_boton::color : vk_estado_boton::apagado, vk_texto_boton::debajo};
        Componente_t* boton = crea_boton(nombre, u"", imagen, a, o);
        comp_setTipoBorde(boton, vk_tipo_borde::ninguno);
        return con_texto(boton, 0, o, pnpanel_alineacion::centrado);
    }
    case imagbot_aspecto::foto:
    case imagbot_aspecto::foto_con_sombra:
    case imagbot_aspecto::foto_gris: return crea_foto(nombre, imagen, o);
    case imagbot_aspecto::boton_xp: {
        const Aspecto a{vk_relieve_boton::plano, 0, valor_transparencia(imagen),
                        pulsado ? vk_estado_boton::color : vk_estado_boton::normal, vk_texto_boton::debajo};
        Componente_t* boton = crea_boton(nombre, u"", imagen, a, o);
        // The pressed state also shows in the border: a line instead of a raised edge.
        comp_setTipoBorde(boton, pulsado ? vk_tipo_borde::linea : vk_tipo_borde::realzado);
        return con_texto(boton, 0, o, pnpanel_alineacion::centrado);
    }
    case imagbot_aspecto::boton:
    case imagbot_aspecto::boton_seleccionado_en_fondo_blanco: {
        // Measured first, since the next line gives the picture to the button. The size sets the
        // outer frame: 1 for a small picture, 2 otherwise.
        const bool pequena = es_pequena(imagen);
        Componente_t* boton = crea_boton(nombre, u"", imagen, aspecto_pulsable(o, valor_transparencia(imagen)), o);
        Panel_t* fondo = fondo_cilindro(nombre, o.pulsado, tipo_cilindro::boton, FALSO, 0,
                                        o.aspecto == imagbot_aspecto::boton_seleccionado_en_fondo_blanco);
        Panel_t* resultado = con_texto(panel_getComp(sobre_fondo(fondo, boton)), 0, o, pnpanel_alineacion::centrado);
        panel_setMarco(resultado, pequena ? 1 : 2);
        return resultado;
    }
    case imagbot_aspecto::ribbon: return crea_ribbon(nombre, imagen, o);
    case imagbot_aspecto::seleccion_texto: {
        Componente_t* boton = crea_boton(nombre, o.texto, imagen, aspecto_pulsable(o, valor_transparencia(imagen)), o);
        Panel_t* fondo =
            fondo_cilindro(nombre, o.pulsado, tipo_cilindro::texto, o.con_color_propio, o.color_propio, false);
        // The caption is already on the button itself, so con_texto gets a copy of the options
        // without text and only wraps the panel, stretched rather than centred.
        BotonImagen sin_texto = o;
        sin_texto.texto = nullptr;
        return con_texto(panel_getComp(sobre_fondo(fondo, boton)), 0, sin_texto, pnpanel_alineacion::expandido);
    }
    default:
        REPORT_UNHANDLED();
        // Picture and receiver were taken over and there is no button to own them, so both are
        // released here. The receiver goes through a local because the options are const and
        // rcp_destruye needs the address of a pointer.
        imagen_destruye_opcional(&imagen);
        ReceptorAccion_t* receptor = o.receptor;
        rcp_destruye(&receptor);
        return nullptr;
    }
}
