// Trees over QTreeWidget. Each item is a QTreeWidgetItem of our own that
// carries its datum and its two icons; an item is made openable by the
// children it has, so a caller gives it a placeholder child until it is read.
#include "host/toolkit/componente_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/glifora2.h"
#include "platform/qzassert.h"
#include "platform/velkit/tree.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {
constexpr const char* modulo = "tree (host)";
constexpr const char* tipo_datos_arbol = "vk tree items and data";
constexpr int lado_icono = 16;
} // namespace

struct TreeItem_t : QTreeWidgetItem
{
    ~TreeItem_t() override
    {
        if (destruye != nullptr && dato != nullptr)
            destruye(&dato);
    }

    std::u16string texto;
    QIcon abierto, cerrado;
    dato_generico_t dato = nullptr;
    vk_func_destruye_dato_arbol_t destruye = nullptr;

    void muestra_icono() { setIcon(0, isExpanded() && !abierto.isNull() ? abierto : cerrado); }
};

namespace {

class VkVistaArbol : public QTreeWidget
{
public:
    explicit VkVistaArbol(QSize tamanyo) : tamanyo_(tamanyo)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
    QSize sizeHint() const override { return tamanyo_; }
    bool recibiendo_foco = false;

    /// Scrolls to the item when it can be seen.
    void muestra(QTreeWidgetItem* item) { scrollTo(indexFromItem(item), EnsureVisible); }

    void scrollTo(const QModelIndex& indice, ScrollHint como) override
    {
        // Qt opens the closed parents of the item it scrolls to: to show the
        // current item, as the view is shown or the item is selected from
        // code. An opening reads that level again and destroys the item it
        // held, so an item inside a closed folder stays out of sight.
        for (QModelIndex padre = indice.parent(); padre.isValid(); padre = padre.parent())
            if (!isExpanded(padre))
                return;
        QTreeWidget::scrollTo(indice, como);
    }

protected:
    void focusInEvent(QFocusEvent* evento) override
    {
        // Taking the focus may make an item current; that is no selection.
        recibiendo_foco = true;
        QTreeWidget::focusInEvent(evento);
        recibiendo_foco = false;
    }
    void keyPressEvent(QKeyEvent* evento) override
    {
        // Trees read their items as they open: "*" opens the current item
        // alone, as its level is all there is, rather than every level under
        // it (over the machine's directories that is the whole disk).
        if (evento->key() == Qt::Key_Asterisk) {
            if (QTreeWidgetItem* actual = currentItem())
                actual->setExpanded(true);
            evento->accept();
            return;
        }
        QTreeWidget::keyPressEvent(evento);
    }

private:
    QSize tamanyo_;
};

TreeItem_t* item_de(QTreeWidgetItem* q)
{
    return static_cast<TreeItem_t*>(q);
}

} // namespace

struct Tree_t : Componente_t
{
    Tree_t(const char* nombre_arbol, QSize tamanyo) : Componente_t(nombre_arbol, new VkVistaArbol(tamanyo))
    {
        crece = true;
        QObject::connect(vista(), &QTreeWidget::itemSelectionChanged, vista(), [this] {
            if (silencio_ == 0 && !vista()->recibiendo_foco)
                vk_lanza(this, TipoReceptor::seleccion);
        });
        QObject::connect(vista(), &QTreeWidget::itemExpanded, vista(), [this](QTreeWidgetItem* q) {
            if (abriendo_ == 0)
                ejecuta_apertura(item_de(q));
            item_de(q)->muestra_icono();
        });
        QObject::connect(vista(), &QTreeWidget::itemCollapsed, vista(),
                         [](QTreeWidgetItem* q) { item_de(q)->muestra_icono(); });
        // Items and their data go when the component releases its data,
        // before the tree's own datum, which may own what items show.
        comp_destruyeDato(this, tipo_datos_arbol, this, [](void** t) {
            auto* arbol = static_cast<Tree_t*>(*t);
            arbol->libera();
            *t = nullptr;
        });
    }

    VkVistaArbol* vista() const { return static_cast<VkVistaArbol*>(vk_widget_si_tiene(this)); }

    void libera()
    {
        if (vista() != nullptr) {
            ++silencio_;
            vista()->clear();
            --silencio_;
        }
        if (destruye_ != nullptr && dato_ != nullptr)
            destruye_(&dato_);
        dato_ = nullptr;
    }

