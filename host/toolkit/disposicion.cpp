#include "host/toolkit/disposicion_qt.h"

#include "host/toolkit/componente_qt.h"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace {

// Cells of a border layout: north and south span the three columns.
VkLayout::Celda celda_de_borde(uint32_t area)
{
    switch (area) {
    case vk_borde::norte: return {0, 0, 1, 3};
    case vk_borde::sur: return {2, 0, 1, 3};
    case vk_borde::este: return {1, 2, 1, 1};
    case vk_borde::oeste: return {1, 0, 1, 1};
    default: return {1, 1, 1, 1};
    }
}

// The natural and the smallest size of a child, each hint asked once.
struct Tamanos
{
    QSize natural, minimo;
};

Tamanos tamanos_de(const Componente_t* comp)
{
    QWidget* w = vk_widget_si_tiene(comp);
    const VkLayout* sin_widget = comp->sin_widget ? comp->disposicion : nullptr;
    if (w == nullptr && sin_widget == nullptr)
        return {};
    QSize natural = w != nullptr ? w->sizeHint() : sin_widget->sizeHint();
    QSize minimo = w != nullptr ? w->minimumSizeHint() : sin_widget->minimumSize();
    const QSize exigido(comp->min_ancho, comp->min_alto);
    if (!natural.isValid())
        natural = natural.expandedTo(QSize(0, 0));
    if (!minimo.isValid())
        minimo = minimo.expandedTo(QSize(0, 0));
    if (w != nullptr)
        minimo = minimo.expandedTo(w->minimumSize());
    minimo = minimo.expandedTo(exigido);
    if (comp->ancho_no_cuenta)
        minimo.setWidth(0);
    natural = natural.expandedTo(exigido).expandedTo(minimo);
    // A widget given a largest size (a drop-down of limited width) keeps to
    // it, as long as that leaves room for what the component must have.
    const QSize maximo =
        (w != nullptr ? w->maximumSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)).expandedTo(exigido);
    natural = natural.boundedTo(maximo);
    minimo = minimo.boundedTo(maximo);
    return {natural, minimo};
}

bool comp_crece(const Componente_t* comp)
{
    if (comp->crece)
        return true;
    if (comp->disposicion != nullptr)
        return comp->disposicion->crece();
    return false;
}

// Shares `sobra` among the chosen cells, equally, the first ones taking the
// remainder.
void reparte(PorCelda<int>& tamanos, const PorCelda<bool>& elegidas, int sobra)
{
    const int n = static_cast<int>(std::count(elegidas.begin(), elegidas.end(), true));
    if (n == 0 || sobra <= 0)
        return;
    int resto = sobra % n;
    for (size_t i = 0; i < tamanos.size(); ++i) {
        if (!elegidas[i])
            continue;
        tamanos[i] += sobra / n + (resto > 0 ? 1 : 0);
        if (resto > 0)
            --resto;
    }
}

// Takes `falta` pixels away, never below the minimum sizes.
void encoge(PorCelda<int>& tamanos, const PorCelda<int>& minimos, int falta)
{
    while (falta > 0) {
        int holgura_total = 0;
        for (size_t i = 0; i < tamanos.size(); ++i)
            holgura_total += std::max(0, tamanos[i] - minimos[i]);
        if (holgura_total == 0)
            return;
        const int quitar = std::min(falta, holgura_total);
        int quitado = 0;
        for (size_t i = 0; i < tamanos.size() && quitado < quitar; ++i) {
            const int holgura = std::max(0, tamanos[i] - minimos[i]);
            int parte = static_cast<int>(static_cast<long long>(quitar) * holgura / holgura_total);
            parte = std::min({parte, holgura, quitar - quitado});
            if (parte == 0 && holgura > 0)
                parte = 1;
            tamanos[i] -= parte;
            quitado += parte;
        }
        falta -= quitado;
    }
}

// A child spanning `n` cells from `inicio` that needs more than they sum
// widens the cell that would take spare room anyway: the centre of a border
// layout, else one that can grow, else the last.
void ensancha_tramo(PorCelda<int>& tamanos, const PorCelda<bool>& crece, size_t inicio, int n, int necesita,
                    bool bordes)
{
    int suma = 0;
    for (int i = 0; i < n; ++i)
        suma += tamanos[inicio + static_cast<size_t>(i)];
    if (necesita <= suma)
        return;
    size_t destino = inicio + static_cast<size_t>(n - 1);
    if (bordes && inicio <= 1 && inicio + static_cast<size_t>(n) > 1) {
        destino = 1;
    } else {
        for (int i = 0; i < n; ++i)
            if (crece[inicio + static_cast<size_t>(i)]) {
                destino = inicio + static_cast<size_t>(i);
                break;
            }
    }
    tamanos[destino] += necesita - suma;
}

