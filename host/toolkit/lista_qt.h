// The list control inside the toolkit: its columns, its model over the
// caller's array and its view. Internal to host/toolkit.
//
// The model holds no copy of the rows: every cell is read from the array when
// the view asks for it, which it does only for the cells it shows. Computed
// cells are produced on demand by the caller's value function.
#pragma once

#include "host/toolkit/componente_qt.h"

#include "platform/velkit/edit.h"
#include "platform/velkit/lista.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

/// What a column shows.
enum class ValorCelda { texto, texto_u, real, entero, con_signo, booleano, enumerado, fecha, icono };
/// Where its values come from.
enum class OrigenColumna { campo, generica, calculada, icono };

struct Columna_t
{
    Columna_t() = default;
    Columna_t(const Columna_t&) = delete;
    Columna_t& operator=(const Columna_t&) = delete;
    ~Columna_t();

    Lista_t* lista = nullptr;
    OrigenColumna origen = OrigenColumna::campo;
    ValorCelda valor = ValorCelda::texto_u;
    QString titulo, tooltip, ayuda;
    std::string tipo_columna;
    size_t offset = 0;
    vk_lista_fila_a_estructura_t fila_a_estructura = nullptr;
    bool editable = false;
    bool ordenable = true;
    bool alinea_izquierda = false;
    bool numero_en_texto = false; // a number the caller's functions show and read as text
    bool con_hora = false;
    double minimo = 0, maximo = 0, precision = 0;
    uint32_t unidad = VK_SIN_UNIDAD; // real numbers are held in its basis, shown in the current system
    QStringList textos;              // pop-up entries

    // Generic columns: the caller's functions, typed by `valor`.
    void* get = nullptr;
    void* set = nullptr;
    void* valido = nullptr;
    vk_lista_al_cambiar_t al_cambiar = nullptr;
    vk_lista_es_editable_t es_editable = nullptr;
    vk_lista_compara_t compara = nullptr;
    void* datos_columna = nullptr;
    /// Destroys `datos_columna` when the column dies, when the column owns it.
    vk_func_destruye_elemento_t destruye_datos = nullptr;

    // Computed columns.
    vk_lista_valor_calculado_t calculo = nullptr;
    void* dato_calculo = nullptr;

    // Icon columns.
    std::vector<QPixmap> imagenes;
    callback_t* callback_icono = nullptr;

    callback_t* callback_tooltip = nullptr;
    callback_t* callback_color = nullptr;
    bool con_color = false;
    bool fila_entera = false;
    uint32_t color_defecto = VK_NINGUNO;

    bool con_botones = false;
    QPixmap boton_icono;
    QString boton_texto;
    vk_lista_boton_visible_t boton_visible = nullptr;
    void* boton_dato = nullptr;

    std::vector<std::unique_ptr<Receptor_t>> receptores;
};

class VkModeloLista;
class VkVistaLista;

struct Lista_t : Componente_t
{
    Lista_t(const char* nombre_lista, ArrPuntero filas_caller, const char* tipo, uint32_t ancho, uint32_t alto);
    ~Lista_t() override;

    bool es_edicion() const override { return true; }
    void suelta_datos_del_llamante() override;
    void confirma_editor() override;
    bool valida(Rechazo& rechazo) override;
    void escribe() override;

    VkModeloLista* modelo() const { return modelo_; }
    VkVistaLista* vista() const;

    // Rows of the array the list edits (the caller's, or the working copy).
    uint32_t num_filas() const;
    void* fila(uint32_t indice) const;
    /// The record column `c` reads for row `f`.
    void* dato_de(const Columna_t* c, uint32_t f) const;
    Columna_t* columna(uint32_t indice) const { return indice < columnas.size() ? columnas[indice].get() : nullptr; }

    // Cells.
    QVariant valor_celda(uint32_t f, uint32_t c);
    QString texto_celda(uint32_t f, uint32_t c);
    bool celda_editable(uint32_t f, uint32_t c);
    /// Writes what the user entered, through the column's test. Answers the
    /// refusal message, or nothing when written. `avisa` shows it.
    std::optional<QString> escribe_celda(uint32_t f, uint32_t c, const QVariant& nuevo, bool avisa);
    /// Parses an entered text into the column's kind; a message on failure.
    std::optional<QString> interpreta(const Columna_t* col, const QString& texto, QVariant& salida) const;
    void pulsa_boton(uint32_t f, uint32_t c);
    void doble_click(uint32_t f);

    // Row operations; each is one model change (or one reset), O(k + n).
    void inserta(uint32_t posicion, const std::vector<void*>& nuevas);
    void borra(std::vector<uint32_t> indices, bool destruye_filas);
    void mueve(uint32_t desde, uint32_t hasta);
    void mueve_varias(std::vector<uint32_t> indices, bool arriba);
    void* crea_fila_defecto();
    void destruye_fila(void* f);
    /// Sorts by column `c`; returns the permutation (new index -> old one).
    void ordena(uint32_t c, bool descendente, bool avisa);
    void aplica_permutacion(const std::vector<uint32_t>& nuevo_a_viejo);