    void ejecuta_apertura(TreeItem_t* item)
    {
        const VkDespacho despacho;
        TreeItem_t* anterior = expandido_;
        expandido_ = item;
        Evento_t evento{this, 0, false};
        const size_t n = aperturas_.size();
        for (size_t i = 0; i < n && i < aperturas_.size(); ++i) {
            aperturas_[i]->manejador(&evento, aperturas_[i]->bloque);
            if (evento.parar)
                break;
        }
        expandido_ = anterior;
    }

    void abre(TreeItem_t* item)
    {
        ejecuta_apertura(item);
        ++abriendo_;
        item->setExpanded(true);
        --abriendo_;
        item->muestra_icono();
    }

    void quita_hijos(TreeItem_t* item)
    {
        ++silencio_;
        const QList<QTreeWidgetItem*> quitados = item->takeChildren();
        qDeleteAll(quitados);
        --silencio_;
    }

    void selecciona(TreeItem_t* item)
    {
        ++silencio_;
        if (item == nullptr) {
            vista()->clearSelection();
            vista()->setCurrentItem(nullptr);
        } else {
            vista()->setCurrentItem(item);
            item->setSelected(true);
            vista()->muestra(item);
        }
        --silencio_;
        vk_lanza(this, TipoReceptor::seleccion);
    }

    TreeItem_t* seleccionado() const
    {
        const QList<QTreeWidgetItem*> items = vista()->selectedItems();
        return items.isEmpty() ? nullptr : item_de(items.front());
    }

    /// The icon showing `imagen`. Items of a tree show a few images over and
    /// over: each item holds the same icon, not pixels of its own, so that a
    /// folder of thousands of sub-directories costs no more per item than a
    /// small one. An image is known again by its pixels' keys, which change
    /// whenever its pixels do.
    QIcon icono_de(const Imagen_t* imagen)
    {
        if (imagen == nullptr)
            return {};
        std::vector<qint64> claves{imagen->imagen.cacheKey()};
        for (const QImage& i : imagen->tamanyos)
            claves.push_back(i.cacheKey());
        for (const IconoCompartido& c : iconos_)
            if (c.imagen == imagen && c.claves == claves)
                return c.icono;
        std::erase_if(iconos_, [imagen](const IconoCompartido& c) { return c.imagen == imagen; });
        iconos_.push_back({imagen, std::move(claves), QIcon(vk_imagen_pixmap(imagen, lado_icono))});
        return iconos_.back().icono;
    }

    struct IconoCompartido
    {
        const Imagen_t* imagen;
        std::vector<qint64> claves;
        QIcon icono;
    };
    std::vector<IconoCompartido> iconos_;
    std::vector<std::unique_ptr<Receptor_t>> aperturas_;
    dato_generico_t dato_ = nullptr;
    vk_func_destruye_dato_arbol_t destruye_ = nullptr;
    TreeItem_t* expandido_ = nullptr;
    int silencio_ = 0;
    int abriendo_ = 0;
};

namespace {

QIcon icono_de_item(const TreeItem_t* item, const Imagen_t* imagen)
{
    if (auto* arbol = dynamic_cast<Tree_t*>(vk_comp_de_widget(item->treeWidget())))
        return arbol->icono_de(imagen);
    return QIcon(vk_imagen_pixmap(imagen, lado_icono));
}

} // namespace

Componente_t* tree_crea(const char* nombre, uint16_t ancho, uint16_t alto, Tree_t** tree)
{
    auto* t = new Tree_t(nombre, QSize(ancho, alto));
    if (tree != nullptr)
        *tree = t;
    return t;
}

Componente_t* tree_getComponente(Tree_t* tree)
{
    return tree;
}

Tree_t* tree_getTree(Componente_t* comp)
{
    return dynamic_cast<Tree_t*>(comp);
}

