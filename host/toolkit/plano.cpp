// Drawing planes. A recording plane keeps the extent of what is drawn; an
// image plane maps the corners of the drawing's window onto the centres of
// the image's corner pixels, y upwards, and paints without smoothing: a
// window of (0, 0) to (ancho - 1, alto - 1) is one unit a pixel.
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/plano_qt.h"

#include "platform/qzarmem.h"
#include "platform/qzarplan.h"
#include "platform/qzassert.h"
#include "support/check.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Keeps a drawing state (colour, pen, line type, XOR mode, layer) and sends each line or rectangle
// either to a recorded extent or to a QPainter. Whether the plane has a painter decides which, so
// one drawing function can serve for measuring and for painting. Painting goes through the window
// and its scales, which must be recomputed whenever the image or the window changes. Images come
// in two ways: drawn once by a callback on a temporary plane, or kept by a plane that tells its
// owner of each drawing. The turn in escalas_t serves only to compute zoom windows.
VK_MODULO("qzarplan")

namespace {

// At 4 bytes a pixel the largest image takes 8192 * 8192 * 4 = 268435456 bytes, and every side
// fits an int.
constexpr uint32_t lado_maximo_imagen = 8192;

constexpr std::array<uint32_t, 16> colores_indice = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x000000,
    0x808080, 0xC0C0C0, 0x800000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080,
};

QColor color_de(uint32_t rgb)
{
    // Red sits in the high byte: 0x804020 gives red 128, green 64, blue 32.
    return QColor::fromRgb(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                           static_cast<int>(rgb & 0xFF));
}

// Users rely on x1 <= x2 and y1 <= y2; the functions that fill one order the corners first.
struct Ventana
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

} // namespace

// A layer belongs to the plane that made it. Its colour is an index into colores_indice, not an
// RGB value, and valor is its position in the plane's list.
struct dxq_capa_t
{
    std::u16string nombre;
    uint8_t valor = 0;
    bool visible = true;
    uint32_t color = 0;
    uint32_t tipo_linea = 0;
    uint32_t grosor = 1;
};

// The turn is held as a unit vector: escal_setGiro divides by the length, so rotating with these
// two numbers does not change sizes.
struct escalas_t
{
    qzarplan_t* plano = nullptr;
    bool con_giro = false;
    double coseno = 1;
    double seno = 0;
};

struct qzarplan_t
{
    // Pen and colour of what is drawn next.
    QColor color = Qt::black;
    int pluma = 1;
    uint32_t tipo_linea = vk_tipo_linea::continua;
    bool xor_activo = false;

    struct Estado
    {
        // qzplan_Guardar fills these by position, so a field added or moved here must be added or
        // moved there too.
        QColor color;
        int pluma;
        uint32_t tipo_linea;
        bool xor_activo;
        dxq_capa_t* capa;
    };
    std::vector<Estado> guardados;
    // Points back at its own plane, so a plane has to stay at the address where it was built.
    escalas_t escalas{this};

    // Recording.
    std::optional<Ventana> registrado;

    // Painting: the image, the window shown and the scale to pixels. A plane
    // that keeps its image owns it.
    std::unique_ptr<QImage> imagen_propia;
    // Borrowed: either imagen_propia or an image local to the function that paints once. Null on a
    // recording plane.
    QImage* imagen = nullptr;
    QColor color_fondo = Qt::white;
    // Declared after imagen_propia and therefore destroyed before it; a QPainter must end before
    // the image it paints on goes away.
    std::unique_ptr<QPainter> pintor;
    Ventana ventana;
    // Pixels per unit of the drawing, derived from the image's size less one and the window's
    // size.
    double escala_x = 1;
    double escala_y = 1;

    std::vector<std::unique_ptr<dxq_capa_t>> capas;
    dxq_capa_t* capa_actual = nullptr;

    // Told after each drawing on a plane that keeps its image, so that its
    // owner can show the change.
    std::function<void()> al_cambiar;

    // The one test that separates painting from recording; the drawing functions branch on it.
    bool pinta() const { return pintor != nullptr; }

    void avisa() const
    {
        if (al_cambiar && imagen_propia != nullptr)
            al_cambiar();
    }

    void registra(double x, double y)
    {
        // The first point becomes both corners. Starting from a zero window instead would draw the
        // origin into every extent.
        if (!registrado) {
            registrado = Ventana{x, y, x, y};
            return;
        }
        registrado->x1 = std::min(registrado->x1, x);
        registrado->y1 = std::min(registrado->y1, y);
        registrado->x2 = std::max(registrado->x2, x);
        registrado->y2 = std::max(registrado->y2, y);
    }