int n_ocupadas(const PorCelda<bool>& ocupada)
{
    return static_cast<int>(std::count(ocupada.begin(), ocupada.end(), true));
}

struct Eje
{
    uint32_t codigo;
    bool pegado;
    bool es_vertical;
};

bool es_expandido(const Eje& e)
{
    return e.codigo == (e.es_vertical ? vk_alinea::expandido_vertical : vk_alinea::expandido_horizontal);
}

// Where the packed cells start when the spare room stays outside them.
int desplazamiento(const Eje& e, int sobra)
{
    if (sobra <= 0)
        return 0;
    switch (e.codigo) {
    case vk_alinea::derecha:
    case vk_alinea::abajo: return sobra;
    case vk_alinea::centro_horizontal:
    case vk_alinea::centro_vertical: return sobra / 2;
    default: return 0;
    }
}

// Where a child of natural size `natural` goes inside a cell of `celda`.
std::pair<int, int> dentro_de_celda(const Eje& e, int inicio, int celda, int natural)
{
    if (es_expandido(e) || natural >= celda)
        return {inicio, celda};
    switch (e.codigo) {
    case vk_alinea::derecha:
    case vk_alinea::abajo: return {inicio + celda - natural, natural};
    case vk_alinea::centro_horizontal:
    case vk_alinea::centro_vertical: return {inicio + (celda - natural) / 2, natural};
    default: return {inicio, natural};
    }
}

// Counts the invalidations of every layout (see VkLayout::vigente): what was
// measured or placed at a count below `vigente_desde` is stale.
uint64_t generacion = 0;
uint64_t vigente_desde = 0;

} // namespace

// Qt activates a layout by invalidating it and then each of its items, as
// a panel shows, though nothing about its children changed. The item tells
// its layout so, which then keeps what it had measured and placed.
class VkLayout::ItemHijo : public QWidgetItem
{
public:
    ItemHijo(QWidget* w, VkLayout* layout) : QWidgetItem(w), layout_(layout) {}
    void invalidate() override { layout_->recupera_tras_activacion(); }

private:
    VkLayout* layout_;
};

// The place of a child panel without a widget: its own layout lays out its
// children on the widget this one's lie on. The item owns nothing; what
// Qt asks of it answers for the nested layout.
class VkLayout::ItemAnidado : public QLayoutItem
{
public:
    ItemAnidado(VkLayout* anidado, VkLayout* layout) : anidado_(anidado), layout_(layout) {}
    QSize sizeHint() const override { return anidado_->sizeHint(); }
    QSize minimumSize() const override { return anidado_->minimumSize(); }
    QSize maximumSize() const override { return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return anidado_->expandingDirections(); }
    void setGeometry(const QRect& r) override { anidado_->setGeometry(r); }
    QRect geometry() const override { return anidado_->rect_colocado(); }
    bool isEmpty() const override { return false; }
    void invalidate() override { layout_->recupera_tras_activacion(); }

private:
    VkLayout* anidado_;
    VkLayout* layout_;
};

VkLayout::VkLayout(const Disposicion_t& disposicion) : disposicion_(disposicion)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    setSizeConstraint(QLayout::SetDefaultConstraint);
}

VkLayout::~VkLayout()
{
    for (auto& h : hijos_)
        delete h.item;
}

QWidget* VkLayout::lienzo() const
{
    if (QWidget* w = parentWidget())
        return w;
    return dueno != nullptr && dueno->sin_widget ? vk_lienzo(dueno->padre) : nullptr;
}

void VkLayout::acoge(QWidget* w)
{
    if (parentWidget() != nullptr) {
        addChildWidget(w);
        return;
    }
    // On a panel without a widget: Qt's layouts know nothing of this one.
    QWidget* l = lienzo();
    if (l != nullptr && w->parentWidget() != l)
        w->setParent(l);
}

void VkLayout::anade(Componente_t* comp, const Celda& celda, double prop)
{
    QLayoutItem* item = nullptr;
    if (comp->sin_widget && comp->disposicion != nullptr) {
        item = new ItemAnidado(comp->disposicion, this);
        vk_widgets_de_superficie(comp, [this](Componente_t*, QWidget* w) { acoge(w); });
    } else {
        acoge(vk_widget_si_tiene(comp));
        item = new ItemHijo(vk_widget_si_tiene(comp), this);
    }
    hijos_.push_back({comp, item, celda, prop, {}});
    invalidate();
}

void VkLayout::da_widget(Componente_t* comp)
{
    for (auto& h : hijos_) {
        if (h.comp != comp)
            continue;
        delete h.item;
        acoge(vk_widget_si_tiene(comp));
        h.item = new ItemHijo(vk_widget_si_tiene(comp), this);
    }
    invalidate();
}

void VkLayout::anade_en_celda(Componente_t* comp, const Celda& celda, const MargenCelda& margen)
{
    anade(comp, celda);
    hijos_.back().margen = margen;
}

