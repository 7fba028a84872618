// Images and icons drawn by the caller's callbacks on a drawing plane.
#include "support/check.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/pointra.h"
#include "platform/qzarmath.h"
#include "platform/qzarplan.h"
#include "platform/rellamo.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"

#include <algorithm>
#include <optional>

// Turns drawing callbacks into images. Most exports gather their parameters in OpcionesDibujo and
// pass through one function that settles the extent, picks the background and has the drawing
// rendered; document images do the same on their own, because their pixel size comes from the
// extent. Without an icon size or a limits callback to give the extent, the drawing is first run
// on a recording plane, so it can run twice and must draw the same both times. Callbacks handed to
// these functions are used up: they are destroyed on return, on failure too.
VK_MODULO("pnpanel (VORMIKA.DLL)")

namespace {

// Both the default background and the colour made transparent, so parts the drawing itself paints
// pure white vanish with the background.
constexpr uint32_t blanco = 0xFFFFFF;
// Applied once per image: either to the extent by con_margen_si, with 0.0 passed on when
// rendering, or by the rendering call itself for documents.
constexpr double margen_dibujo = 0.01;
constexpr double sombra_contorno = -0.25;
constexpr double pixeles_por_unidad_documento = 4500.0;
constexpr const WCHAR* capa_documento = u"DEFECTO";
constexpr uint32_t color_capa_documento = 7;

// Two opposite corners in the units of the drawing, which match pixels only for icons and for the
// fallback extent.
struct Extension
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct OpcionesDibujo
{
    /// Gives the extent instead of a recording run; may be null.
    callback_t** callback_limites = nullptr;
    /// The plane spans one unit a pixel, (0, 0) to (ancho - 1, alto - 1).
    qzbool es_icono = FALSO;
    // The zero defaults are refused when the image is created, so each export has to set both
    // sides.
    uint32_t ancho = 0;
    uint32_t alto = 0;
    qzbool con_margen = FALSO;
    qzbool con_color_fondo = FALSO;
    // Read only when con_color_fondo is CIERTO; otherwise the background depends on dark mode.
    uint32_t color_fondo = blanco;
};

// Destroys the callbacks an export was given, on every way out.
class Callbacks
{
public:
    // Keeps the addresses of the caller's pointers, so those pointers must outlive this object.
    // Either address may be null.
    Callbacks(callback_t** dibujo, callback_t** limites) : dibujo_(dibujo), limites_(limites) {}
    // A copy would destroy the same callbacks a second time.
    Callbacks(const Callbacks&) = delete;
    Callbacks& operator=(const Callbacks&) = delete;
    ~Callbacks()
    {
        if (dibujo_ != nullptr)
            callback_nousar_destruye(dibujo_);
        if (limites_ != nullptr)
            callback_nousar_destruye(limites_);
    }

private:
    callback_t** dibujo_;
    callback_t** limites_;
};

// Adapts a callback to the plain function the renderer calls: the callback itself travels as the
// user data.
void lanza_dibujo(qzarplan_t* plano, void* callback)
{
    callback_nousar_lanza_void_dato(static_cast<callback_t*>(callback), plano);
}

Extension con_margen_si(Extension e, qzbool con_margen)
{
    if (con_margen == CIERTO)
        objdib_aplica_margen(&e.x1, &e.y1, &e.x2, &e.y2, margen_dibujo);
    return e;
}

// What a limits callback gives, launched with two points; nothing when it answers FALSO.
std::optional<Extension> pnpanel_limites_de_dibujo(callback_t* limites)
{
    // The points are the callback's output: it moves them from (0, 0) to the corners of the
    // extent.
    punto_t* p1 = creapunto(0, 0);
    punto_t* p2 = creapunto(0, 0);
    const qzbool dio = callback_nousar_lanza_qzbool_const_dato_ST_dato_ST(limites, p1, p2);
    // The coordinates are copied before the points are released, and the answer is tested only
    // after that, so both ways out free them.
    const Extension e{p1->x, p1->y, p2->x, p2->y};
    p_libera(&p1);
    p_libera(&p2);
    if (dio != CIERTO)
        return std::nullopt;
    return e;
}

// What the drawing covers, found by drawing it once on a recording plane.
std::optional<Extension> extension_registrada(callback_t* dibujo)
{
    qzarplan_t* plano = qzplan_abre_rectangulo();
    callback_nousar_lanza_void_dato(dibujo, plano);
    std::optional<Extension> e;
    // A drawing that leaves no limits gives an empty result, and the caller decides what that
    // means: a default extent for images, a failure for documents.
    if (qzplan_rectangulo_tiene_limites(plano) == CIERTO) {
        e.emplace();
        qzplan_obtener_rectangulo(plano, &e->x1, &e->y1, &e->x2, &e->y2);
    }
    qzplan_cierra(&plano);
    return e;
}

Imagen_t* pnpanel_crea_imagen_de_dibujo(callback_t** callback, const OpcionesDibujo& o)
{
    // Stands before the checks so that a refused argument still destroys the callbacks. It also
    // keeps them alive until the rendering below is over.
    const Callbacks destruye(callback, o.callback_limites);
    REQUIRE_NOT_NULL_OR(callback, nullptr);
    REQUIRE_NOT_NULL_OR(*callback, nullptr);
    REQUIRE_OR(o.ancho > 0, nullptr);
    REQUIRE_OR(o.alto > 0, nullptr);

    // Used when the drawing covers nothing or the limits callback declines. It spans one unit a
    // pixel and gets no margin.
    const Extension sin_dibujo{0, 0, static_cast<double>(o.ancho), static_cast<double>(o.alto)};
    Extension e;
    if (o.es_icono == CIERTO) {
        REQUIRE_OR(o.ancho != VK_NINGUNO && o.alto != VK_NINGUNO, nullptr);
        // The checks above guarantee at least 1, so the unsigned subtraction cannot wrap. A 16 by
        // 16 icon spans 0 to 15, so whole coordinates fall on pixels.
        e = {0, 0, static_cast<double>(o.ancho - 1), static_cast<double>(o.alto - 1)};
    } else if (o.callback_limites != nullptr && *o.callback_limites != nullptr) {
        // When the callback declines, the default extent is taken; the recording run is not tried
        // instead.
        const std::optional<Extension> dada = pnpanel_limites_de_dibujo(*o.callback_limites);
        e = dada ? con_margen_si(*dada, o.con_margen) : sin_dibujo;
    } else {
        const std::optional<Extension> registrada = extension_registrada(*callback);
        e = registrada ? con_margen_si(*registrada, o.con_margen) : sin_dibujo;
    }

    // White becomes transparent only when it was chosen by default. A colour the caller asked for
    // stays opaque, even if it is white, and so does the dark panel colour.
    const bool blanco_transparente = o.con_color_fondo != CIERTO && pnpaleta_get_dark_mode() != CIERTO;
    const uint32_t fondo = o.con_color_fondo == CIERTO          ? o.color_fondo
                           : pnpaleta_get_dark_mode() == CIERTO ? pnpaleta_color_rgb(vk_color::panel_oscuro)
                                                                : blanco;
    Imagen_t* imagen = imagdib_nousar_creaImagenDeDibujoConColorDeFondo(&lanza_dibujo, e.x1, e.y1, e.x2, e.y2,
                                                                        *callback, o.ancho, o.alto, fondo, 0.0);
    if (imagen != nullptr && blanco_transparente)
        imagen_setTransparente(imagen, CIERTO, blanco);
    return imagen;
}

void dibuja_con_funcion0(qzarplan_t* plano, func_dibuja0_t funcion)
{
    REQUIRE_NOT_NULL(funcion);
    funcion(plano);
}

// The launcher supplies the plane first, while func_dibuja1_t takes it last, so the arguments
// change places here.
void dibuja_con_funcion1(qzarplan_t* plano, func_dibuja1_t funcion, void* dato)
{
    REQUIRE_NOT_NULL(funcion);
    funcion(dato, plano);
}

void pnpanel_dibuja_cuadrado_color(qzarplan_t* plano, uint32_t color, uint32_t ancho, uint32_t alto, int32_t dx,
                                   int32_t dy, uint8_t contorno, double sombra)
{
    double xmin = 0;
    double ymin = 0;
    double xmax = 0;
    double ymax = 0;
    qzplan_obtener_limites(plano, &xmin, &ymin, &xmax, &ymax);
    // The limits are inclusive, hence the 1: a plane from 0 to 15 is 16 wide.
    const double w = xmax - xmin + 1;
    const double h = ymax - ymin + 1;
    // Centres the square on whole pixels. In a width of 16 with no shift, a square of 10 runs from
    // 3 to 12; one of 7 starts at 4, the floor of 4.5, and ends at 10, leaving the odd pixel on
    // the right. The subtraction is done in double, so a square larger than the plane gives a
    // negative start and does not wrap.
    const double x1 = FLOOR_DOUBLE((w - ancho) / 2.0) + dx;
    const double y1 = FLOOR_DOUBLE((h - alto) / 2.0) + dy;
    const double x2 = x1 + ancho - 1;
    const double y2 = y1 + alto - 1;
    qzarplan_escr_color_rgb(plano, color);
    qzplan_escr_rectangulo_relleno(plano, x1, y1, x2, y2);
    // The outline is drawn after the fill because it lies over its edge; a contorno of 0 leaves
    // the bare square.
    if (contorno > 0) {
        qzarplan_escr_color_rgb(plano, idcolor_color_rgba_modificado(color, sombra));
        qzplan_escr_pluma(plano, contorno);
        // With a contorno of 1 the outline matches the fill. With 3, the x1 side moves in by 2 and
        // the y2 side by 2, while y1 and x2 stay.
        qzplan_escr_rectangulo(plano, x1 + contorno - 1, y1, x2, y2 - contorno + 1);
    }
}

void pnpanel_dibuja_documento_en_plano(qzarplan_t* plano, void* documento, func_docuplan_generaDocumento genera)
{
    REQUIRE_NOT_NULL(genera);
    dxq_capa_t* capa = dxq_crea_capa_dxf_u(plano, capa_documento, CIERTO, color_capa_documento, 0, 0);
    // The layer has to be set on the plane before c is read from it and before genera draws.
    dxq_define_capa_dxf(plano, capa);
    const uint8_t c = dxq_capa_dxf(plano);
    genera(documento, plano, c, c);
}

// A side of a document image: a size that comes out below one pixel is one.
uint32_t lado_documento(double unidades)
{
    // An extent of 0.02 units gives 90 pixels; one of 0.00001 gives 0.045, which rounds to 0 and
    // is raised to 1.
    return std::max<uint32_t>(1, roundtul(unidades * pixeles_por_unidad_documento));
}

} // namespace