TreeItem_t* tree_insertaItemW(Tree_t* tree, TreeItem_t* padre, const WCHAR* texto)
{
    if (tree == nullptr) {
        error_interno("(tree) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* item = new TreeItem_t;
    item->texto = texto != nullptr ? texto : u"";
    item->setText(0, vk_qstring(item->texto));
    if (padre != nullptr)
        padre->addChild(item);
    else
        tree->vista()->addTopLevelItem(item);
    return item;
}

TreeItem_t* tree_insertaItem(Tree_t* tree, TreeItem_t* padre, const char* texto)
{
    WCHAR* ancho = glifora2_ANSI_a_UNICODE(texto);
    TreeItem_t* item = tree_insertaItemW(tree, padre, ancho);
    glifora2_destruye_UNICODE(&ancho);
    return item;
}

TreeItem_t* tree_getItemRaiz(Tree_t* tree)
{
    return tree_getItemRaizIndice(tree, 0);
}

uint32_t tree_getNumItemsRaiz(Tree_t* tree)
{
    return tree != nullptr ? static_cast<uint32_t>(tree->vista()->topLevelItemCount()) : 0;
}

TreeItem_t* tree_getItemRaizIndice(Tree_t* tree, uint32_t indice)
{
    if (tree == nullptr || indice >= tree_getNumItemsRaiz(tree))
        return nullptr;
    return item_de(tree->vista()->topLevelItem(static_cast<int>(indice)));
}

uint32_t tree_getNumHijos(TreeItem_t* item)
{
    return item != nullptr ? static_cast<uint32_t>(item->childCount()) : 0;
}

TreeItem_t* tree_getHijo(TreeItem_t* item, uint32_t indice)
{
    if (item == nullptr || indice >= tree_getNumHijos(item)) {
        error_interno("indice < tree_getNumHijos(item)", modulo, __LINE__, 0);
        return nullptr;
    }
    return item_de(item->child(static_cast<int>(indice)));
}

TreeItem_t* tree_getPadreItem(TreeItem_t* item)
{
    return item != nullptr && item->parent() != nullptr ? item_de(item->parent()) : nullptr;
}

const WCHAR* tree_getTextoItem_u(TreeItem_t* item)
{
    return item != nullptr ? item->texto.c_str() : nullptr;
}

void tree_quitaHijos(Tree_t* tree, TreeItem_t* item)
{
    if (tree == nullptr || item == nullptr) {
        error_interno("(tree) != NULL && (item) != NULL", modulo, __LINE__, 0);
        return;
    }
    tree->quita_hijos(item);
}

void tree_setDatosArbol(Tree_t* tree, dato_generico_t dato, vk_func_destruye_dato_arbol_t destruye)
{
    if (tree == nullptr) {
        error_interno("(tree) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (tree->destruye_ != nullptr && tree->dato_ != nullptr && tree->dato_ != dato)
        tree->destruye_(&tree->dato_);
    tree->dato_ = dato;
    tree->destruye_ = destruye;
}

dato_generico_t tree_getDatosArbol(Tree_t* tree)
{
    return tree != nullptr ? tree->dato_ : nullptr;
}

void tree_setDatosItemUsuario(TreeItem_t* item, dato_generico_t dato, vk_func_destruye_dato_arbol_t destruye)
{
    if (item == nullptr) {
        error_interno("(item) != NULL", modulo, __LINE__, 0);
        return;
    }
    if (item->destruye != nullptr && item->dato != nullptr && item->dato != dato)
        item->destruye(&item->dato);
    item->dato = dato;
    item->destruye = destruye;
}

dato_generico_t tree_getDatosItemUsuario(TreeItem_t* item)
{
    return item != nullptr ? item->dato : nullptr;
}

void tree_setIconoItemAbierto(TreeItem_t* item, Imagen_t* icono)
{
    if (item == nullptr)
        return;
    item->abierto = icono_de_item(item, icono);
    item->muestra_icono();
}

void tree_setIconoItemCerrado(TreeItem_t* item, Imagen_t* icono)
{
    if (item == nullptr)
        return;
    item->cerrado = icono_de_item(item, icono);
    item->muestra_icono();
}

void tree_anadeReceptorApertura(Tree_t* tree, ReceptorItemSel_t* receptor)
{
    if (tree == nullptr || receptor == nullptr) {
        error_interno("(tree) != NULL && (receptor) != NULL", modulo, __LINE__, 0);
        rcp_destruye(&receptor);
        return;
    }
    tree->aperturas_.emplace_back(receptor);
}

void tree_setExpandeItem(Tree_t* tree, TreeItem_t* item)
{
    if (tree == nullptr || item == nullptr) {
        error_interno("(tree) != NULL && (item) != NULL", modulo, __LINE__, 0);
        return;
    }
    tree->abre(item);
}

qzbool tree_estaExpandidoItem(TreeItem_t* item)
{
    return item != nullptr && item->isExpanded() ? CIERTO : FALSO;
}

TreeItem_t* tree_getItemExpandido(Tree_t* tree)
{
    return tree != nullptr ? tree->expandido_ : nullptr;
}

void tree_setItemSeleccionado(Tree_t* tree, TreeItem_t* item)
{
    if (tree == nullptr) {
        error_interno("(tree) != NULL", modulo, __LINE__, 0);
        return;
    }
    tree->selecciona(item);
}

TreeItem_t* tree_getItemSeleccionado(Tree_t* tree)
{
    return tree != nullptr ? tree->seleccionado() : nullptr;
}