void VkLayout::anade_en_orden(Componente_t* comp)
{
    const int n = static_cast<int>(hijos_.size());
    switch (disposicion_.tipo) {
    case TipoDisposicion::caja_horizontal:
    case TipoDisposicion::prop_horizontal: anade(comp, {0, n, 1, 1}); break;
    case TipoDisposicion::capas:
        comp->visible_propio = static_cast<uint32_t>(n) == capa_visible;
        anade(comp, {0, 0, 1, 1});
        break;
    case TipoDisposicion::grid: {
        // Components appended to a grid fill it row by row.
        const int columnas = std::max(1, static_cast<int>(disposicion_.columnas));
        anade(comp, {n / columnas, n % columnas, 1, 1});
        break;
    }
    case TipoDisposicion::bordes: anade(comp, celda_de_borde(vk_borde::centro)); break;
    case TipoDisposicion::tabla: {
        if (proxima_colocacion) {
            const Colocacion c = *std::exchange(proxima_colocacion, std::nullopt);
            anade_en_celda(comp, c.celda, c.margen);
            break;
        }
        int filas = 0;
        for (const auto& h : hijos_)
            filas = std::max(filas, h.celda.fila + h.celda.filas);
        anade(comp, {filas, 0, 1, 1});
        break;
    }
    default: anade(comp, {n, 0, 1, 1}); break;
    }
}

bool VkLayout::sin_huecos() const
{
    std::vector<bool> filas, columnas;
    for (const auto& h : hijos_) {
        const auto f_fin = static_cast<size_t>(h.celda.fila) + static_cast<size_t>(h.celda.filas);
        const auto c_fin = static_cast<size_t>(h.celda.columna) + static_cast<size_t>(h.celda.columnas);
        filas.resize(std::max(filas.size(), f_fin), false);
        columnas.resize(std::max(columnas.size(), c_fin), false);
        std::fill(filas.begin() + h.celda.fila, filas.begin() + static_cast<long>(f_fin), true);
        std::fill(columnas.begin() + h.celda.columna, columnas.begin() + static_cast<long>(c_fin), true);
    }
    auto llena = [](const std::vector<bool>& v) { return std::all_of(v.begin(), v.end(), [](bool b) { return b; }); };
    return llena(filas) && llena(columnas);
}

void VkLayout::anade_en_borde(Componente_t* comp, uint32_t area)
{
    anade(comp, celda_de_borde(area));
}

void VkLayout::anade_divisor(Componente_t* comp)
{
    divisor = comp;
    anade_en_orden(comp);
}

void VkLayout::anade_divisor_borde(Componente_t* comp, uint32_t area)
{
    divisor = comp;
    area_divisor = area;
    anade(comp, celda_de_borde(area));
}

const VkLayout::Celda* VkLayout::celda_de(const Componente_t* comp) const
{
    const auto it = std::find_if(hijos_.begin(), hijos_.end(), [comp](const Hijo& h) { return h.comp == comp; });
    return it != hijos_.end() ? &it->celda : nullptr;
}

void VkLayout::quita(Componente_t* comp)
{
    for (auto it = hijos_.begin(); it != hijos_.end(); ++it) {
        if (it->comp == comp) {
            delete it->item;
            hijos_.erase(it);
            break;
        }
    }
    if (divisor == comp)
        divisor = nullptr;
    invalidate();
}

bool VkLayout::cuenta(const Hijo& h) const
{
    // Layers take the size of the largest, shown or not, unless the panel was
    // told to take the size of the one it shows.
    if (disposicion_.tipo == TipoDisposicion::capas)
        return !tamano_de_capa_visible || h.comp->visible_propio;
    return h.comp->visible_propio || h.comp->conserva_espacio;
}

bool VkLayout::vigente(uint64_t g) const
{
    return dueno == nullptr || !dueno->sin_widget || g >= vigente_desde;
}

bool VkLayout::crece() const
{
    if (crece_ && !vigente(generacion_crece_))
        crece_.reset();
    if (!crece_) {
        generacion_crece_ = generacion;
        crece_ = std::any_of(hijos_.begin(), hijos_.end(), [this](const Hijo& h) {
            return h.comp->visible_propio && cuenta(h) && comp_crece(h.comp);
        });
    }
    return *crece_;
}

// Whether a panel can grow depends on its descendants: the answer kept by
// every panel above goes with this one's.
void VkLayout::olvida_crece()
{
    for (VkLayout* l = this; l != nullptr && l->crece_; l = l->layout_padre())
        l->crece_.reset();
}

VkLayout* VkLayout::layout_padre() const
{
    return dueno != nullptr && dueno->padre != nullptr ? dueno->padre->disposicion : nullptr;
}

