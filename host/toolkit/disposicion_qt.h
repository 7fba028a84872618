// The one layout engine behind every kind of panel. Internal to host/toolkit.
//
// Every kind places its children in a grid of cells: a vertical box is one
// column, a horizontal box one row, a border layout three by three, layers
// all in one cell, a proportional box two cells with a divider between them,
// a table cells and blocks of cells placed by row and column.
// Sizes come from the children's natural sizes; spare room goes by the
// panel's alignment of each axis. A child made of a size is never stretched,
// and a cell holding only such children takes no spare room.
#pragma once

#include "platform/velkit/panel.h"
#include "platform/vk_types.h"

#include <QLayout>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

struct Componente_t;

/// Values kept per cell of one axis, or per child. Most panels are boxes of
/// a few cells, measured once for every change they see: up to `en_linea`
/// values live inside the container, so measuring and placing such a panel
/// costs no allocation.
template <class T>
class PorCelda
{
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr uint32_t en_linea = 4;

    PorCelda() = default;
    PorCelda(size_t n, const T& v) { assign(n, v); }
    PorCelda(const PorCelda& otra) { copia(otra); }
    PorCelda& operator=(const PorCelda& otra)
    {
        if (this != &otra)
            copia(otra);
        return *this;
    }
    PorCelda(PorCelda&& otra) noexcept { *this = std::move(otra); }
    PorCelda& operator=(PorCelda&& otra) noexcept
    {
        if (this == &otra)
            return *this;
        if (otra.fuera_) {
            fuera_ = std::move(otra.fuera_);
            capacidad_ = otra.capacidad_;
        } else {
            fuera_.reset();
            capacidad_ = en_linea;
            std::copy(otra.linea_, otra.linea_ + otra.n_, linea_);
        }
        n_ = otra.n_;
        otra.n_ = 0;
        otra.capacidad_ = en_linea;
        return *this;
    }
    ~PorCelda() = default;

    void assign(size_t n, const T& v)
    {
        reserve(n);
        n_ = static_cast<uint32_t>(n);
        std::fill(begin(), end(), v);
    }
    /// Keeps the values there are.
    void reserve(size_t n)
    {
        if (n <= capacidad_)
            return;
        auto nuevo = std::make_unique<T[]>(n);
        std::copy(begin(), end(), nuevo.get());
        fuera_ = std::move(nuevo);
        capacidad_ = static_cast<uint32_t>(n);
    }
    void push_back(const T& v)
    {
        if (n_ == capacidad_)
            reserve(2 * size_t{capacidad_});
        data()[n_++] = v;
    }

    size_t size() const { return n_; }
    bool empty() const { return n_ == 0; }
    T* data() { return fuera_ ? fuera_.get() : linea_; }
    const T* data() const { return fuera_ ? fuera_.get() : linea_; }
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    T* begin() { return data(); }
    T* end() { return data() + n_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + n_; }

private:
    void copia(const PorCelda& otra)
    {
        reserve(otra.n_);
        n_ = otra.n_;
        std::copy(otra.begin(), otra.end(), begin());
    }

    T linea_[en_linea] = {};
    std::unique_ptr<T[]> fuera_;
    // Cell counts are small, and a form keeps a measurement a box.
    uint32_t capacidad_ = en_linea;
    uint32_t n_ = 0;
};

enum class TipoDisposicion {
    pila,
    caja_vertical,
    caja_horizontal,
    grid,
    bordes,
    capas,
    prop_vertical,
    prop_horizontal,
    tabla
};

struct Disposicion_t
{
    TipoDisposicion tipo = TipoDisposicion::pila;
    uint32_t filas = 0;
    uint32_t columnas = 0;
    bool columnas_iguales = false;
    /// Layers: only the shown layer is validated and accepted on OK.
    bool solo_capa_visible = false;
};

class VkLayout : public QLayout
{
public:
    explicit VkLayout(const Disposicion_t& disposicion);
    ~VkLayout() override;

    // Placement of a child, decided when it is added.
    struct Celda
    {
        int fila = 0, columna = 0, filas = 1, columnas = 1;
    };
    void anade(Componente_t* comp, const Celda& celda, double proporcion = 0.0);
    /// Room kept around a child inside its cell, in pixels.
    struct MargenCelda
    {
        int izquierda = 0, derecha = 0, vertical = 0;
    };
    void anade_en_celda(Componente_t* comp, const Celda& celda, const MargenCelda& margen);
    void anade_en_orden(Componente_t* comp);
    void anade_en_borde(Componente_t* comp, uint32_t area);
    void quita(Componente_t* comp);
    /// A child panel without a widget got one: it takes its layout's place.
    void da_widget(Componente_t* comp);
    void anade_divisor(Componente_t* divisor);
    /// A border layout's divider between `area` (west or east) and the centre.
    void anade_divisor_borde(Componente_t* divisor, uint32_t area);

    const Disposicion_t& tipo() const { return disposicion_; }
    /// The cell a child was placed in; null for one this does not lay out.
    const Celda* celda_de(const Componente_t* comp) const;

    // Alignment per axis; "stuck" packs the cells together.
    uint32_t codigo_vertical = vk_alinea::expandido_vertical;
    uint32_t codigo_horizontal = vk_alinea::expandido_horizontal;
    bool pegado_vertical = false;
    bool pegado_horizontal = false;

