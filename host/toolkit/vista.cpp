// Drawing views: a drawing area showing a window of a drawing. The receptors
// paint on a plane that keeps its image; the area's paint event paints the
// plane anew when the window or the size changed and then shows its image,
// so that what others draw on the plane meanwhile shows too.
#include "host/toolkit/areadib_qt.h"
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/dibujo_qt.h"
#include "host/toolkit/plano_qt.h"

#include "platform/qzarplan.h"
#include "platform/qzassert.h"
#include "platform/trazel.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/datgraf.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Keeps a window of drawing coordinates fitted to a widget's pixels. A request is stored in
// pedido, recalcula fits it to the area as ventana, and the plane is marked as out of date. The
// receptors run later, from the area's paint event or from an immediate redraw. Queries about the
// window first settle a pending full view, so that they can answer before the first paint. The
// view is attached to its area as data, and deleting it closes the plane and frees the receptors.
constexpr const char* modulo = "trazel";
constexpr const char* tipo_vista = "struct vistaqzp_t *";
constexpr uint32_t fondo_plano = 0xFFFFFF;
// A part of the drawing counts as outside the window only beyond this
// fraction of the window's size, so that rounding does not make a zoom.
constexpr double tolerancia_relativa = 1e-9;

// Two opposite corners in drawing units. Nothing here orders them: extension sorts those it gives
// out, while a requested zoom is stored as it came.
struct Rect
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

bool finito(const Rect& r)
{
    return std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2);
}

} // namespace

// Either function may be null: without dibuja the receptor paints nothing, without limites it adds
// nothing to the extent. dato is handed back to both as the last argument.
struct vistaqzp_receptor_t
{
    vistaqzp_func_dibuja_t dibuja = nullptr;
    vistaqzp_func_limites_t limites = nullptr;
    void* dato = nullptr;
};

// Owns the plane and the receptors but not the area. It is not copyable, since a copy would close
// the same plane a second time.
struct vistaqzp_t
{
    vistaqzp_t(const vistaqzp_t&) = delete;
    vistaqzp_t& operator=(const vistaqzp_t&) = delete;
    vistaqzp_t(Componente_t* a, vistaqzp_receptor_t* r) : area(a), principal(r) {}
    ~vistaqzp_t() { qzplan_cierra(&plano); }

    Componente_t* area;
    std::unique_ptr<vistaqzp_receptor_t> principal;
    std::vector<std::unique_ptr<vistaqzp_receptor_t>> anadidos;
    qzarplan_t* plano = nullptr;
    /// What was asked to be shown; the window is it fitted to the area.
    Rect pedido;
    // Written by recalcula; painting, limits and pixel conversion read this one and not pedido.
    Rect ventana;
    /// The whole drawing is to be shown as soon as it has an extent.
    bool completa_pendiente = false;
    /// The plane's image no longer shows the window.
    bool sucio = true;
    // While set, the paint event shows the last image as it is and an immediate redraw does
    // nothing; sucio is still kept up to date.
    bool bloqueado = false;
    // Set while the receptors draw, so that the plane's change callback does not answer the view's
    // own painting with yet another repaint.
    bool pintando = false;

    // Visits the principal first, then the added ones in the order they came, so later receptors
    // draw over earlier ones. The principal may be null.
    template <class F>
    void por_receptor(F&& f) const
    {
        if (principal != nullptr)
            f(*principal);
        for (const auto& r : anadidos)
            f(*r);
    }

    // The area's size inside its border; before it is shown, the size it asks for.
    QSize tamano() const
    {
        const QWidget* w = vk_widget_si_tiene(area);
        // The hint includes the margins and contentsRect does not, so they are taken off: a hint
        // of 200 by 100 with margins of 1 gives 198 by 98.
        const QSize s = w->isVisible() ? w->contentsRect().size() : w->sizeHint().shrunkBy(w->contentsMargins());
        // At least one pixel each way, even for an invalid hint of -1 by -1, so the plane gets a
        // usable image size.
        return s.expandedTo(QSize(1, 1));
    }