QMargins VkLayout::margenes() const
{
    return QMargins(margen_izquierda + indentacion_izquierda + marco, margen_arriba + marco + alto_titulo,
                    margen_derecha + indentacion_derecha + marco, margen_abajo + marco) +
           fondo;
}

// Every child's hints are asked once after each invalidation; the natural
// and the smallest grid both come from them, and serve the size hints and
// every placement until the next invalidation.
std::shared_ptr<const VkLayout::Medidas> VkLayout::medidas() const
{
    if (medidas_ && !vigente(generacion_medidas_))
        medidas_.reset();
    if (!medidas_) {
        generacion_medidas_ = generacion;
        antes_de_invalidar_.reset();
        Medidas m;
        PorCelda<QSize> minimos;
        m.natural_hijo.reserve(hijos_.size());
        minimos.reserve(hijos_.size());
        for (const auto& h : hijos_) {
            const Tamanos t = cuenta(h) ? tamanos_de(h.comp) : Tamanos{};
            m.natural_hijo.push_back(t.natural);
            minimos.push_back(t.minimo);
        }
        m.natural = calcula(m.natural_hijo, nullptr);
        Ejes minimo = calcula(minimos, &m.natural);
        m.min_filas = std::move(minimo.filas);
        m.min_columnas = std::move(minimo.columnas);
        medidas_ = std::make_shared<const Medidas>(std::move(m));
    }
    return medidas_;
}

// Which cells are taken and which can grow depends on the children alone:
// the smallest pass takes them from the natural one.
VkLayout::Ejes VkLayout::calcula(const PorCelda<QSize>& de_hijos, const Ejes* natural) const
{
    const bool minimo = natural != nullptr;
    int num_filas = 0, num_columnas = 0;
    for (const auto& h : hijos_) {
        num_filas = std::max(num_filas, h.celda.fila + h.celda.filas);
        num_columnas = std::max(num_columnas, h.celda.columna + h.celda.columnas);
    }
    if (disposicion_.tipo == TipoDisposicion::bordes) {
        num_filas = 3;
        num_columnas = 3;
    }
    if (disposicion_.tipo == TipoDisposicion::grid) {
        num_filas = std::max(num_filas, static_cast<int>(disposicion_.filas));
        num_columnas = std::max(num_columnas, static_cast<int>(disposicion_.columnas));
    }
    Ejes e;
    e.filas.assign(static_cast<size_t>(num_filas), 0);
    e.columnas.assign(static_cast<size_t>(num_columnas), 0);
    if (!minimo) {
        e.fila_crece.assign(e.filas.size(), false);
        e.columna_crece.assign(e.columnas.size(), false);
        e.fila_ocupada.assign(e.filas.size(), false);
        e.columna_ocupada.assign(e.columnas.size(), false);
        e.fila_fija.assign(e.filas.size(), true);
        e.columna_fija.assign(e.columnas.size(), true);
    }
    const Ejes& celdas = minimo ? *natural : e;

    const bool bordes = disposicion_.tipo == TipoDisposicion::bordes;
    auto ensancha = [bordes](PorCelda<int>& tamanos, const PorCelda<bool>& crece, size_t inicio, int n, int necesita) {
        ensancha_tramo(tamanos, crece, inicio, n, necesita, bordes);
    };
    // Single cells first, then spanning children widen one of their cells.
    for (int pasada = 0; pasada < 2; ++pasada) {
        for (size_t k = 0; k < hijos_.size(); ++k) {
            const Hijo& h = hijos_[k];
            if (!cuenta(h) || (bordes && h.comp == divisor))
                continue;
            const QSize s = de_hijos[k] + QSize(h.margen.izquierda + h.margen.derecha, 2 * h.margen.vertical);
            const auto f = static_cast<size_t>(h.celda.fila);
            const auto c = static_cast<size_t>(h.celda.columna);
            const bool simple_f = h.celda.filas == 1, simple_c = h.celda.columnas == 1;
            if (pasada == 0 && !minimo) {
                const bool fijo = h.comp->tamano_dado;
                for (int i = 0; i < h.celda.filas; ++i) {
                    e.fila_ocupada[f + static_cast<size_t>(i)] = true;
                    e.fila_fija[f + static_cast<size_t>(i)] = e.fila_fija[f + static_cast<size_t>(i)] && fijo;
                }
                for (int i = 0; i < h.celda.columnas; ++i) {
                    e.columna_ocupada[c + static_cast<size_t>(i)] = true;
                    e.columna_fija[c + static_cast<size_t>(i)] = e.columna_fija[c + static_cast<size_t>(i)] && fijo;
                }
                if (h.comp->visible_propio && comp_crece(h.comp)) {
                    e.fila_crece[f + static_cast<size_t>(h.celda.filas - 1)] = true;
                    e.columna_crece[c + static_cast<size_t>(h.celda.columnas - 1)] = true;
                }
                // A table's chosen columns take spare width whatever they hold.
                for (int i = 0; i < h.celda.columnas; ++i)
                    if (columnas_expandibles.count(h.celda.columna + i) > 0) {
                        e.columna_crece[c + static_cast<size_t>(i)] = true;
                        e.columna_fija[c + static_cast<size_t>(i)] = false;
                    }
            }
            if (pasada == 0) {
                if (simple_f)
                    e.filas[f] = std::max(e.filas[f], s.height());
                if (simple_c)
                    e.columnas[c] = std::max(e.columnas[c], s.width());
            } else {
                if (!simple_f)
                    ensancha(e.filas, celdas.fila_crece, f, h.celda.filas, s.height());
                if (!simple_c)
                    ensancha(e.columnas, celdas.columna_crece, c, h.celda.columnas, s.width());
            }
        }
    }
    // A border divider widens its area by its thickness; once dragged, the
    // area keeps the width the user gave it.
    if (const int c = columna_divisor_borde(); c >= 0 && celdas.columna_ocupada[static_cast<size_t>(c)]) {
        auto& ancho = e.columnas[static_cast<size_t>(c)];
        if (!minimo && ancho_area >= 0)
            ancho = ancho_area;
        ancho += grosor_divisor(false);
    }
    if (!minimo)
        reparte_natural(e);
    if (disposicion_.columnas_iguales && !e.columnas.empty()) {
        const int mayor = *std::max_element(e.columnas.begin(), e.columnas.end());
        std::fill(e.columnas.begin(), e.columnas.end(), mayor);
    }
    // Separations belong to their row or column and vanish with it.
    for (size_t i = 0; i < e.filas.size(); ++i) {
        if (!celdas.fila_ocupada[i])
            continue;
        if (auto s = separacion_fila.find(static_cast<int>(i)); s != separacion_fila.end())
            e.filas[i] += s->second.antes + s->second.despues;
    }
    for (size_t i = 0; i < e.columnas.size(); ++i) {
        if (!celdas.columna_ocupada[i])
            continue;
        if (auto s = separacion_columna.find(static_cast<int>(i)); s != separacion_columna.end())
            e.columnas[i] += s->second.antes + s->second.despues;
    }
    return e;
}