    int margen_izquierda = 0, margen_derecha = 0, margen_arriba = 0, margen_abajo = 0;
    // Indentation of the contents, on top of the margins.
    int indentacion_izquierda = 0, indentacion_derecha = 0;
    int marco = 0;
    /// A titled frame: the room its title takes above the contents, and the
    /// width under which the title would be cut.
    int alto_titulo = 0, ancho_titulo = 0;
    /// Room kept on each side for a background drawn there (its borders and
    /// padding), besides the margins the caller set.
    QMargins fondo;
    int margen_celdas = 0;
    struct Separacion
    {
        int antes = 0, despues = 0;
    };
    std::map<int, Separacion> separacion_fila, separacion_columna;
    std::set<int> columnas_fijas;
    // Tables: the columns that take spare width, and whether filling ended.
    std::set<int> columnas_expandibles;
    bool cerrada = false;
    /// Where the next child added to a table goes; without one it starts a
    /// row of its own below the others.
    struct Colocacion
    {
        Celda celda;
        MargenCelda margen;
    };
    std::optional<Colocacion> proxima_colocacion;
    /// Tables: 1 when every row and column up to the last holds a cell.
    bool sin_huecos() const;
    int ancho_fijo = -1, alto_fijo = -1;

    // Layers.
    uint32_t capa_visible = 0;
    /// Set by dispcapa_muestraCapa_and_resize: the panel is as large as the
    /// layer it shows, not as the largest.
    bool tamano_de_capa_visible = false;
    // Proportional boxes: the first child's share of the length.
    double proporcion = 0.5;
    Componente_t* divisor = nullptr;

    bool crece() const;
    /// Invalidated since it last placed its children.
    bool pendiente = true;
    /// The first child's share that puts the divider's leading edge at
    /// `inicio` (in the panel's coordinates), within 0 and 1.
    double proporcion_para(int inicio) const;
    /// Border layouts: the width of the divider's area that puts the
    /// divider's leading edge at `inicio`; the area's width, once dragged.
    int ancho_area_para(int inicio) const;
    QRect espacio_divisor() const;
    uint32_t area_divisor = VK_NINGUNO;
    int ancho_area = -1;

    /// Where the children were last placed, in the coordinates of the widget
    /// they lie on.
    const QRect& rect_colocado() const { return rect_colocado_; }
    /// Places the children again in the same room (a panel without a widget,
    /// whose room its parent gives).
    void recoloca();
    /// The widget the children's widgets lie on (see vk_lienzo).
    QWidget* lienzo() const;

    /// The panel whose children this lays out: told 7 after every pass and 6
    /// when its size changed (unless `anuncia_tamano` is off, where the panel
    /// is shown through a widget of its own).
    Componente_t* dueno = nullptr;
    bool anuncia_tamano = true;

    // QLayout
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override;
    void invalidate() override;

private:
    struct Hijo
    {
        Componente_t* comp;
        QLayoutItem* item;
        Celda celda;
        double proporcion;
        MargenCelda margen;
    };
    struct Ejes
    {
        PorCelda<int> filas, columnas; // sizes
        PorCelda<bool> fila_crece, columna_crece;
        PorCelda<bool> fila_ocupada, columna_ocupada;
        /// Cells that hold only children of a given size, which take no spare room.
        PorCelda<bool> fila_fija, columna_fija;
    };
    struct Medidas
    {
        Ejes natural;
        PorCelda<int> min_filas, min_columnas; // the smallest sizes, in the cells of `natural`
        PorCelda<QSize> natural_hijo;          // per child, in the order of hijos_
    };
    std::shared_ptr<const Medidas> medidas() const;
    void olvida_crece();
    /// The layout of the panel that holds this one's panel, or null.
    VkLayout* layout_padre() const;
    /// The natural pass without `natural`, the smallest pass with it.
    Ejes calcula(const PorCelda<QSize>& de_hijos, const Ejes* natural) const;
    void reparte_natural(Ejes& e) const;
    QSize total(const PorCelda<int>& filas, const PorCelda<int>& columnas, const Ejes& ocupacion) const;
    bool cuenta(const Hijo& h) const;
    QMargins margenes() const;
    void coloca_proporcional(const QRect& r);
    void coloca(Hijo& h, const QRect& r);
    void coloca_hijos(const QRect& rect);
    int grosor_divisor(bool vertical) const;
    /// The column of a border layout's divider, or -1.
    int columna_divisor_borde() const;

    Disposicion_t disposicion_;
    std::vector<Hijo> hijos_;
    mutable std::shared_ptr<const Medidas> medidas_;
    mutable std::optional<bool> crece_;
    // What the last invalidation dropped, until the layout measures or
    // places again: Qt's activation gives it back.
    class ItemHijo;
    class ItemAnidado;
    /// Puts a child's widget on the widget this layout's children lie on.
    void acoge(QWidget* w);
    struct AntesDeInvalidar
    {
        std::shared_ptr<const Medidas> medidas;
        std::optional<bool> crece;
        bool pendiente;
        /// What counted as stale before, and the count the invalidation
        /// gave.
        uint64_t vigente_desde, generacion;
    };
    mutable std::optional<AntesDeInvalidar> antes_de_invalidar_;
    void recupera_tras_activacion();
    /// Qt tells a widget's changes to the layout of the widget it lies on,
    /// never to a layout on no widget between: such a layout trusts what it
    /// measured and placed only while no layout was invalidated since, an
    /// activation that changed nothing aside.
    bool vigente(uint64_t generacion) const;
    mutable uint64_t generacion_medidas_ = 0, generacion_crece_ = 0;
    uint64_t generacion_colocada_ = 0;
    QSize ultimo_tamano_;
    // Where the children were last placed, and whether the window showed.
    QRect rect_colocado_;
    bool en_pantalla_colocado_ = false;
};

VkLayout* vk_layout_de(Componente_t* comp);