Imagen_t* pnpanel_crea_icono_dibujo(callback_t** callback, uint32_t ancho, uint32_t alto)
{
    return pnpanel_crea_imagen_de_dibujo(callback, {.es_icono = CIERTO, .ancho = ancho, .alto = alto});
}

Imagen_t* pnpanel_crea_imagen_con_funcion_dibujo(callback_t** callback, uint32_t ancho, uint32_t alto,
                                                 qzbool con_margen, qzbool con_color_fondo, uint32_t color_fondo)
{
    return pnpanel_crea_imagen_de_dibujo(callback, {.ancho = ancho,
                                                    .alto = alto,
                                                    .con_margen = con_margen,
                                                    .con_color_fondo = con_color_fondo,
                                                    .color_fondo = color_fondo});
}

// Both callbacks are destroyed, whichever of them supplied the extent. If callback_limites is null
// or points to null, the extent is recorded from the drawing.
Imagen_t* pnpanel_crea_imagen_con_funcion_dibujo_y_limites(callback_t** callback, callback_t** callback_limites,
                                                           uint32_t ancho, uint32_t alto, qzbool con_margen,
                                                           qzbool con_color_fondo, uint32_t color_fondo)
{
    return pnpanel_crea_imagen_de_dibujo(callback, {.callback_limites = callback_limites,
                                                    .ancho = ancho,
                                                    .alto = alto,
                                                    .con_margen = con_margen,
                                                    .con_color_fondo = con_color_fondo,
                                                    .color_fondo = color_fondo});
}