void VkLayout::reparte_natural(Ejes& e) const
{
    // A proportional box shares its length by its proportion, so it asks for
    // the length that gives each side at least its own natural one.
    const bool vertical = disposicion_.tipo == TipoDisposicion::prop_vertical;
    if (!vertical && disposicion_.tipo != TipoDisposicion::prop_horizontal)
        return;
    std::vector<size_t> lados;
    for (const auto& h : hijos_)
        if (h.comp != divisor && cuenta(h))
            lados.push_back(static_cast<size_t>(vertical ? h.celda.fila : h.celda.columna));
    const double p = proporcion;
    if (lados.size() != 2 || p <= 0.0 || p >= 1.0)
        return;
    PorCelda<int>& v = vertical ? e.filas : e.columnas;
    const double largo = std::max(v[lados[0]] / p, v[lados[1]] / (1.0 - p));
    const int total = static_cast<int>(std::ceil(largo - 1e-9));
    v[lados[0]] = static_cast<int>(std::lround(total * p));
    v[lados[1]] = total - v[lados[0]];
}

QSize VkLayout::total(const PorCelda<int>& filas, const PorCelda<int>& columnas, const Ejes& ocupacion) const
{
    auto suma = [this](const PorCelda<int>& v, const PorCelda<bool>& ocupada) {
        int total_eje = 0, n = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!ocupada[i])
                continue;
            total_eje += v[i];
            ++n;
        }
        return total_eje + std::max(0, n - 1) * margen_celdas;
    };
    const QMargins m = margenes();
    QSize s(suma(columnas, ocupacion.columna_ocupada) + m.left() + m.right(),
            suma(filas, ocupacion.fila_ocupada) + m.top() + m.bottom());
    s.setWidth(std::max(s.width(), ancho_titulo));
    if (ancho_fijo >= 0)
        s.setWidth(ancho_fijo);
    if (alto_fijo >= 0)
        s.setHeight(alto_fijo);
    return s;
}

QSize VkLayout::sizeHint() const
{
    const std::shared_ptr<const Medidas> m = medidas();
    return total(m->natural.filas, m->natural.columnas, m->natural);
}

QSize VkLayout::minimumSize() const
{
    const std::shared_ptr<const Medidas> m = medidas();
    return total(m->min_filas, m->min_columnas, m->natural);
}

void VkLayout::invalidate()
{
    antes_de_invalidar_ = AntesDeInvalidar{medidas_, crece_, pendiente, vigente_desde, generacion + 1};
    vigente_desde = ++generacion;
    medidas_.reset();
    olvida_crece();
    pendiente = true;
    QLayout::invalidate();
    // Qt knows nothing of a layout on no widget: its parent's is told, as a
    // widget's would be.
    if (dueno != nullptr && dueno->sin_widget)
        if (VkLayout* padre = layout_padre())
            padre->invalidate();
}