    // Selection.
    uint32_t seleccionado() const;
    std::vector<uint32_t> seleccionadas() const;
    void selecciona(uint32_t f, uint32_t c = VK_NINGUNO);
    void selecciona_varias(const std::vector<uint32_t>& filas, uint32_t actual);
    void al_cambiar_seleccion();

    ArrPuntero filas_caller;
    ArrPuntero copia_trabajo = nullptr; // working copy, when not in place
    std::string tipo_fila;
    vk_lista_crea_fila_t crea_fila = nullptr;
    size_t tamanyo_fila = 0;
    vk_func_copia_elemento_t copia = nullptr;
    vk_func_destruye_elemento_t destruye = nullptr;
    vk_lista_compara_fila_t compara = nullptr;
    bool en_sitio = true;
    uint32_t* indice_ligado = nullptr;
    bool con_copypaste = false;
    bool ordenable = true;
    bool no_ordenable_forzado = false;
    bool confirmar_orden = false;
    /// The column the rows were last sorted by (VK_NINGUNO for none) and
    /// its direction; the title bar only shows it.
    uint32_t columna_orden = VK_NINGUNO;
    bool orden_descendente = false;
    /// Shows the sort the rows are in on the title bar.
    void muestra_orden();
    bool en_subir_bajar = false;
    bool desde_codigo = false;
    uint32_t ultima_anadida = VK_NINGUNO;
    std::vector<std::unique_ptr<Columna_t>> columnas;
    std::vector<std::unique_ptr<Receptor_t>> receptores_doble_click;
    QPixmap icono_vacio;

    // Computed cells: what the value function just handed over, and what
    // the user just entered.
    struct Celda
    {
        uint32_t fila = VK_NINGUNO, columna = VK_NINGUNO;
        QVariant valor;
    };
    Celda calculada, externa;

    // Checks on accept.
    vk_lista_fila_se_puede_finalizar_t fila_ok = nullptr;
    vk_lista_se_puede_finalizar_t lista_ok = nullptr;
    void* dato_ok = nullptr;
    std::optional<QString> rechazo_editor;

    ArrPuntero botones_menu = nullptr;
    Lista_t* sincronizada = nullptr; // the other list of a pair
    bool es_izquierda = false;
    bool propagando = false; // a pair's operation being mirrored

    /// Called after the working copy or the caller's array changed in place
    /// (the text lists keep the caller's texts in step).
    std::function<void()> tras_cambio;
    std::function<void()> al_escribir;

private:
    VkModeloLista* modelo_;
};

class VkModeloLista : public QAbstractTableModel
{
public:
    explicit VkModeloLista(Lista_t* lista) : lista_(lista) {}
    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;

    // The model changes the list makes, made public for it.
    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginMoveRows;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endMoveRows;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;

private:
    Lista_t* lista_;
};

class VkVistaLista : public QTableView
{
public:
    explicit VkVistaLista(Lista_t* lista);
    QSize sizeHint() const override { return tamanyo_; }
    QSize minimumSizeHint() const override { return tamanyo_; }
    void set_tamanyo(QSize t) { tamanyo_ = t; }
    /// Commits an open cell editor; false when its value was refused.
    bool confirma_editor();
    QPointer<QWidget> editor_abierto;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    Lista_t* lista_;
    QSize tamanyo_;
};

class VkDelegadoLista : public QStyledItemDelegate
{
public:
    explicit VkDelegadoLista(Lista_t* lista, QObject* padre) : QStyledItemDelegate(padre), lista_(lista) {}
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& indice) const override;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;
    /// Whether setModelData shows a refusal (not while OK commits).
    bool avisa = true;

private:
    Lista_t* lista_;
    // While a value is written the caller's code may open a dialog, whose
    // event loop would delete a closed editor that Qt is still delivering
    // an event to: editors closed meanwhile are deleted after the write.
    mutable bool escribiendo_ = false;
    mutable std::vector<QPointer<QWidget>> por_destruir_;
};

/// The cell a button occupies, within the cell rectangle.
QRect vk_lista_rect_boton(const QRect& celda);
/// The context menu the list would show now (the caller owns it).
class QMenu;
QMenu* vk_lista_menu_contextual(Lista_t* lista, QWidget* padre);
/// Mirrors a row operation onto the other list of a pair.
void vk_lista_sincroniza_insercion(Lista_t* lista, uint32_t posicion, uint32_t cuantas);
void vk_lista_sincroniza_borrado(Lista_t* lista, const std::vector<uint32_t>& indices);
void vk_lista_sincroniza_permutacion(Lista_t* lista, const std::vector<uint32_t>& nuevo_a_viejo);
void vk_lista_sincroniza_seleccion(Lista_t* lista);
/// The list's own texts.
QString vk_lista_texto(int cual);
namespace vk_texto_lista {
inline constexpr int cortar = 0, copiar = 1, pegar = 2, asignar = 3, confirmar_orden = 4, valor_para = 5;
}
/// A colour code (vk_color_lista) as a colour; invalid for `ninguno`.
QColor vk_lista_color(uint32_t codigo);