// Exactly one of the two functions must be given; dato reaches func_dibuja1 only. The callback
// wrapping them is destroyed before this returns, so it makes no use of dato afterwards.
Imagen_t* pnpanel_nousar_crea_imagen_con_funcion_dibujo(func_dibuja0_t func_dibuja0, func_dibuja1_t func_dibuja1,
                                                        void* dato, qzbool es_icono, uint32_t ancho, uint32_t alto,
                                                        qzbool con_margen, qzbool con_color_fondo, uint32_t color_fondo)
{
    callback_t* callback = nullptr;
    if (func_dibuja0 != nullptr) {
        REQUIRE_TEXT_OR(func_dibuja1 == nullptr, "func_dibuja1 == NULL", nullptr);
        callback = vk::callback<dibuja_con_funcion0>(nullptr, func_dibuja0);
    } else {
        REQUIRE_NOT_NULL_OR(func_dibuja1, nullptr);
        callback = vk::callback<dibuja_con_funcion1>(nullptr, func_dibuja1, dato);
    }
    return pnpanel_crea_imagen_de_dibujo(&callback, {.es_icono = es_icono,
                                                     .ancho = ancho,
                                                     .alto = alto,
                                                     .con_margen = con_margen,
                                                     .con_color_fondo = con_color_fondo,
                                                     .color_fondo = color_fondo});
}