void VkLayout::recupera_tras_activacion()
{
    if (!antes_de_invalidar_)
        return;
    AntesDeInvalidar antes = std::move(*antes_de_invalidar_);
    antes_de_invalidar_.reset();
    medidas_ = std::move(antes.medidas);
    crece_ = antes.crece;
    pendiente = antes.pendiente;
    // Nor did anything change for the layouts on no widget, unless another
    // invalidation came since.
    if (vigente_desde == antes.generacion)
        vigente_desde = antes.vigente_desde;
}

Qt::Orientations VkLayout::expandingDirections() const
{
    return crece() ? Qt::Horizontal | Qt::Vertical : Qt::Orientations{};
}

void VkLayout::addItem(QLayoutItem* item)
{
    // Children come only through the toolkit's own calls.
    delete item;
}

QLayoutItem* VkLayout::itemAt(int index) const
{
    return index >= 0 && index < static_cast<int>(hijos_.size()) ? hijos_[static_cast<size_t>(index)].item : nullptr;
}

QLayoutItem* VkLayout::takeAt(int index)
{
    if (index < 0 || index >= static_cast<int>(hijos_.size()))
        return nullptr;
    QLayoutItem* item = hijos_[static_cast<size_t>(index)].item;
    hijos_.erase(hijos_.begin() + index);
    invalidate();
    return item;
}

int VkLayout::count() const
{
    return static_cast<int>(hijos_.size());
}

// The engine decides the geometry: the widget's own size policy, which Qt's
// items would apply on top, does not count.
void VkLayout::coloca(Hijo& h, const QRect& r)
{
    if (h.comp->sin_widget) {
        if (h.comp->visible_propio && !h.comp->desconectado && h.comp->disposicion != nullptr)
            h.comp->disposicion->setGeometry(r);
        return;
    }
    QWidget* w = vk_widget_si_tiene(h.comp);
    if (w == nullptr || w->isHidden())
        return;
    w->setGeometry(r);
    // Qt lays out a widget not yet shown only when it shows; sizes must be
    // right as soon as the parent has placed it.
    if (!w->isVisible())
        h.comp->redispone();
}

int VkLayout::grosor_divisor(bool vertical) const
{
    // A hidden divider gives its room up, like any child hidden with resize.
    if (divisor == nullptr || !divisor->visible_propio)
        return 0;
    const QSize s = tamanos_de(divisor).natural;
    return vertical ? s.height() : s.width();
}

int VkLayout::columna_divisor_borde() const
{
    if (disposicion_.tipo != TipoDisposicion::bordes || divisor == nullptr)
        return -1;
    return area_divisor == vk_borde::oeste ? 0 : area_divisor == vk_borde::este ? 2 : -1;
}

// The room a divider moves in is the panel's own, whichever pass placed it.
QRect VkLayout::espacio_divisor() const
{
    return (parentWidget() != nullptr ? parentWidget()->rect() : geometry()).marginsRemoved(margenes());
}

int VkLayout::ancho_area_para(int inicio) const
{
    const QRect r = espacio_divisor();
    const int ancho =
        area_divisor == vk_borde::oeste ? inicio - r.left() : r.right() + 1 - inicio - grosor_divisor(false);
    return std::clamp(ancho, 0, std::max(0, r.width() - grosor_divisor(false)));
}

double VkLayout::proporcion_para(int inicio) const
{
    const bool vertical = disposicion_.tipo == TipoDisposicion::prop_vertical;
    const QRect r = espacio_divisor();
    const int util = (vertical ? r.height() : r.width()) - grosor_divisor(vertical);
    if (util <= 0)
        return proporcion;
    return std::clamp(static_cast<double>(inicio - (vertical ? r.top() : r.left())) / util, 0.0, 1.0);
}

void VkLayout::coloca_proporcional(const QRect& r)
{
    const bool vertical = disposicion_.tipo == TipoDisposicion::prop_vertical;
    const int largo = vertical ? r.height() : r.width();
    const int grosor = grosor_divisor(vertical);
    const int util = std::max(0, largo - grosor);
    const int primero = static_cast<int>(std::lround(util * std::clamp(proporcion, 0.0, 1.0)));
    int cursor = vertical ? r.top() : r.left();
    bool primer_panel = true;
    for (auto& h : hijos_) {
        const int tramo = h.comp == divisor ? grosor : (primer_panel ? primero : util - primero);
        if (h.comp != divisor)
            primer_panel = false;
        const QRect g =
            vertical ? QRect(r.left(), cursor, r.width(), tramo) : QRect(cursor, r.top(), tramo, r.height());
        coloca(h, g);
        cursor += tramo;
    }
}