    // Where a point of the drawing falls, in pixel centres.
    QPointF a_pixel(double x, double y) const { return {(x - ventana.x1) * escala_x, (ventana.y2 - y) * escala_y}; }

    // The pixels whose centres a rectangle holds, both corners included.
    QRect a_pixeles(double x1, double y1, double x2, double y2) const
    {
        // Absorbs rounding in the scales: a corner computed as 2.0000000000001 still counts as
        // pixel 2 instead of being pushed to 3.
        constexpr double tolerancia = 1e-9;
        const QPointF a = a_pixel(x1, y1);
        const QPointF b = a_pixel(x2, y2);
        // Corners at 1.2 and 3.7 give ceil 2 and floor 3, so pixels 2 and 3. Corners at 1.2 and
        // 1.8 hold no centre: 2 to 1 is an empty QRect. Taking min and max here also copes with y,
        // which a_pixel turns upside down.
        const auto desde = [](double u, double v) { return static_cast<int>(std::ceil(std::min(u, v) - tolerancia)); };
        const auto hasta = [](double u, double v) { return static_cast<int>(std::floor(std::max(u, v) + tolerancia)); };
        return QRect(QPoint(desde(a.x(), b.x()), desde(a.y(), b.y())),
                     QPoint(hasta(a.x(), b.x()), hasta(a.y(), b.y())));
    }

    // In XOR mode a colour is combined with the background's, so that it
    // shows as itself where it falls on the background.
    QColor tinta() const { return xor_activo ? QColor::fromRgb((color.rgb() ^ color_fondo.rgb()) & 0xFFFFFF) : color; }

    /// The painter, combining or painting as the mode says.
    QPainter& pinta_ahora() const
    {
        // Set before every drawing, since the mode may have changed and vk_plano_rehace leaves the
        // painter in Source mode. With XOR, red on white is painted as 0x00FFFF, and 0x00FFFF ^
        // 0xFFFFFF gives 0xFF0000; painting it again brings the white back.
        pintor->setCompositionMode(xor_activo ? QPainter::RasterOp_SourceXorDestination
                                              : QPainter::CompositionMode_SourceOver);
        return *pintor;
    }

    QPen lapiz() const
    {
        QPen p(tinta());
        p.setWidth(std::max(1, pluma));
        // A cosmetic pen keeps its width in pixels whatever transformation the painter has.
        p.setCosmetic(true);
        switch (tipo_linea) {
        case vk_tipo_linea::trazos: p.setStyle(Qt::DashLine); break;
        case vk_tipo_linea::puntos: p.setStyle(Qt::DotLine); break;
        case vk_tipo_linea::trazo_punto: p.setStyle(Qt::DashDotLine); break;
        default: p.setStyle(Qt::SolidLine); break;
        }
        return p;
    }
};

namespace {

// Takes the line from the caller so that the report points at the function that got the null
// plane, not at this helper.
bool valido(qzarplan_t* plano, int linea)
{
    if (plano == nullptr)
        REPORT_TEXT_AT("(plano) != NULL", linea);
    return plano != nullptr;
}

// A window of no width or height shows one unit around its middle.
Ventana no_degenerada(Ventana v)
{
    // The callers divide by the width and height, so neither may be zero. A window from 5 to 5
    // becomes 4.5 to 5.5.
    if (!(v.x2 - v.x1 > 0)) {
        const double m = (v.x1 + v.x2) / 2;
        v.x1 = m - 0.5;
        v.x2 = m + 0.5;
    }
    if (!(v.y2 - v.y1 > 0)) {
        const double m = (v.y1 + v.y2) / 2;
        v.y1 = m - 0.5;
        v.y2 = m + 0.5;
    }
    return v;
}

} // namespace

qzarplan_t* qzplan_abre_rectangulo()
{
    // With no painter, whatever is drawn on this plane only widens its recorded extent. Release it
    // with qzplan_cierra.
    return new qzarplan_t;
}

void qzplan_cierra(qzarplan_t** plano)
{
    if (plano == nullptr)
        return;
    // Deleting a null plane does nothing, and the caller's pointer is cleared afterwards, so
    // closing twice through the same variable is harmless.
    delete *plano;
    *plano = nullptr;
}