    // The extent of what the receptors draw; none when no receptor gives one.
    std::optional<Rect> extension() const
    {
        std::optional<Rect> total;
        por_receptor([&](const vistaqzp_receptor_t& r) {
            Rect e;
            // A receptor that gives no limits, or a corner that is infinite or not a number, is
            // passed over; the return leaves the lambda and the others still count.
            if (r.limites == nullptr || r.limites(&e.x1, &e.y1, &e.x2, &e.y2, r.dato) != CIERTO || !finito(e))
                return;
            // Corners may come in any order: (10, 5) and (0, 20) become (0, 5) and (10, 20), which
            // the union below needs.
            const Rect n{std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2), std::max(e.y1, e.y2)};
            if (!total) {
                total = n;
                return;
            }
            total = Rect{std::min(total->x1, n.x1), std::min(total->y1, n.y1), std::max(total->x2, n.x2),
                         std::max(total->y2, n.y2)};
        });
        return total;
    }

    // Settles a pending full view. If no receptor gives an extent yet, the flag stays set and the
    // next paint or query tries again, with the former window in use until then.
    void resuelve_completa()
    {
        if (!completa_pendiente)
            return;
        if (const std::optional<Rect> e = extension()) {
            completa_pendiente = false;
            pedido = *e;
            recalcula();
        }
    }

    // The window: what was asked, in the proportions of the area's pixels.
    void recalcula()
    {
        const QSize s = tamano();
        // The plane must have the area's size before the fit, because the fit works from the
        // plane's scales. It is remade with the old window for now; pinta_plano sets the new one.
        if (vk_plano_imagen(plano).size() != s)
            vk_plano_rehace(plano, s.width(), s.height(), ventana.x1, ventana.y1, ventana.x2, ventana.y2);
        escal_RectanguloVentanaParaZoom(qzplan_get_escalas(plano), pedido.x1, pedido.y1, pedido.x2, pedido.y2,
                                        &ventana.x1, &ventana.y1, &ventana.x2, &ventana.y2);
        // The image still shows the former window until the receptors have painted again.
        sucio = true;
    }

    void pide_repintado() const
    {
        // update() only queues a paint event, so several changes in a row end in one repaint.
        if (vk_widget_si_tiene(area) != nullptr)
            vk_widget_si_tiene(area)->update();
    }

    // Paints the drawing on the plane; each receptor starts from the same state.
    void pinta_plano()
    {
        // A pending full view comes first because it may change pedido; the size check then
        // catches a resize that it did not already handle.
        resuelve_completa();
        if (vk_plano_imagen(plano).size() != tamano())
            recalcula();
        const QSize s = tamano();
        // By now the window is final, so the plane gets it before the first receptor draws.
        vk_plano_rehace(plano, s.width(), s.height(), ventana.x1, ventana.y1, ventana.x2, ventana.y2);
        pintando = true;
        por_receptor([this](const vistaqzp_receptor_t& r) {
            if (r.dibuja == nullptr)
                return;
            qzplan_Guardar(plano);
            r.dibuja(plano, r.dato);
            qzplan_Reponer(plano);
        });
        pintando = false;
        sucio = false;
    }
};

namespace {

// linea is the caller's line, so the error points at the public function that was given the null
// view.
bool vista_valida(const vistaqzp_t* vista, int linea)
{
    if (vista == nullptr)
        error_interno("(vista) != NULL", modulo, linea, 0);
    return vista != nullptr;
}

// Run by the area for the data attached in vistaqzp_nousar_crea.
void destruye_vista(void** dato)
{
    auto** vista = reinterpret_cast<vistaqzp_t**>(dato);
    delete *vista;
    *vista = nullptr;
}

// The area's paint: the plane painted anew when needed, then its image.
void pinta_area(Evento_t* evento, bloque_parametros_t*)
{
    auto* vista = static_cast<vistaqzp_t*>(comp_getDato(evento->componente, tipo_vista));
    DatosGraficos_t* datos = evtdibujo_getDatosGraficos(evento);
    if (vista == nullptr || datos == nullptr)
        return;
    // A resize does not set sucio, so the sizes are compared here as well.
    if (!vista->bloqueado && (vista->sucio || vk_plano_imagen(vista->plano).size() != vista->tamano()))
        vista->pinta_plano();
    // The image is drawn unscaled from the top left corner of the limits, with the composition
    // mode set explicitly so that an earlier one has no effect.
    datos->pintor->setCompositionMode(QPainter::CompositionMode_SourceOver);
    datos->pintor->drawImage(datos->limites.topLeft(), vk_plano_imagen(vista->plano));
}

} // namespace