Imagen_t* pnpanel_crea_icono_color_rgb_ex(uint32_t ancho_icono, uint32_t alto_icono, uint32_t color,
                                          uint32_t ancho_cuadrado, uint32_t alto_cuadrado, int32_t desplazamiento_x,
                                          int32_t desplazamiento_y, uint8_t ancho_contorno)
{
    // Checked before the callback exists, so these early returns leave nothing to free. The shifts
    // are not limited here and can carry the square past the edge of the icon.
    REQUIRE_OR(ancho_cuadrado <= ancho_icono, nullptr);
    REQUIRE_OR(alto_cuadrado <= alto_icono, nullptr);
    callback_t* callback =
        vk::callback<pnpanel_dibuja_cuadrado_color>(nullptr, color, ancho_cuadrado, alto_cuadrado, desplazamiento_x,
                                                    desplazamiento_y, ancho_contorno, sombra_contorno);
    return pnpanel_crea_icono_dibujo(&callback, ancho_icono, alto_icono);
}

Imagen_t* pnpanel_crea_icono_color_rgb(uint32_t ancho_icono, uint32_t alto_icono, uint32_t color,
                                       uint32_t ancho_cuadrado, uint32_t alto_cuadrado, uint8_t ancho_contorno)
{
    return pnpanel_crea_icono_color_rgb_ex(ancho_icono, alto_icono, color, ancho_cuadrado, alto_cuadrado, 0, 0,
                                           ancho_contorno);
}

Imagen_t* pnpanel_nousar_crea_imagen_documento_para_referen(void* documento, qzbool con_margen,
                                                            func_docuplan_generaDocumento genera)
{
    REQUIRE_NOT_NULL_OR(genera, nullptr);
    callback_t* callback = vk::callback<pnpanel_dibuja_documento_en_plano>(nullptr, documento, genera);
    // This path does not reach pnpanel_crea_imagen_de_dibujo, which destroys the callback for the
    // other exports, so it needs its own guard.
    const Callbacks destruye(&callback, nullptr);
    const std::optional<Extension> e = extension_registrada(callback);
    // With no extent there is no pixel size to derive, so an empty document yields null and not a
    // blank image.
    REQUIRE_TEXT_OR(e.has_value(), "hay_limites == CIERTO", nullptr);
    // The pixel size comes from the extent without the margin. This renders the document a second
    // time, after the recording run above.
    Imagen_t* imagen = imagdib_nousar_creaImagenDeDibujoConColorDeFondo(
        &lanza_dibujo, e->x1, e->y1, e->x2, e->y2, callback, lado_documento(e->x2 - e->x1),
        lado_documento(e->y2 - e->y1), blanco, con_margen == CIERTO ? margen_dibujo : 0.0);
    // Unlike the other images, this one has a white, transparent background whatever the colour
    // mode.
    if (imagen != nullptr)
        imagen_setTransparente(imagen, CIERTO, blanco);
    return imagen;
}