qzbool qzarplan_es_salida_pantalla(qzarplan_t* plano)
{
    return valido(plano, __LINE__) && plano->pinta() ? CIERTO : FALSO;
}

void qzarplan_escr_color_rgb(qzarplan_t* plano, uint32_t rgb)
{
    if (valido(plano, __LINE__))
        plano->color = color_de(rgb);
}

void qzplan_escr_color(qzarplan_t* plano, uint32_t indice)
{
    if (!valido(plano, __LINE__))
        return;
    // Must stay ahead of the array access below, which has no bounds check of its own.
    REQUIRE_TEXT(indice < colores_indice.size(), "indice < 16");
    plano->color = color_de(colores_indice[indice]);
}

void qzplan_escr_pluma(qzarplan_t* plano, uint32_t grosor)
{
    // Clamped while still unsigned, so that a huge value becomes 255 rather than a negative int; 0
    // becomes 1.
    if (valido(plano, __LINE__))
        plano->pluma = static_cast<int>(std::clamp<uint32_t>(grosor, 1, 255));
}

void qzplan_escr_tipo_linea(qzarplan_t* plano, uint32_t tipo)
{
    if (!valido(plano, __LINE__))
        return;
    REQUIRE_TEXT(tipo <= vk_tipo_linea::trazo_punto, "tipo <= 3");
    plano->tipo_linea = tipo;
}

void qzplan_escr_linea(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    if (!valido(plano, __LINE__))
        return;
    // Recording takes the bare end points; the pen's width does not widen the extent.
    if (!plano->pinta()) {
        plano->registra(x1, y1);
        plano->registra(x2, y2);
        return;
    }
    QPainter& p = plano->pinta_ahora();
    p.setPen(plano->lapiz());
    // End points are rounded to the nearest pixel, unlike rectangles, which take the pixels whose
    // centres they hold.
    p.drawLine(plano->a_pixel(x1, y1).toPoint(), plano->a_pixel(x2, y2).toPoint());
    plano->avisa();
}

namespace {

// Lengths drawn and skipped in turn along an outline, in pixels; empty for a
// continuous line.
std::vector<int> patron_de(uint32_t tipo_linea, int grosor)
{
    std::vector<int> unidades;
    switch (tipo_linea) {
    case vk_tipo_linea::trazos: unidades = {4, 2}; break;
    case vk_tipo_linea::puntos: unidades = {1, 2}; break;
    case vk_tipo_linea::trazo_punto: unidades = {4, 2, 1, 2}; break;
    default: break;
    }
    // The pattern grows with the pen: dashes with a pen of 3 are 12 pixels drawn and 6 skipped.
    // Factors of at least 1 also keep each step positive, which the loop in banda_con_patron needs
    // to end.
    for (int& u : unidades)
        u *= std::max(1, grosor);
    return unidades;
}

// One side of an outline, cut by the pattern along its length.
void banda_con_patron(QPainter& p, const QRect& banda, bool horizontal, const std::vector<int>& patron,
                      const QColor& color)
{
    if (patron.empty()) {
        p.fillRect(banda, color);
        return;
    }
    const int largo = horizontal ? banda.width() : banda.height();
    size_t i = 0;
    // Even entries are drawn and odd ones skipped; this holds after wrapping round because every
    // pattern has an even count. The position must advance before i does, as it uses the length
    // just handled.
    for (int desde = 0; desde < largo; desde += patron[i], i = (i + 1) % patron.size()) {
        if (i % 2 != 0)
            continue;
        // The last dash is cut at the end of the band: with {4, 2} and a length of 8, the second
        // starts at 6 and gets 2 pixels.
        const int n = std::min(patron[i], largo - desde);
        p.fillRect(horizontal ? QRect(banda.left() + desde, banda.top(), n, banda.height())
                              : QRect(banda.left(), banda.top() + desde, banda.width(), n),
                   color);
    }
}

} // namespace