// The result has no owner until it is passed to vistaqzp_nousar_crea or
// vistaqzp_anadeReceptorDibujoInt; both take it over at once, even when they fail.
vistaqzp_receptor_t* vistaqzp_nousar_crea_receptor_dibujo(vistaqzp_func_dibuja_t dibuja,
                                                          vistaqzp_func_limites_t limites, void* dato)
{
    return new vistaqzp_receptor_t{dibuja, limites, dato};
}

vistaqzp_t* vistaqzp_nousar_crea(Componente_t* area, vistaqzp_receptor_t* receptor, uint32_t reservado, qzbool completa)
{
    // Held from the first line, so the error returns below free the receptor too.
    std::unique_ptr<vistaqzp_receptor_t> propio(receptor);
    if (dynamic_cast<VkAreaDibujo*>(area) == nullptr || vk_widget_si_tiene(area) == nullptr) {
        error_interno("a drawing area", modulo, __LINE__, 0);
        return nullptr;
    }
    if (reservado != 0 || comp_getDato(area, tipo_vista) != nullptr) {
        error_interno("reservado == 0 and an area without a view", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* vista = new vistaqzp_t(area, propio.release());
    const QSize s = vista->tamano();
    // Starts with one unit per pixel: an area of 200 by 100 shows 0 to 199 and 0 to 99.
    vista->pedido = Rect{0, 0, static_cast<double>(s.width() - 1), static_cast<double>(s.height() - 1)};
    vista->plano = vk_plano_crea_imagen(s.width(), s.height(), vista->pedido.x1, vista->pedido.y1, vista->pedido.x2,
                                        vista->pedido.y2, fondo_plano);
    vista->recalcula();
    // Merely noted here, as receptors may still be added; the extent is asked for at the first
    // paint or query.
    vista->completa_pendiente = completa == CIERTO;
    // Foreign drawing on the plane asks for a repaint but leaves sucio alone, so the area shows
    // the image with that drawing instead of painting over it.
    vk_plano_al_cambiar(vista->plano, [vista] {
        if (!vista->pintando)
            vista->pide_repintado();
    });
    // From here the area holds the view, and pinta_area finds it again under the same type name.
    comp_destruyeDato(area, tipo_vista, vista, &destruye_vista);
    comp_setReceptorDibujo(area, rcpdibujo_creaConDato(&pinta_area, nullptr, 0));
    return vista;
}

void vistaqzp_anadeReceptorDibujoInt(vistaqzp_t* vista, vistaqzp_receptor_t* receptor)
{
    std::unique_ptr<vistaqzp_receptor_t> propio(receptor);
    if (!vista_valida(vista, __LINE__))
        return;
    if (receptor == nullptr) {
        error_interno("(receptor) != NULL", modulo, __LINE__, 0);
        return;
    }
    vista->anadidos.push_back(std::move(propio));
    // Marks the plane for repainting but leaves the window as it is, even if the new receptor
    // reaches beyond it.
    vista->sucio = true;
    vista->pide_repintado();
}

void vistaqzp_quitaReceptorDibujoQzarplan(vistaqzp_t* vista, vistaqzp_receptor_t* receptor)
{
    if (!vista_valida(vista, __LINE__))
        return;
    // The search covers added receptors, so the principal cannot be removed. Erasing frees the
    // receptor, and the caller's pointer must not be used afterwards.
    const auto it = std::find_if(vista->anadidos.begin(), vista->anadidos.end(),
                                 [receptor](const auto& r) { return r.get() == receptor; });
    if (it == vista->anadidos.end()) {
        error_interno("a receptor added to the view", modulo, __LINE__, 0);
        return;
    }
    vista->anadidos.erase(it);
    vista->sucio = true;
    vista->pide_repintado();
}

qzarplan_t* vistaqzp_nousar_getQzarplan(vistaqzp_t* vista)
{
    return vista_valida(vista, __LINE__) ? vista->plano : nullptr;
}

Componente_t* vistaqzp_getAreaDibujo(vistaqzp_t* vista)
{
    return vista_valida(vista, __LINE__) ? vista->area : nullptr;
}

void vistaqzp_ventanaCompleta(vistaqzp_t* vista)
{
    if (!vista_valida(vista, __LINE__))
        return;
    const std::optional<Rect> e = vista->extension();
    // Without an extent nothing changes, and a full view that was pending stays pending.
    if (!e)
        return;
    vista->completa_pendiente = false;
    vista->pedido = *e;
    vista->recalcula();
    vista->pide_repintado();
}

void vistaqzp_haceZoom(vistaqzp_t* vista, double x1, double y1, double x2, double y2)
{
    if (!vista_valida(vista, __LINE__))
        return;
    const Rect r{x1, y1, x2, y2};
    // A corner that is not finite would spread into the window and every conversion made with it.
    if (!finito(r)) {
        error_interno("finite corners", modulo, __LINE__, 0);
        return;
    }
    // Otherwise the next paint would replace the requested zoom with the full view.
    vista->completa_pendiente = false;
    vista->pedido = r;
    vista->recalcula();
    vista->pide_repintado();
}

// Tells whether part of the drawing lies outside the window; a window larger than the drawing does
// not count as zoom.
qzbool vistaqzp_hayZoom(vistaqzp_t* vista)
{
    if (!vista_valida(vista, __LINE__))
        return FALSO;
    vista->resuelve_completa();
    const std::optional<Rect> e = vista->extension();
    if (!e)
        return FALSO;
    const Rect& v = vista->ventana;
    // A window 1000 units wide allows 0.000001 of overhang; below one unit the margin stays at
    // 1e-9.
    const double margen = tolerancia_relativa * std::max({v.x2 - v.x1, v.y2 - v.y1, 1.0});
    const bool fuera = e->x1 < v.x1 - margen || e->y1 < v.y1 - margen || e->x2 > v.x2 + margen || e->y2 > v.y2 + margen;
    return fuera ? CIERTO : FALSO;
}

void vistaqzp_getLimitesVentana(vistaqzp_t* vista, double* x1, double* y1, double* x2, double* y2)
{
    if (!vista_valida(vista, __LINE__))
        return;
    vista->resuelve_completa();
    const Rect& v = vista->ventana;
    if (x1 != nullptr)
        *x1 = v.x1;
    if (y1 != nullptr)
        *y1 = v.y1;
    if (x2 != nullptr)
        *x2 = v.x2;
    if (y2 != nullptr)
        *y2 = v.y2;
}

void vistaqzp_pixelsAMetrosPunto(vistaqzp_t* vista, int32_t x, int32_t y, double* px, double* py)
{
    if (!vista_valida(vista, __LINE__))
        return;
    vista->resuelve_completa();
    const QSize s = vista->tamano();
    // The area may have changed size since the last paint; the window is fitted again so that the
    // result matches what the next paint will show.
    if (vk_plano_imagen(vista->plano).size() != s)
        vista->recalcula();
    // The window's corners fall on the centres of the corner pixels.
    const QPoint origen = vk_widget_si_tiene(vista->area)->contentsRect().topLeft();
    const Rect& v = vista->ventana;
    // Over 200 pixels there are 199 steps, so a window from 0 to 199 gives 1 per pixel. The
    // minimum of 1 avoids dividing by zero in an area one pixel wide.
    const double por_pixel_x = (v.x2 - v.x1) / std::max(1, s.width() - 1);
    const double por_pixel_y = (v.y2 - v.y1) / std::max(1, s.height() - 1);
    if (px != nullptr)
        *px = v.x1 + (x - origen.x()) * por_pixel_x;
    // Pixel rows grow downwards and the drawing upwards: with a window from 0 to 99 over 100 rows,
    // row 0 gives 99 and row 99 gives 0.
    if (py != nullptr)
        *py = v.y2 - (y - origen.y()) * por_pixel_y;
}

void vistaqzp_redibujaInmediatamente(vistaqzp_t* vista)
{
    if (!vista_valida(vista, __LINE__) || vista->bloqueado)
        return;
    // Paints even when nothing is marked as changed, and for a hidden area too, so the plane's
    // image is current. The paint event that repaint() raises at once then finds sucio cleared and
    // does not run the receptors again.
    vista->pinta_plano();
    if (vk_widget_si_tiene(vista->area) != nullptr && vk_widget_si_tiene(vista->area)->isVisible())
        vk_widget_si_tiene(vista->area)->repaint();
}

void vistaqzp_set_bloquea_desbloquea_dibujo_glsl(vistaqzp_t* vista, qzbool bloquea)
{
    if (!vista_valida(vista, __LINE__))
        return;
    vista->bloqueado = bloquea == CIERTO;
    // Changes made while blocked left sucio set, so this one repaint catches up with them.
    if (!vista->bloqueado)
        vista->pide_repintado();
}