void VkLayout::setGeometry(const QRect& rect)
{
    vk_disposicion_empieza();
    QLayout::setGeometry(rect);
    antes_de_invalidar_.reset();
    // Sizes given before the window shows are Qt's defaults, not the room
    // the panel will have: they are not announced, so that a panel that
    // builds its content to its width does not take them for real.
    const QWidget* sobre = lienzo();
    const bool en_pantalla = sobre != nullptr && sobre->window()->isVisible();
    // Qt hands a panel the same rectangle several times as its window shows
    // (on activation, on the pending resize, on the parent's pass). Where
    // nothing was invalidated since the children were placed in it, they
    // stay where they are; only those not on screen yet whose own contents
    // changed are placed again inside the room they already have.
    if (pendiente || rect != rect_colocado_ || en_pantalla != en_pantalla_colocado_ || !vigente(generacion_colocada_)) {
        generacion_colocada_ = generacion;
        pendiente = false;
        rect_colocado_ = rect;
        en_pantalla_colocado_ = en_pantalla;
        coloca_hijos(rect);
    } else {
        for (const Hijo& h : hijos_) {
            const QWidget* w = vk_widget_si_tiene(h.comp);
            if (w != nullptr && !w->isHidden() && !w->isVisible() && h.comp->disposicion != nullptr &&
                h.comp->disposicion->pendiente)
                h.comp->redispone();
            else if (h.comp->sin_widget && h.comp->disposicion != nullptr && h.comp->disposicion->pendiente &&
                     h.comp->visible_propio)
                h.comp->disposicion->recoloca();
        }
    }
    if (dueno != nullptr) {
        if (anuncia_tamano && en_pantalla && rect.size() != ultimo_tamano_)
            vk_lanza_tras_disposicion(dueno, vk_evento::redimensionado);
        vk_lanza_tras_disposicion(dueno, vk_evento::dispuesto);
    }
    if (en_pantalla)
        ultimo_tamano_ = rect.size();
    vk_disposicion_termina();
}

void VkLayout::recoloca()
{
    if (rect_colocado_.isValid())
        setGeometry(rect_colocado_);
}