void qzplan_escr_rectangulo(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    if (!valido(plano, __LINE__))
        return;
    if (!plano->pinta()) {
        plano->registra(x1, y1);
        plano->registra(x2, y2);
        return;
    }
    // The outline is a band of the pen's width along the inside of the pixels the filled rectangle would cover.
    const QRect r = plano->a_pixeles(x1, y1, x2, y2);
    // A rectangle that falls between pixel centres covers nothing, so nothing is painted and the
    // owner is not told.
    if (r.isEmpty())
        return;
    // The bands do not overlap, so that in XOR mode every pixel is combined once.
    const int g = plano->pluma;
    QPainter& p = plano->pinta_ahora();
    const QColor c = plano->tinta();
    // When the two bands would fill or exceed a side, the whole rectangle is filled and the line
    // type has no effect. With a pen of 2, a 4-pixel side is filled, while a 5 by 5 square keeps
    // one open pixel.
    if (r.width() <= 2 * g || r.height() <= 2 * g) {
        p.fillRect(r, c);
    } else {
        // The top and bottom bands take the corners, so the side bands start g lower and are 2 * g
        // shorter. QRect's bottom and right are the last pixels inside, hence the + 1: with bottom
        // 9 and a pen of 2, the lower band starts at 8.
        const std::vector<int> trazo = patron_de(plano->tipo_linea, g);
        banda_con_patron(p, QRect(r.left(), r.top(), r.width(), g), true, trazo, c);
        banda_con_patron(p, QRect(r.left(), r.bottom() - g + 1, r.width(), g), true, trazo, c);
        banda_con_patron(p, QRect(r.left(), r.top() + g, g, r.height() - 2 * g), false, trazo, c);
        banda_con_patron(p, QRect(r.right() - g + 1, r.top() + g, g, r.height() - 2 * g), false, trazo, c);
    }
    plano->avisa();
}

void qzplan_escr_rectangulo_relleno(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    if (!valido(plano, __LINE__))
        return;
    if (!plano->pinta()) {
        plano->registra(x1, y1);
        plano->registra(x2, y2);
        return;
    }
    // Uses no pen, so width and line type play no part, only the colour and the XOR mode.
    plano->pinta_ahora().fillRect(plano->a_pixeles(x1, y1, x2, y2), plano->tinta());
    plano->avisa();
}

void qzplan_obtener_limites(qzarplan_t* plano, double* xmin, double* ymin, double* xmax, double* ymax)
{
    if (!valido(plano, __LINE__))
        return;
    // A painting plane answers with its window, a recording one with what was drawn, or four zeros
    // if nothing was. Null result addresses are skipped.
    const Ventana v = plano->pinta() ? plano->ventana : plano->registrado.value_or(Ventana{});
    if (xmin != nullptr)
        *xmin = v.x1;
    if (ymin != nullptr)
        *ymin = v.y1;
    if (xmax != nullptr)
        *xmax = v.x2;
    if (ymax != nullptr)
        *ymax = v.y2;
}

qzbool qzplan_rectangulo_tiene_limites(qzarplan_t* plano)
{
    // Tells an empty recording from a point drawn at the origin; both read as four zeros in
    // qzplan_obtener_rectangulo.
    return valido(plano, __LINE__) && plano->registrado.has_value() ? CIERTO : FALSO;
}

void qzplan_obtener_rectangulo(qzarplan_t* plano, double* x1, double* y1, double* x2, double* y2)
{
    if (!valido(plano, __LINE__))
        return;
    // Reads the recording alone. Painting does not record, so an image plane gives zeros here
    // while qzplan_obtener_limites gives its window.
    const Ventana v = plano->registrado.value_or(Ventana{});
    if (x1 != nullptr)
        *x1 = v.x1;
    if (y1 != nullptr)
        *y1 = v.y1;
    if (x2 != nullptr)
        *x2 = v.x2;
    if (y2 != nullptr)
        *y2 = v.y2;
}

dxq_capa_t* dxq_crea_capa_dxf_u(qzarplan_t* plano, const WCHAR* nombre, qzbool visible, uint32_t color,
                                uint32_t tipo_linea, uint32_t grosor)
{
    if (!valido(plano, __LINE__))
        return nullptr;
    // The count is tested before the new layer is added, so the highest index handed out is 255,
    // which still fits valor.
    REQUIRE_TEXT_OR(plano->capas.size() <= UINT8_MAX && color < colores_indice.size() &&
                        tipo_linea <= vk_tipo_linea::trazo_punto,
                    "fewer than 256 layers, a colour index below 16 and a line type up to 3", nullptr);
    auto capa = std::make_unique<dxq_capa_t>();
    capa->nombre = nombre != nullptr ? std::u16string(nombre) : std::u16string();
    capa->valor = static_cast<uint8_t>(plano->capas.size());
    capa->visible = visible == CIERTO;
    capa->color = color;
    capa->tipo_linea = tipo_linea;
    capa->grosor = std::max<uint32_t>(1, grosor);
    plano->capas.push_back(std::move(capa));
    // The pointer stays good as more layers are added, because the vector moves the unique_ptrs
    // and not the layers. It ends with the plane.
    return plano->capas.back().get();
}

void dxq_define_capa_dxf(qzarplan_t* plano, dxq_capa_t* capa)
{
    if (!valido(plano, __LINE__))
        return;
    // Compares addresses only, so a null or foreign pointer is never read before it is refused.
    const bool suya = std::any_of(plano->capas.begin(), plano->capas.end(),
                                  [capa](const std::unique_ptr<dxq_capa_t>& c) { return c.get() == capa; });
    REQUIRE_TEXT(suya, "a layer of this plane");
    plano->capa_actual = capa;
    // The layer's settings are copied into the plane's state; later colour or pen changes affect
    // the drawing but not the layer.
    qzplan_escr_color(plano, capa->color);
    qzplan_escr_tipo_linea(plano, capa->tipo_linea);
    qzplan_escr_pluma(plano, capa->grosor);
}

uint8_t dxq_capa_dxf(qzarplan_t* plano)
{
    // 0 is the answer both for the first layer and when no layer has been chosen.
    return valido(plano, __LINE__) && plano->capa_actual != nullptr ? plano->capa_actual->valor : 0;
}

void objdib_aplica_margen(double* x1, double* y1, double* x2, double* y2, double margen)
{
    REQUIRE_TEXT(x1 != nullptr && y1 != nullptr && x2 != nullptr && y2 != nullptr, "four corners");
    // The larger side sets one margin for all four edges: (0, 0) to (10, 4) with 0.1 gives d = 1
    // and so (-1, -1) to (11, 5).
    const double d = std::max(std::fabs(*x2 - *x1), std::fabs(*y2 - *y1)) * margen;
    *x1 -= d;
    *y1 -= d;
    *x2 += d;
    *y2 += d;
}

Imagen_t* imagdib_nousar_creaImagenDeDibujoConColorDeFondo(vk_func_dibuja_plano_t dibuja, double x1, double y1,
                                                           double x2, double y2, void* dato, uint32_t ancho,
                                                           uint32_t alto, uint32_t color_fondo, double margen)
{
    REQUIRE_NOT_NULL_OR(dibuja, nullptr);
    REQUIRE_TEXT_OR(ancho != 0 && alto != 0 && ancho <= lado_maximo_imagen && alto <= lado_maximo_imagen,
                    "0 < ancho, alto <= 8192", nullptr);
    REQUIRE_TEXT_OR(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2), "finite corners",
                    nullptr);
    Ventana v{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (margen > 0)
        objdib_aplica_margen(&v.x1, &v.y1, &v.x2, &v.y2, margen);
    // Has to follow the margin, because a margin proportional to a window of no size adds nothing.
    v = no_degenerada(v);
    QImage imagen(static_cast<int>(ancho), static_cast<int>(alto), QImage::Format_ARGB32);
    imagen.fill(color_de(color_fondo));
    {
        // This plane lives only for the call to dibuja, which must not keep its address. It
        // borrows the image, so avisa stays silent.
        qzarplan_t plano;
        plano.imagen = &imagen;
        plano.color_fondo = color_de(color_fondo);
        plano.pintor = std::make_unique<QPainter>(&imagen);
        plano.pintor->setRenderHint(QPainter::Antialiasing, false);
        plano.ventana = v;
        // Spans ancho - 1 because the corners fall on pixel centres: 101 pixels over 0 to 10 give
        // a scale of 10, and x = 10 lands on pixel 100. A width of one pixel gives scale 0 and
        // puts everything on pixel 0.
        plano.escala_x = static_cast<double>(ancho - 1) / (v.x2 - v.x1);
        plano.escala_y = static_cast<double>(alto - 1) / (v.y2 - v.y1);
        dibuja(&plano, dato);
        // Painting must be finished before the image is moved out below.
        plano.pintor->end();
    }
    return vk_imagen_desde_qimage(std::move(imagen));
}

void qzplan_Guardar(qzarplan_t* plano)
{
    // States stack, so calls may nest. The window, the turn and the recorded extent are not part
    // of what is saved.
    if (valido(plano, __LINE__))
        plano->guardados.push_back(
            {plano->color, plano->pluma, plano->tipo_linea, plano->xor_activo, plano->capa_actual});
}