void VkLayout::coloca_hijos(const QRect& rect)
{
    const QRect r = rect.marginsRemoved(margenes());
    if (disposicion_.tipo == TipoDisposicion::prop_vertical || disposicion_.tipo == TipoDisposicion::prop_horizontal) {
        coloca_proporcional(r);
        return;
    }
    // Held: placing a child may invalidate this layout.
    const std::shared_ptr<const Medidas> medidas_colocadas = medidas();
    const Medidas& m = *medidas_colocadas;
    const Ejes& nat = m.natural;
    PorCelda<int> filas = nat.filas, columnas = nat.columnas;
    const bool bordes = disposicion_.tipo == TipoDisposicion::bordes;
    const PorCelda<bool>* fila_ocupada = &nat.fila_ocupada;
    const PorCelda<bool>* columna_ocupada = &nat.columna_ocupada;

    auto distribuye = [&](PorCelda<int>& tamanos, const PorCelda<int>& mins, const PorCelda<bool>& ocupada,
                          const PorCelda<bool>& crece_celda, const PorCelda<bool>& de_tamano_dado, const Eje& eje,
                          int disponible, const std::set<int>* fijas) {
        int usado = 0, n = 0;
        for (size_t i = 0; i < tamanos.size(); ++i) {
            if (!ocupada[i]) {
                tamanos[i] = 0;
                continue;
            }
            usado += tamanos[i];
            ++n;
        }
        usado += std::max(0, n - 1) * margen_celdas;
        int sobra = disponible - usado;
        if (sobra < 0) {
            encoge(tamanos, mins, -sobra);
            return 0;
        }
        PorCelda<bool> elegibles(tamanos.size(), false);
        bool alguna_elegible = false;
        for (size_t i = 0; i < tamanos.size(); ++i) {
            elegibles[i] =
                ocupada[i] && !de_tamano_dado[i] && (fijas == nullptr || fijas->count(static_cast<int>(i)) == 0);
            alguna_elegible = alguna_elegible || elegibles[i];
        }
        PorCelda<bool> crecen(tamanos.size(), false);
        bool alguna_crece = false;
        for (size_t i = 0; i < tamanos.size(); ++i) {
            crecen[i] = elegibles[i] && crece_celda[i];
            alguna_crece = alguna_crece || crecen[i];
        }
        if (bordes) {
            // The centre takes all spare room, even when it holds nothing.
            PorCelda<bool> centro(tamanos.size(), false);
            centro[1] = true;
            reparte(tamanos, centro, sobra);
            return 0;
        }
        // Cells that can grow take the spare room first. Otherwise cells
        // share it, unless the panel is stuck and not expanded on this axis,
        // or every cell holds only children of a given size: then the packed
        // cells sit where the alignment says.
        if (alguna_crece) {
            reparte(tamanos, crecen, sobra);
            return 0;
        }
        if (alguna_elegible && (!eje.pegado || es_expandido(eje))) {
            reparte(tamanos, elegibles, sobra);
            return 0;
        }
        return desplazamiento(eje, sobra);
    };

    // A border layout's centre takes the spare room even when it is empty.
    PorCelda<bool> fila_ocupada_centro, columna_ocupada_centro;
    if (bordes && n_ocupadas(nat.fila_ocupada) > 0) {
        fila_ocupada_centro = nat.fila_ocupada;
        columna_ocupada_centro = nat.columna_ocupada;
        fila_ocupada_centro[1] = true;
        columna_ocupada_centro[1] = true;
        fila_ocupada = &fila_ocupada_centro;
        columna_ocupada = &columna_ocupada_centro;
    }
    const Eje eje_h{codigo_horizontal, pegado_horizontal, false};
    const Eje eje_v{codigo_vertical, pegado_vertical, true};
    const int x0 = r.left() + distribuye(columnas, m.min_columnas, *columna_ocupada, nat.columna_crece,
                                         nat.columna_fija, eje_h, r.width(), &columnas_fijas);
    const int y0 = r.top() + distribuye(filas, m.min_filas, *fila_ocupada, nat.fila_crece, nat.fila_fija, eje_v,
                                        r.height(), nullptr);

    auto inicios = [this](const PorCelda<int>& tamanos, const PorCelda<bool>& ocupada, int origen) {
        PorCelda<int> inicio(tamanos.size() + 1, origen);
        int cursor = origen;
        bool primera = true;
        for (size_t i = 0; i < tamanos.size(); ++i) {
            if (ocupada[i] && !primera)
                cursor += margen_celdas;
            inicio[i] = cursor;
            if (ocupada[i]) {
                cursor += tamanos[i];
                primera = false;
            }
        }
        inicio[tamanos.size()] = cursor;
        return inicio;
    };
    const auto x = inicios(columnas, *columna_ocupada, x0);
    const auto y = inicios(filas, *fila_ocupada, y0);

    const int c_divisor = columna_divisor_borde();
    const int grosor = grosor_divisor(false);
    for (size_t k = 0; k < hijos_.size() && k < m.natural_hijo.size(); ++k) {
        Hijo& h = hijos_[k];
        if (!cuenta(h))
            continue;
        const auto f = static_cast<size_t>(h.celda.fila), c = static_cast<size_t>(h.celda.columna);
        if (bordes && h.comp == divisor) {
            const int dx = c_divisor == 0 ? x[c] + columnas[c] - grosor : x[c];
            coloca(h, QRect(dx, y[f], grosor, filas[f]));
            continue;
        }
        const auto f_fin = f + static_cast<size_t>(h.celda.filas) - 1;
        const auto c_fin = c + static_cast<size_t>(h.celda.columnas) - 1;
        int cx = x[c], cy = y[f];
        int cw = x[c_fin] + columnas[c_fin] - cx, ch = y[f_fin] + filas[f_fin] - cy;
        if (auto s = separacion_columna.find(static_cast<int>(c)); s != separacion_columna.end()) {
            cx += s->second.antes;
            cw -= s->second.antes + s->second.despues;
        }
        if (auto s = separacion_fila.find(static_cast<int>(f)); s != separacion_fila.end()) {
            cy += s->second.antes;
            ch -= s->second.antes + s->second.despues;
        }
        if (bordes && static_cast<int>(c) == c_divisor && h.celda.columnas == 1) {
            cx += c_divisor == 0 ? 0 : grosor;
            cw -= grosor;
        }
        cx += h.margen.izquierda;
        cw -= h.margen.izquierda + h.margen.derecha;
        cy += h.margen.vertical;
        ch -= 2 * h.margen.vertical;
        const QSize& natural = m.natural_hijo[k];
        // A child that can grow fills its cell; the alignment places the
        // rest, and one made of a size keeps it, centred in a cell that
        // would have stretched it.
        const bool llena = comp_crece(h.comp);
        const auto sitio = [&](const Eje& e, int inicio, int celda, int largo) {
            if (llena)
                return std::pair{inicio, celda};
            if (h.comp->tamano_dado && es_expandido(e) && largo < celda)
                return std::pair{inicio + (celda - largo) / 2, largo};
            return dentro_de_celda(e, inicio, std::max(0, celda), largo);
        };
        const auto [px, pw] = sitio(eje_h, cx, cw, natural.width());
        const auto [py, ph] = sitio(eje_v, cy, ch, natural.height());
        coloca(h, QRect(px, py, std::max(0, pw), std::max(0, ph)));
    }
}

VkLayout* vk_layout_de(Componente_t* comp)
{
    return comp != nullptr ? comp->disposicion : nullptr;
}