void qzplan_Reponer(qzarplan_t* plano)
{
    if (!valido(plano, __LINE__))
        return;
    REQUIRE_TEXT(!plano->guardados.empty(), "a state saved with qzplan_Guardar");
    // A copy, not a reference, since pop_back destroys the element.
    const qzarplan_t::Estado e = plano->guardados.back();
    plano->guardados.pop_back();
    plano->color = e.color;
    plano->pluma = e.pluma;
    plano->tipo_linea = e.tipo_linea;
    plano->xor_activo = e.xor_activo;
    plano->capa_actual = e.capa;
}

void qzplan_set_XOR(qzarplan_t* plano, qzbool activo)
{
    if (valido(plano, __LINE__))
        plano->xor_activo = activo == CIERTO;
}

escalas_t* qzplan_get_escalas(qzarplan_t* plano)
{
    // Owned by the plane; it must not be used after qzplan_cierra.
    return valido(plano, __LINE__) ? &plano->escalas : nullptr;
}

namespace {

bool escalas_validas(escalas_t* escalas, int linea)
{
    if (escalas == nullptr)
        REPORT_TEXT_AT("(escalas) != NULL", linea);
    return escalas != nullptr;
}

} // namespace

void escal_getGiro(escalas_t* escalas, qzbool* con_giro, double* coseno, double* seno)
{
    if (!escalas_validas(escalas, __LINE__))
        return;
    if (con_giro != nullptr)
        *con_giro = escalas->con_giro ? CIERTO : FALSO;
    if (coseno != nullptr)
        *coseno = escalas->coseno;
    if (seno != nullptr)
        *seno = escalas->seno;
}

void escal_setGiro(escalas_t* escalas, qzbool con_giro, double coseno, double seno)
{
    if (!escalas_validas(escalas, __LINE__))
        return;
    // Turning off goes back to cosine 1 and sine 0 but keeps the link to the plane, which the zoom
    // computation follows.
    if (con_giro != CIERTO) {
        *escalas = escalas_t{escalas->plano};
        return;
    }
    // Any length will do: (3, 4) has length 5 and is stored as 0.6 and 0.8. A zero vector has no
    // direction and would divide by zero.
    const double modulo_giro = std::hypot(coseno, seno);
    REQUIRE_TEXT(std::isfinite(modulo_giro) && modulo_giro != 0, "a cosine and sine of a turn");
    escalas->con_giro = true;
    escalas->coseno = coseno / modulo_giro;
    escalas->seno = seno / modulo_giro;
}

void escal_RectanguloVentanaParaZoom(escalas_t* escalas, double x1, double y1, double x2, double y2, double* vx1,
                                     double* vy1, double* vx2, double* vy2)
{
    if (!escalas_validas(escalas, __LINE__))
        return;
    REQUIRE_TEXT(vx1 != nullptr && vy1 != nullptr && vx2 != nullptr && vy2 != nullptr, "four result addresses");
    // The rectangle's corners in the view's turned axes, and what holds them.
    Ventana v{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    // All four corners are needed, as a turn can make any of them the extreme. With cosine 0 and
    // sine 1 a point (x, y) goes to (y, -x), so (0, 0) to (4, 2) is held by (0, -4) to (2, 0).
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x1, y2}, std::pair{x2, y1}, std::pair{x2, y2}}) {
        const double gx = x * escalas->coseno + y * escalas->seno;
        const double gy = -x * escalas->seno + y * escalas->coseno;
        v.x1 = std::min(v.x1, gx);
        v.y1 = std::min(v.y1, gy);
        v.x2 = std::max(v.x2, gx);
        v.y2 = std::max(v.y2, gy);
    }
    // Widened along one axis to the proportions of the pixels, whose corner
    // centres the window's corners fall on.
    const QImage* imagen = escalas->plano->imagen;
    // Stays 0 on a plane without an image, which skips the widening below.
    const double ancho = imagen != nullptr ? imagen->width() - 1 : 0;
    const double alto = imagen != nullptr ? imagen->height() - 1 : 0;
    const double dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    if (ancho > 0 && alto > 0 && (dx > 0 || dy > 0)) {
        const double cx = (v.x1 + v.x2) / 2, cy = (v.y1 + v.y2) / 2;
        // Cross products compare the proportions without dividing by a side that may be zero. On a
        // 201 by 101 image a 10 by 10 rectangle has 1000 < 2000, so its height stays and its width
        // grows to 20 around the same centre.
        const double mitad_x = dx * alto >= dy * ancho ? dx / 2 : dy * ancho / alto / 2;
        const double mitad_y = dx * alto >= dy * ancho ? dx * alto / ancho / 2 : dy / 2;
        v = Ventana{cx - mitad_x, cy - mitad_y, cx + mitad_x, cy + mitad_y};
    }
    *vx1 = v.x1;
    *vy1 = v.y1;
    *vx2 = v.x2;
    *vy2 = v.y2;
}

namespace {

bool medidas_validas(int ancho, int alto, double x1, double y1, double x2, double y2, int linea)
{
    if (ancho <= 0 || alto <= 0 || ancho > static_cast<int>(lado_maximo_imagen) ||
        alto > static_cast<int>(lado_maximo_imagen)) {
        REPORT_TEXT_AT("0 < ancho, alto <= 8192", linea);
        return false;
    }
    // Checked before the corners are ordered and divided, where a NaN or an infinity would spoil
    // the scales.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        REPORT_TEXT_AT("finite corners", linea);
        return false;
    }
    return true;
}

// The window shown on the image as it is now.
void muestra_ventana(qzarplan_t* plano, double x1, double y1, double x2, double y2)
{
    const Ventana v = no_degenerada(Ventana{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    plano->ventana = v;
    // Reads the image's present size, so the image must be in place, and already resized, before
    // this is called.
    plano->escala_x = (plano->imagen->width() - 1) / (v.x2 - v.x1);
    plano->escala_y = (plano->imagen->height() - 1) / (v.y2 - v.y1);
}

} // namespace

qzarplan_t* vk_plano_crea_imagen(int ancho, int alto, double x1, double y1, double x2, double y2, uint32_t color_fondo)
{
    if (!medidas_validas(ancho, alto, x1, y1, x2, y2, __LINE__))
        return nullptr;
    auto* plano = new qzarplan_t;
    plano->color_fondo = color_de(color_fondo);
    plano->imagen_propia = std::make_unique<QImage>(ancho, alto, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    plano->imagen_propia->fill(plano->color_fondo);
    plano->imagen = plano->imagen_propia.get();
    plano->pintor = std::make_unique<QPainter>(plano->imagen);
    plano->pintor->setRenderHint(QPainter::Antialiasing, false);
    muestra_ventana(plano, x1, y1, x2, y2);
    return plano;
}

void vk_plano_rehace(qzarplan_t* plano, int ancho, int alto, double x1, double y1, double x2, double y2)
{
    REQUIRE_TEXT(plano != nullptr && plano->imagen_propia != nullptr, "a plane that keeps its image");
    // Comes before any change, so refused measures leave the image and window as they were.
    if (!medidas_validas(ancho, alto, x1, y1, x2, y2, __LINE__))
        return;
    if (plano->imagen->size() != QSize(ancho, alto)) {
        // The painter must let go of the image before it is replaced. The new one is assigned into
        // the same QImage object, so plano->imagen stays valid for begin.
        plano->pintor->end();
        *plano->imagen_propia = QImage(ancho, alto, QImage::Format_ARGB32);
        plano->pintor->begin(plano->imagen);
        // begin resets the painter's settings, so the hint is given again.
        plano->pintor->setRenderHint(QPainter::Antialiasing, false);
    }
    // Source mode overwrites old pixels even if XOR is on. Colour, pen, layers and saved states
    // survive, and al_cambiar is not called.
    plano->pintor->setCompositionMode(QPainter::CompositionMode_Source);
    plano->pintor->fillRect(plano->imagen->rect(), plano->color_fondo);
    muestra_ventana(plano, x1, y1, x2, y2);
}

void vk_plano_al_cambiar(qzarplan_t* plano, std::function<void()> aviso)
{
    REQUIRE_TEXT(plano != nullptr && plano->imagen_propia != nullptr, "a plane that keeps its image");
    // An empty function turns the notices off, since avisa tests it first.
    plano->al_cambiar = std::move(aviso);
}

const QImage& vk_plano_imagen(const qzarplan_t* plano)
{
    // Static so that the reference returned for a plane without an image outlives the call.
    // Otherwise the reference is to the live image, which later drawing changes and closing the
    // plane ends.
    static const QImage vacia;
    return plano != nullptr && plano->imagen != nullptr ? *plano->imagen : vacia;
}
