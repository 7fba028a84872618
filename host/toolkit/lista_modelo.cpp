// The list's model over the caller's array: creation, cells as the view asks
// for them, row operations, selection and the bound index, and sorting.
#include "host/toolkit/dialogo_qt.h"
#include "host/toolkit/edit_qt.h"
#include "host/toolkit/imagen_qt.h"
#include "host/toolkit/lista_qt.h"
#include "host/toolkit/texto_qt.h"

#include "platform/fundal.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/rellamo.h"
#include "platform/velkit/dialogo.h"

#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// Goes with the line number into error reports and text releases.
constexpr const char* modulo = "velkit lista";

// Copies the bytes out, so the field need not be aligned for T; T has to be a type that may be
// copied that way.
template <class T>
T lee(const void* base, size_t offset)
{
    T v{};
    std::memcpy(&v, static_cast<const char*>(base) + offset, sizeof v);
    return v;
}

// Merges the sorted runs [i, m) and [m, f) of v, through tmp.
template <class Menor>
void mezcla(std::vector<uint32_t>& v, std::vector<uint32_t>& tmp, size_t i, size_t m, size_t f, Menor& menor)
{
    size_t a = i, b = m, k = i;
    // The right run gives its element only when it is strictly before the left one. On a tie the
    // left goes first, and this is what makes the sort stable.
    while (a < m && b < f)
        tmp[k++] = menor(v[b], v[a]) ? v[b++] : v[a++];
    while (a < m)
        tmp[k++] = v[a++];
    while (b < f)
        tmp[k++] = v[b++];
    // The result goes back into v, where the next larger merge expects its runs.
    std::copy(tmp.begin() + static_cast<std::ptrdiff_t>(i), tmp.begin() + static_cast<std::ptrdiff_t>(f),
              v.begin() + static_cast<std::ptrdiff_t>(i));
}

// Sorts the block of `ancho` (a power of two) elements from i: its two
// halves, then their merge.
template <class Menor>
void ordena_bloque(std::vector<uint32_t>& v, std::vector<uint32_t>& tmp, size_t i, size_t ancho, Menor& menor)
{
    // A block that starts past the end is empty; it arises when the size is no power of two.
    if (ancho < 2 || i >= v.size())
        return;
    const size_t mitad = ancho / 2;
    ordena_bloque(v, tmp, i, mitad, menor);
    ordena_bloque(v, tmp, i + mitad, mitad, menor);
    // Both ends are clipped to the real size. With 5 elements and a block of 8, the halves are [0,
    // 4) and [4, 5).
    const size_t medio = std::min(i + mitad, v.size()), fin = std::min(i + ancho, v.size());
    // With nothing in the right half, the left one is already the sorted block.
    if (medio < fin)
        mezcla(v, tmp, i, medio, fin, menor);
}

// A stable merge sort that asks only "is b before a". Comparators with a
// tolerance are no strict order, which std::sort may not be given; under
// such a comparator the order depends on which runs are merged, and these
// are always the same: runs of 1, 2, 4... elements from the start, merged
// pairwise, the last run shorter. They are merged depth first, each block
// finished before the next is begun, so that the records a block compares
// are still in the cache when its larger merges come.
template <class Menor>
void ordena_estable(std::vector<uint32_t>& v, Menor menor)
{
    // One buffer serves all the merges, as each uses just its own stretch of it.
    std::vector<uint32_t> tmp(v.size());
    size_t ancho = 1;
    // The smallest power of two that covers v: 5 elements give 8, while none or one give 1, which
    // returns at once.
    while (ancho < v.size())
        ancho *= 2;
    ordena_bloque(v, tmp, 0, ancho, menor);
}

// A text cell's value as a text, with no copy when it is one.
const QString& como_texto(const QVariant& v, QString& convertido)
{
    // The reference points into v or into convertido, so both must outlive its use.
    if (v.typeId() == QMetaType::QString)
        return *static_cast<const QString*>(v.constData());
    convertido = v.toString();
    return convertido;
}

// Needs only < of the type. A NaN is neither before nor after another number and so gives 0;
// ordena_campo() has to allow for that.
template <class T>
int compara_orden(T x, T y)
{
    return x < y ? -1 : (y < x ? 1 : 0);
}

// A text on either side makes both texts; after that the type of a decides. An invalid value, as a
// row without a record gives, counts as an empty text beside a text and as 0 beside a number.
int compara_valores(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
        QString x, y;
        return QString::compare(como_texto(a, x), como_texto(b, y), Qt::CaseInsensitive);
    }
    if (a.typeId() == QMetaType::QDateTime)
        return compara_orden(a.toDateTime(), b.toDateTime());
    // Compared as integers, without the rounding a double would bring to large ones.
    if (a.typeId() == QMetaType::LongLong || a.typeId() == QMetaType::Int)
        return compara_orden(a.toLongLong(), b.toLongLong());
    return compara_orden(a.toDouble(), b.toDouble());
}

// Sorts by keys compared with `compara`, as the cells' values are.
template <class Clave, class Compara>
void ordena_claves(std::vector<uint32_t>& perm, const std::vector<Clave>& claves, bool descendente, Compara compara)
{
    // Descending order turns the test round and not the result, so rows with equal keys keep their
    // present order in both directions. The entries of perm are row numbers that index claves.
    ordena_estable(perm, [&](uint32_t a, uint32_t b) {
        const int r = compara(claves[a], claves[b]);
        return descendente ? r > 0 : r < 0;
    });
}

/// How many rows ahead a pass over records asks for the memory it will read.
constexpr uint32_t distancia_anticipo = 16;

// Reads a field of each row in turn, from the first, asking for each record
// two spans of rows before it is read and, for a text, for its characters
// one span before: the records of a sorted list seldom lie one after the
// other in memory.
template <class T>
class LectorCampo
{
public:
    // Fills the window with the first 32 rows, or with all of them when there are fewer, before
    // the first read.
    LectorCampo(const Lista_t& lista, const Columna_t* col, uint32_t n, T defecto)
        : lista_(lista), col_(col), n_(n), defecto_(defecto)
    {
        for (uint32_t j = 0; j < std::min(n, 2 * distancia_anticipo); ++j)
            carga(j);
    }

    // To be called with 0, 1, 2 and so on, without gaps: the window is a ring of 32 record
    // pointers that moves on by one row at each call.
    T operator()(uint32_t i)
    {
        const void* r = ventana_[i % ventana_.size()];
        // A row that reaches no record gives the default value.
        const T valor = r != nullptr ? lee<T>(r, col_->offset) : defecto_;
        // Only for text fields: the record 16 rows ahead was asked for earlier, so its pointer can
        // be read now to ask for the characters.
        if constexpr (std::is_pointer_v<T>)
            if (i + distancia_anticipo < n_)
                if (const void* s = ventana_[(i + distancia_anticipo) % ventana_.size()])
                    __builtin_prefetch(lee<T>(s, col_->offset));
        // Comes after the read, because the new row takes the same slot: at row 5, row 37 goes
        // into slot 37 % 32 = 5.
        if (i + 2 * distancia_anticipo < n_)
            carga(i + 2 * distancia_anticipo);
        return valor;
    }

private:
    void carga(uint32_t j)
    {
        const void* r = lista_.dato_de(col_, j);
        ventana_[j % ventana_.size()] = r;
        // A prefetch is a mere hint to the processor and changes no result.
        if (r != nullptr)
            __builtin_prefetch(static_cast<const char*>(r) + col_->offset);
    }

    const Lista_t& lista_;
    const Columna_t* col_;
    uint32_t n_;
    T defecto_;
    std::array<const void*, 2 * distancia_anticipo> ventana_{};
};

// Sorts by a field read from each record as it is, compared with `compara`.
// The comparisons are a strict weak order (a NaN aside), under which rows
// already in order are left as the stable sort would leave them: one pass
// finds that out, and only rows out of order have their keys kept and
// merged.
template <class T, class Compara>
void ordena_campo(const Lista_t& lista, const Columna_t* col, std::vector<uint32_t>& perm, bool descendente, T defecto,
                  Compara compara)
{
    const auto n = static_cast<uint32_t>(perm.size());
    const auto menor = [&](T a, T b) {
        const int r = compara(a, b);
        return descendente ? r > 0 : r < 0;
    };
    bool en_orden = true;
    {
        // Has its own block because a reader only goes forward; the second pass needs a new one
        // that starts at row 0.
        LectorCampo<T> campo(lista, col, n, defecto);
        T anterior = defecto;
        for (uint32_t i = 0; i < n && en_orden; ++i) {
            const T k = campo(i);
            // A NaN compares as equal to its neighbours and could make rows look sorted when they
            // are not, so one is enough to send the list to the full sort.
            if constexpr (std::is_floating_point_v<T>)
                en_orden = !std::isnan(k);
            // Equal neighbours count as in order, since a stable sort would leave them where they
            // are.
            en_orden = en_orden && (i == 0 || !menor(k, anterior));
            anterior = k;
        }
    }
    // perm stays as ordena() filled it, each row in its own place.
    if (en_orden)
        return;
    // The keys are the raw fields; for texts these are pointers into the records, with no
    // characters copied.
    std::vector<T> claves(n);
    LectorCampo<T> campo(lista, col, n, defecto);
    for (uint32_t i = 0; i < n; ++i)
        claves[i] = campo(i);
    ordena_estable(perm, [&](uint32_t a, uint32_t b) { return menor(claves[a], claves[b]); });
}

// QString::compare regardless of letter case, of two wide texts as they
// stand (null for none). That compare folds character by
// character, each by itself but for a low surrogate, which it folds with the
// high one before it; so over the code units two texts share from the start
// it finds no difference, and a letter of plain ASCII folds to its small
// letter. Only from the first other character that differs is it asked
// itself (from the one before, when that is a high surrogate). Neighbours in
// a sorted list share long starts.
int compara_textos(const char16_t* a, const char16_t* b)
{
    a = a != nullptr ? a : u"";
    b = b != nullptr ? b : u"";
    // Folds plain ASCII capitals alone; the difference of two folded units gives the sign of the
    // result.
    const auto pliega = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : int{c}; };
    size_t i = 0;
    for (;; ++i) {
        // Equal units need no folding, and a zero in both means the texts ended together. The loop
        // has no other bound: at the latest the shorter text's zero differs from the other's unit.
        if (a[i] == b[i]) {
            if (a[i] == 0)
                return 0;
            continue;
        }
        // Beyond ASCII a folding by simple offset does not hold, so Qt's comparison takes over
        // from here.
        if (a[i] >= 0x80 || b[i] >= 0x80)
            break;
        // For "Casa" and "casas" the first four letters fold alike, then 0 against 's' is
        // negative: the shorter text comes first.
        if (const int r = pliega(a[i]) - pliega(b[i]); r != 0)
            return r;
    }
    // Keeps a surrogate pair whole for the comparison below.
    if (i > 0 && QChar::isHighSurrogate(a[i - 1]))
        --i;
    return QStringView(a + i).compare(QStringView(b + i), Qt::CaseInsensitive);
}

} // namespace

// Turns a colour code into a colour: codes under primer_rgb pick from the table, the others carry
// the colour in their low 24 bits.
QColor vk_lista_color(uint32_t codigo)
{
    // The list's own colours, light enough to read dark text on.
    static const uint32_t propios[vk_color_lista::primer_rgb] = {
        0xFFFFFF, 0xF2F2F2, 0xE0E0E0, 0xFFE0E0, 0xE0FFE0, 0xE0E8FF, 0xFFF4D0, 0xF0E0FF, 0xD0F4F4, 0xFFE8D0, 0xE8E8E8,
        0xFFFFE0, 0xFFB8B0, 0xD8F0D8, 0xFFF2B0, 0xD8E4F8, 0xF8D8E8, 0xE0F0FF, 0xF0F0D0, 0xE8D8C8, 0xD0D0D0, 0xC8E0C8,
        0xC8D0F0, 0xF0C8C8, 0xF0E8C0, 0xE0C8F0, 0xC0E8E8, 0xF0D8C0, 0xD8D8F0, 0xD8F0F0, 0xF0F0F0, 0xFAFAFA};
    // Tested before the table is used. The invalid colour returned is how data() knows there is
    // nothing to paint.
    if (codigo == vk_color_lista::ninguno)
        return {};
    return QColor::fromRgb(codigo < vk_color_lista::primer_rgb ? propios[codigo] : (codigo & 0xFFFFFF));
}

// Columns.

Columna_t::~Columna_t()
{
    // The column owns its callbacks, and its data when it was given a function to destroy them.
    callback_nousar_destruye(&callback_icono);
    callback_nousar_destruye(&callback_tooltip);
    callback_nousar_destruye(&callback_color);
    if (destruye_datos != nullptr && datos_columna != nullptr)
        destruye_datos(&datos_columna);
}

// The list.

Lista_t::Lista_t(const char* nombre_lista, ArrPuntero filas, const char* tipo, uint32_t ancho, uint32_t alto)
    : Componente_t(nombre_lista, nullptr), filas_caller(filas), tipo_fila(tipo != nullptr ? tipo : ""),
      modelo_(new VkModeloLista(this))
{
    auto* v = new VkVistaLista(this);
    adopta_widget(v);
    // The sizes are capped before they become int.
    v->set_tamanyo(
        QSize(static_cast<int>(std::min<uint32_t>(ancho, 4000)), static_cast<int>(std::min<uint32_t>(alto, 4000))));
    // Comes before the connections below, because the view gets its selection model when the model
    // is set. The view also becomes the parent of the model and the delegate, and they go with it.
    v->setModel(modelo_);
    modelo_->setParent(v);
    v->setItemDelegate(new VkDelegadoLista(this, v));
    crece = true;
    QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, v,
                     [this] { al_cambiar_seleccion(); });
    // Both signals lead to the same handler, as the current row can change without the selection
    // and the other way round. With a bound index, the second call for one click finds it up to
    // date and launches nothing.
    QObject::connect(v->selectionModel(), &QItemSelectionModel::currentRowChanged, v,
                     [this] { al_cambiar_seleccion(); });
    QObject::connect(v->horizontalHeader(), &QHeaderView::sectionClicked, v, [this](int seccion) {
        // The title bar may have moved its indicator already; the rows'
        // own order decides, and the indicator follows it.
        const auto c = static_cast<uint32_t>(seccion);
        const Columna_t* col = columna(c);
        // The first click on a title sorts upwards; a click on the title already sorted upwards
        // turns the order round. This sort may ask for confirmation, as it comes from the user.
        if (col != nullptr && col->ordenable && ordenable && !no_ordenable_forzado)
            ordena(c, columna_orden == c && !orden_descendente, true);
        // Also run when nothing was sorted, to put back an indicator the title bar had moved.
        muestra_orden();
    });
    // A double click on an editable cell opens its editor, so only the other cells pass it on to
    // the receivers.
    QObject::connect(v, &QAbstractItemView::doubleClicked, v, [this](const QModelIndex& i) {
        if (!celda_editable(static_cast<uint32_t>(i.row()), static_cast<uint32_t>(i.column())))
            doble_click(static_cast<uint32_t>(i.row()));
    });
}

Lista_t::~Lista_t()
{
    // The paired list holds a pointer back to this one, which must not stay behind.
    if (sincronizada != nullptr)
        sincronizada->sincronizada = nullptr;
    // The working copy and its records belong to the list; the caller's array is not touched here.
    if (copia_trabajo != nullptr)
        arr_DestruyeEstructurasConTipo(&copia_trabajo, destruye);
    arr_DestruyeEstructurasConTipo(&botones_menu, nullptr);
}

// Lets go of the caller's array without destroying it. A list that edits in place has no rows from
// then on; one with a working copy keeps reading that.
void Lista_t::suelta_datos_del_llamante()
{
    // Its view may still lay itself out while it waits; the caller's rows
    // are no longer read.
    modelo()->beginResetModel();
    filas_caller = nullptr;
    modelo()->endResetModel();
}

// The cast holds because the constructor adopts a VkVistaLista as the list's widget.
VkVistaLista* Lista_t::vista() const
{
    return static_cast<VkVistaLista*>(vk_widget_si_tiene(this));
}

uint32_t Lista_t::num_filas() const
{
    // The rows in use are the caller's own when editing in place and the working copy otherwise;
    // the row operations below choose in the same way.
    const ArrPuntero a = en_sitio ? filas_caller : copia_trabajo;
    return a != nullptr ? arr_NumElemsPuntero(a) : 0;
}

// Null for a row out of range, which dato_de() passes on, so callers need not test the number
// first.
void* Lista_t::fila(uint32_t indice) const
{
    const ArrPuntero a = en_sitio ? filas_caller : copia_trabajo;
    return a != nullptr && indice < arr_NumElemsPuntero(a) ? arr_GetPunteroConTipo(a, indice) : nullptr;
}

// Finds what a column's functions and offsets apply to, starting from the row. Null means the row
// reaches no record for this column; such cells are empty and cannot be edited.
void* Lista_t::dato_de(const Columna_t* c, uint32_t f) const
{
    void* registro = fila(f);
    if (registro == nullptr)
        return nullptr;
    switch (c->origen) {
    // The offset is not applied here; it belongs to the field inside the structure returned.
    case OrigenColumna::campo: return c->fila_a_estructura != nullptr ? c->fila_a_estructura(registro) : registro;
    case OrigenColumna::generica:
        // Without a function to reach it, the structure is the one whose pointer the row holds at
        // the offset, and that may be null.
        return c->fila_a_estructura != nullptr ? c->fila_a_estructura(registro) : lee<void*>(registro, c->offset);
    case OrigenColumna::icono: return c->offset == VK_NINGUNO ? registro : lee<void*>(registro, c->offset);
    case OrigenColumna::calculada: return registro;
    }
    return registro;
}

// The raw value of a cell, in the held basis and without formatting; texto_celda() makes the shown
// text from it. It is invalid when there is no column or no record.
QVariant Lista_t::valor_celda(uint32_t f, uint32_t c)
{
    Columna_t* col = columna(c);
    void* dato = col != nullptr ? dato_de(col, f) : nullptr;
    if (dato == nullptr)
        return {};
    switch (col->origen) {
    case OrigenColumna::campo:
        switch (col->valor) {
        // A field's text stays the record's and is just read. The text a getter returns, further
        // down, is the list's to destroy once converted.
        case ValorCelda::texto: return vk_qstring(lee<const char*>(dato, col->offset));
        case ValorCelda::texto_u: return vk_qstring(lee<const WCHAR*>(dato, col->offset));
        case ValorCelda::real: return lee<double>(dato, col->offset);
        default: return static_cast<qlonglong>(lee<uint32_t>(dato, col->offset));
        }
    case OrigenColumna::generica:
        switch (col->valor) {
        case ValorCelda::texto: {
            char* t = reinterpret_cast<vk_lista_get_texto_t>(col->get)(dato, col->datos_columna);
            const QString s = vk_qstring(t);
            qzarstr_destruye(&t);
            return s;
        }
        case ValorCelda::texto_u: {
            WCHAR* t = reinterpret_cast<vk_lista_get_texto_u_t>(col->get)(dato, col->datos_columna);
            const QString s = vk_qstring(t);
            widestr_nousar_destruye(&t, modulo, __LINE__);
            return s;
        }
        case ValorCelda::real: return reinterpret_cast<vk_lista_get_double_t>(col->get)(dato, col->datos_columna);
        case ValorCelda::entero:
        case ValorCelda::enumerado:
            return static_cast<qlonglong>(reinterpret_cast<vk_lista_get_ulong_t>(col->get)(dato, col->datos_columna));
        case ValorCelda::con_signo:
            return static_cast<qlonglong>(reinterpret_cast<vk_lista_get_long_t>(col->get)(dato, col->datos_columna));
        case ValorCelda::booleano:
            return reinterpret_cast<vk_lista_get_bool_t>(col->get)(dato, col->datos_columna) == CIERTO;
        case ValorCelda::fecha: {
            const tm* t = reinterpret_cast<vk_lista_get_fecha_t>(col->get)(dato, col->datos_columna);
            // A getter may answer null for no date, and the cell is then empty.
            if (t == nullptr)
                return {};
            // The reverse of what escribe_celda() does: years from 1900, months from 0.
            return QDateTime(QDate(t->tm_year + 1900, t->tm_mon + 1, t->tm_mday),
                             QTime(t->tm_hour, t->tm_min, t->tm_sec));
        }
        case ValorCelda::icono: return {};
        }
        return {};
    case OrigenColumna::calculada:
        // calculo answers through this member and not by a return value, so an earlier answer is
        // cleared first.
        calculada = {};
        col->calculo(this, f, c, dato, col->dato_calculo);
        // An answer given for another cell is not taken for this one.
        return calculada.fila == f && calculada.columna == c ? calculada.valor : QVariant();
    case OrigenColumna::icono:
        // The pointer travels as void* inside the QVariant; data() takes it out in the same form
        // when callback_icono is set.
        if (col->callback_icono != nullptr)
            return QVariant::fromValue(callback_nousar_lanza_puntero_dato(col->callback_icono, dato));
        return static_cast<qlonglong>(lee<uint32_t>(dato, col->offset));
    }
    return {};
}

// The text of a cell as the user sees it, in the current unit. Painting, the text editor, column
// widths and the sorting of enumerated columns use it, so a change here reaches them all.
QString Lista_t::texto_celda(uint32_t f, uint32_t c)
{
    const Columna_t* col = columna(c);
    if (col == nullptr)
        return {};
    const QVariant v = valor_celda(f, c);
    if (!v.isValid())
        return {};
    switch (col->valor) {
    case ValorCelda::real:
        // The number of decimals comes from the column's precision, so the text can hold fewer
        // digits than the value.
        return QString::number(cnv_convierte(v.toDouble(), col->unidad, CIERTO), 'f',
                               vk_edit::decimales_de(col->precision));
    case ValorCelda::entero:
    case ValorCelda::con_signo: return QString::number(v.toLongLong());
    // interpreta() reads both forms back.
    case ValorCelda::booleano: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ValorCelda::enumerado: {
        const qlonglong i = v.toLongLong();
        // An index outside the list of texts shows as an empty cell.
        return i >= 0 && i < col->textos.size() ? col->textos[static_cast<int>(i)] : QString();
    }
    case ValorCelda::fecha:
        return v.toDateTime().toString(col->con_hora ? QStringLiteral("dd/MM/yyyy hh:mm")
                                                     : QStringLiteral("dd/MM/yyyy"));
    case ValorCelda::icono: return {};
    default: return v.toString();
    }
}

// The single test of whether a cell takes a value; flags(), setData() and escribe_celda() all ask
// it. The cheap tests on the column come first, then the record, then the caller's es_editable,
// which is thus not called with a null record.
bool Lista_t::celda_editable(uint32_t f, uint32_t c)
{
    Columna_t* col = columna(c);
    if (col == nullptr || !col->editable || col->valor == ValorCelda::icono || f >= num_filas())
        return false;
    // A value with nowhere to go cannot be edited.
    if (col->origen == OrigenColumna::generica && col->set == nullptr)
        return false;
    // A row that reaches no record has nothing to write into.
    void* dato = dato_de(col, f);
    if (dato == nullptr)
        return false;
    if (col->es_editable != nullptr)
        return col->es_editable(dato, col->datos_columna) == CIERTO;
    return true;
}

// Rows.

void* Lista_t::crea_fila_defecto()
{
    // The caller's function is preferred to a blank block.
    if (crea_fila != nullptr)
        return crea_fila();
    if (tamanyo_fila > 0) {
        // Zeroed, so pointers start null and numbers 0. destruye_fila() gives the block back with
        // the same size, so tamanyo_fila must not change in between.
        void* f = qzarspy_nousar_malloc(tamanyo_fila);
        std::memset(f, 0, tamanyo_fila);
        return f;
    }
    error_interno("a list that makes default rows has (crea_fila) != NULL or (tamanyo_fila) > 0", modulo, __LINE__, 0);
    return nullptr;
}

// The counterpart of crea_fila_defecto(): the caller's function if there is one, else the plain
// block is freed by its size.
void Lista_t::destruye_fila(void* f)
{
    if (f == nullptr)
        return;
    if (destruye != nullptr)
        destruye(&f);
    else if (tamanyo_fila > 0)
        qzarspy_nousar_free_pp(&f, tamanyo_fila);
}

// Puts the pointers themselves into the array, which owns the rows from then on. The model is told
// before and after, and the bound index, the paired list and the caller hear of it last.
void Lista_t::inserta(uint32_t posicion, const std::vector<void*>& nuevas)
{
    ArrPuntero a = en_sitio ? filas_caller : copia_trabajo;
    if (a == nullptr || nuevas.empty())
        return;
    const uint32_t n = arr_NumElemsPuntero(a);
    // A position past the end means after the last row.
    posicion = std::min(posicion, n);
    const auto k = static_cast<uint32_t>(nuevas.size());
    modelo_->beginInsertRows({}, static_cast<int>(posicion), static_cast<int>(posicion + k - 1));
    // Grow once, then shift the tail: O(k + n) whatever k is.
    for (uint32_t i = 0; i < k; ++i)
        arr_AppendPunteroConTipo(a, nullptr);
    // Goes from the end backwards so that no row is overwritten before it has moved. For A B C
    // with X Y put at 1, C goes to 4, B to 3, and X Y to 1 and 2. The decrement inside the test
    // lets the unsigned counter stop at position 0.
    for (uint32_t i = n; i-- > posicion;)
        arr_SetPunteroConTipo(a, i + k, arr_GetPunteroConTipo(a, i));
    for (uint32_t i = 0; i < k; ++i)
        arr_SetPunteroConTipo(a, posicion + i, nuevas[i]);
    modelo_->endInsertRows();
    // The last of the new rows, 2 in that example.
    ultima_anadida = posicion + k - 1;
    // Rows put in above the selected one change its number without a change of selection being
    // signalled, so the bound index is refreshed by hand.
    if (indice_ligado != nullptr)
        *indice_ligado = seleccionado();
    vk_lista_sincroniza_insercion(this, posicion, k);
    if (tras_cambio)
        tras_cambio();
    vk_notifica_cambio(this);
}

// Takes the numbers in any order; they are sorted, repeats dropped and those out of range ignored.
// With destruye_filas false the records survive and are the caller's to look after.
void Lista_t::borra(std::vector<uint32_t> indices, bool destruye_filas)
{
    ArrPuntero a = en_sitio ? filas_caller : copia_trabajo;
    if (a == nullptr)
        return;
    const uint32_t n = arr_NumElemsPuntero(a);
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    while (!indices.empty() && indices.back() >= n)
        indices.pop_back();
    if (indices.empty())
        return;
    // For 2, 3, 4 the span 4 - 2 + 1 equals the count, 3. A run is reported to the view as one
    // removal; scattered rows as a reset, since a removal covers a single range.
    const bool contiguas = indices.back() - indices.front() + 1 == indices.size();
    // Read before the model changes, because the view moves or drops its selection while rows go.
    const uint32_t actual = seleccionado();
    if (contiguas)
        modelo_->beginRemoveRows({}, static_cast<int>(indices.front()), static_cast<int>(indices.back()));
    else
        modelo_->beginResetModel();
    // Compact in one pass.
    uint32_t escrito = 0;
    size_t siguiente = 0;
    // Rows that stay move down over the gaps. Deleting 1 and 3 of five rows puts old row 2 at 1
    // and old row 4 at 2, and escrito ends at 3.
    for (uint32_t i = 0; i < n; ++i) {
        void* f = arr_GetPunteroConTipo(a, i);
        if (siguiente < indices.size() && indices[siguiente] == i) {
            ++siguiente;
            if (destruye_filas)
                destruye_fila(f);
            continue;
        }
        arr_SetPunteroConTipo(a, escrito++, f);
    }
    // The tail is cut without a destroyer: its slots hold pointers already moved down or dealt
    // with above.
    arr_ReduceTamanyoEstructurasConTipo(a, escrito, nullptr);
    if (contiguas)
        modelo_->endRemoveRows();
    else
        modelo_->endResetModel();
    ultima_anadida = VK_NINGUNO;
    // The selection goes to the row that took the first deleted one's place.
    if (actual != VK_NINGUNO || !contiguas) {
        desde_codigo = true;
        // Capped at the last row, for when the end of the list was deleted. In the example above
        // it is 1, where old row 2 now stands.
        const uint32_t nueva = escrito == 0 ? VK_NINGUNO : std::min(indices.front(), escrito - 1);
        // If nothing was selected before, nothing is afterwards.
        selecciona(actual == VK_NINGUNO ? VK_NINGUNO : nueva);
        desde_codigo = false;
    }
    if (indice_ligado != nullptr)
        *indice_ligado = seleccionado();
    // The paired list receives the cleaned numbers, sorted and in range, as they were before the
    // deletion.
    vk_lista_sincroniza_borrado(this, indices);
    if (tras_cambio)
        tras_cambio();
    vk_notifica_cambio(this);
}

// hasta is the row's number after the move. In the permutation, place i holds the old number of
// the row that goes there: moving 0 to 2 among four rows gives 1, 2, 0, 3.
void Lista_t::mueve(uint32_t desde, uint32_t hasta)
{
    const uint32_t n = num_filas();
    if (desde >= n || hasta >= n || desde == hasta)
        return;
    std::vector<uint32_t> perm(n);
    for (uint32_t i = 0; i < n; ++i)
        perm[i] = i;
    const uint32_t movida = perm[desde];
    perm.erase(perm.begin() + desde);
    perm.insert(perm.begin() + hasta, movida);
    aplica_permutacion(perm);
}

void Lista_t::mueve_varias(std::vector<uint32_t> indices, bool arriba)
{
    const uint32_t n = num_filas();
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    // The rows go one step together or not at all: one at the edge, or out of range, stops the
    // whole move.
    if (indices.empty() || indices.back() >= n || (arriba && indices.front() == 0) ||
        (!arriba && indices.back() + 1 == n))
        return;
    std::vector<uint32_t> perm(n);
    for (uint32_t i = 0; i < n; ++i)
        perm[i] = i;
    if (arriba) {
        // Moving up starts from the top, so neighbours do not overtake each other: 2 and 3 of five
        // rows give 0, 2, 3, 1, 4. Moving down starts from the bottom for the same reason.
        for (const uint32_t i : indices)
            std::swap(perm[i], perm[i - 1]);
    } else {
        for (auto it = indices.rbegin(); it != indices.rend(); ++it)
            std::swap(perm[*it], perm[*it + 1]);
    }
    aplica_permutacion(perm);
}

// The common end of moving and sorting. nuevo_a_viejo[i] is the old number of the row that goes to
// i, and each old number must appear once. The records stay the same; only their pointers change
// places, and the selection, the last added row and the bound index follow them.
void Lista_t::aplica_permutacion(const std::vector<uint32_t>& nuevo_a_viejo)
{
    ArrPuntero a = en_sitio ? filas_caller : copia_trabajo;
    const uint32_t n = num_filas();
    if (a == nullptr || nuevo_a_viejo.size() != n)
        return;
    bool identidad = true;
    for (uint32_t i = 0; i < n && identidad; ++i)
        identidad = nuevo_a_viejo[i] == i;
    std::vector<uint32_t> viejo_a_nuevo(identidad ? 0 : n);
    // The reverse table, from old number to new, for what has to follow its record.
    for (uint32_t i = 0; i < viejo_a_nuevo.size(); ++i)
        viejo_a_nuevo[nuevo_a_viejo[i]] = i;
    const auto nuevo = [&](uint32_t viejo) { return identidad ? viejo : viejo_a_nuevo[viejo]; };
    // Selection, current row and column are read before the rows move, while the old numbers still
    // hold.
    const std::vector<uint32_t> antes = seleccionadas();
    const uint32_t actual = seleccionado();
    uint32_t columna_actual = VK_NINGUNO;
    if (vista()->currentIndex().isValid())
        columna_actual = static_cast<uint32_t>(vista()->currentIndex().column());

    // Rows that stay where they are need no new layout; the rest of the
    // work (the selection shown again, the bound index, the pair) is done
    // all the same.
    if (!identidad) {
        // The pointers are set aside first, since writing in place would overwrite rows not yet
        // read.
        std::vector<void*> filas(n);
        for (uint32_t i = 0; i < n; ++i)
            filas[i] = arr_GetPunteroConTipo(a, i);
        emit modelo_->layoutAboutToBeChanged();
        for (uint32_t i = 0; i < n; ++i)
            arr_SetPunteroConTipo(a, i, filas[nuevo_a_viejo[i]]);
        emit modelo_->layoutChanged();
    }

    // The selection stays on its records.
    std::vector<uint32_t> despues;
    despues.reserve(antes.size());
    for (const uint32_t i : antes)
        despues.push_back(nuevo(i));
    // The view's indexes are not carried over by the layout change, so the selection is set again
    // by number, without running the receivers.
    desde_codigo = true;
    selecciona_varias(despues, actual == VK_NINGUNO ? VK_NINGUNO : nuevo(actual));
    // Puts the cursor back in its column too, leaving the selected rows as they are.
    if (columna_actual != VK_NINGUNO && actual != VK_NINGUNO)
        vista()->selectionModel()->setCurrentIndex(
            modelo_->index(static_cast<int>(nuevo(actual)), static_cast<int>(columna_actual)),
            QItemSelectionModel::NoUpdate);
    desde_codigo = false;
    if (ultima_anadida != VK_NINGUNO && ultima_anadida < n)
        ultima_anadida = nuevo(ultima_anadida);
    if (indice_ligado != nullptr)
        *indice_ligado = seleccionado();
    vk_lista_sincroniza_permutacion(this, nuevo_a_viejo);
    if (tras_cambio)
        tras_cambio();
}

// Works out a permutation of row numbers and hands it to aplica_permutacion(). The keys come from
// the column's own comparator, from fields read straight from the records, or from the cells'
// values. avisa tells a click of the user from a call by code, which does not ask.
void Lista_t::ordena(uint32_t c, bool descendente, bool avisa)
{
    Columna_t* col = columna(c);
    const uint32_t n = num_filas();
    if (col == nullptr || !ordenable || no_ordenable_forzado)
        return;
    if (avisa && confirmar_orden) {
        const std::u16string texto = vk_lista_texto(vk_texto_lista::confirmar_orden).toStdU16String();
        // Any answer but 1 leaves the rows, the sorted column and the direction as they were.
        if (dlgavis_preguntar_u(lista_getDialogo(this), texto.c_str()) != 1)
            return;
    }
    std::vector<uint32_t> perm(n);
    for (uint32_t i = 0; i < n; ++i)
        perm[i] = i;
    // The column's own comparator goes before the comparisons by kind. The records are looked up
    // once, not at each comparison.
    if (col->compara != nullptr) {
        std::vector<void*> registros(n);
        for (uint32_t i = 0; i < n; ++i)
            registros[i] = dato_de(col, i);
        ordena_estable(perm, [&](uint32_t a, uint32_t b) {
            // Rows that reach no record come first; the caller's comparator
            // only ever sees records.
            const bool sin_a = registros[a] == nullptr, sin_b = registros[b] == nullptr;
            // When only a lacks a record this is 0 - 1 = -1, so a goes first; when both do it is
            // 0. Descending order puts such rows last.
            const int r = sin_a || sin_b ? static_cast<int>(sin_b) - static_cast<int>(sin_a)
                                         : col->compara(registros[a], registros[b], col->datos_columna);
            return descendente ? r > 0 : r < 0;
        });
    } else if (col->origen == OrigenColumna::campo && col->valor != ValorCelda::texto &&
               col->valor != ValorCelda::enumerado) {
        // A field is read from the record as it is, and compared as the
        // cell's value would be: texts regardless of letter case, numbers
        // by value, a row without a record as an empty text or a nought.
        if (col->valor == ValorCelda::texto_u)
            ordena_campo(*this, col, perm, descendente, static_cast<const char16_t*>(nullptr), &compara_textos);
        else if (col->valor == ValorCelda::real)
            ordena_campo(*this, col, perm, descendente, 0.0, [](double x, double y) { return compara_orden(x, y); });
        else
            ordena_campo(*this, col, perm, descendente, uint32_t{0},
                         [](uint32_t x, uint32_t y) { return compara_orden(x, y); });
    } else {
        // Each value is read once, not at every comparison.
        std::vector<QVariant> claves(n);
        // Enumerated columns sort by the text shown and not by its index.
        for (uint32_t i = 0; i < n; ++i)
            claves[i] = col->valor == ValorCelda::enumerado ? QVariant(texto_celda(i, c)) : valor_celda(i, c);
        ordena_claves(perm, claves, descendente, &compara_valores);
    }
    aplica_permutacion(perm);
    // Set after the rows have moved; lista_nousar_cambiaDatos() uses both members to sort new rows
    // alike.
    columna_orden = c;
    orden_descendente = descendente;
    muestra_orden();
}

// Makes the title bar agree with the list's record of its order; no sorted column means no
// indicator.
void Lista_t::muestra_orden()
{
    QHeaderView* titulos = vista()->horizontalHeader();
    titulos->setSortIndicatorShown(columna_orden != VK_NINGUNO);
    if (columna_orden != VK_NINGUNO)
        titulos->setSortIndicator(static_cast<int>(columna_orden),
                                  orden_descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Selection.

uint32_t Lista_t::seleccionado() const
{
    // The one row that stands for the selection: the current row if it is selected in full, else
    // the topmost full row. With single cells selected it is the row of the current cell if that
    // is among them, else of the first one listed.
    const QItemSelectionModel* s = vista()->selectionModel();
    const QModelIndex actual = s->currentIndex();
    if (actual.isValid() && s->isRowSelected(actual.row(), {}))
        return static_cast<uint32_t>(actual.row());
    const QModelIndexList filas = s->selectedRows();
    if (filas.isEmpty()) {
        // A selection of single cells counts by its rows too.
        const QModelIndexList celdas = s->selectedIndexes();
        if (celdas.isEmpty())
            return VK_NINGUNO;
        if (actual.isValid() && s->isSelected(actual))
            return static_cast<uint32_t>(actual.row());
        return static_cast<uint32_t>(celdas.front().row());
    }
    // Qt gives the selected rows in no promised order, so the smallest is looked for.
    int menor = filas.front().row();
    for (const QModelIndex& i : filas)
        menor = std::min(menor, i.row());
    return static_cast<uint32_t>(menor);
}

// Goes by cells, so that single cells count too; two full rows of three columns give six entries,
// which come down to two sorted numbers.
std::vector<uint32_t> Lista_t::seleccionadas() const
{
    std::vector<uint32_t> salida;
    for (const QModelIndex& i : vista()->selectionModel()->selectedIndexes())
        salida.push_back(static_cast<uint32_t>(i.row()));
    std::sort(salida.begin(), salida.end());
    salida.erase(std::unique(salida.begin(), salida.end()), salida.end());
    return salida;
}

// Selects one row, or nothing for VK_NINGUNO. The column, when given, only places the cursor and
// does not change which rows are selected.
void Lista_t::selecciona(uint32_t f, uint32_t c)
{
    selecciona_varias(f == VK_NINGUNO ? std::vector<uint32_t>{} : std::vector<uint32_t>{f}, f);
    if (f != VK_NINGUNO && c != VK_NINGUNO && c < columnas.size())
        vista()->selectionModel()->setCurrentIndex(modelo_->index(static_cast<int>(f), static_cast<int>(c)),
                                                   QItemSelectionModel::NoUpdate);
}

// Replaces the selection in one step, skipping rows out of range. actual becomes the current row
// and is scrolled into view. Callers raise desde_codigo around this, since the view signals the
// change as if the user had made it.
void Lista_t::selecciona_varias(const std::vector<uint32_t>& filas, uint32_t actual)
{
    QItemSelectionModel* s = vista()->selectionModel();
    const int ultima_columna = std::max(0, static_cast<int>(columnas.size()) - 1);
    QItemSelection sel;
    for (const uint32_t f : filas)
        if (f < num_filas())
            sel.select(modelo_->index(static_cast<int>(f), 0), modelo_->index(static_cast<int>(f), ultima_columna));
    s->select(sel, QItemSelectionModel::ClearAndSelect);
    if (actual != VK_NINGUNO && actual < num_filas()) {
        // The cursor keeps its column when it moves to another row.
        const int col = s->currentIndex().isValid() ? s->currentIndex().column() : 0;
        s->setCurrentIndex(modelo_->index(static_cast<int>(actual), col), QItemSelectionModel::NoUpdate);
        vista()->scrollTo(modelo_->index(static_cast<int>(actual), col));
    } else if (filas.empty()) {
        // With nothing selected, the current cell is cleared as well.
        s->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}

// Runs for changes by the user and by code alike. The bound index and the paired list are brought
// up to date in both cases, but the receivers run only for a change of the user's, outside an up
// or down event and outside the passing on between paired lists.
void Lista_t::al_cambiar_seleccion()
{
    const uint32_t ahora = seleccionado();
    // Without a bound index there is nothing to compare with, and each signal counts as a change.
    const bool cambio = indice_ligado == nullptr || *indice_ligado != ahora;
    if (indice_ligado != nullptr)
        *indice_ligado = ahora;
    vk_lista_sincroniza_seleccion(this);
    if (!desde_codigo && !en_subir_bajar && cambio && !propagando)
        vk_lanza(this, TipoReceptor::seleccion);
}

// The model.

int VkModeloLista::rowCount(const QModelIndex& padre) const
{
    // A table's cells have no children, hence 0 below a valid index.
    return padre.isValid() ? 0 : static_cast<int>(lista_->num_filas());
}

int VkModeloLista::columnCount(const QModelIndex& padre) const
{
    return padre.isValid() ? 0 : static_cast<int>(lista_->columnas.size());
}

// A cell colour lighter than this gets black text, a darker one white.
constexpr float umbral_fondo_claro = 0.55f;

QVariant VkModeloLista::data(const QModelIndex& indice, int rol) const
{
    const auto f = static_cast<uint32_t>(indice.row());
    const auto c = static_cast<uint32_t>(indice.column());
    Columna_t* col = lista_->columna(c);
    if (col == nullptr)
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        // These are shown as a check box and a picture, so they give no text.
        if (col->valor == ValorCelda::booleano || col->valor == ValorCelda::icono)
            return {};
        return lista_->texto_celda(f, c);
    // The raw value, with its own type, from which Qt picks its default editor.
    case Qt::EditRole: return lista_->valor_celda(f, c);
    case Qt::CheckStateRole:
        if (col->valor != ValorCelda::booleano)
            return {};
        return lista_->valor_celda(f, c).toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole: {
        if (col->valor != ValorCelda::icono)
            return {};
        const QVariant v = lista_->valor_celda(f, c);
        if (col->callback_icono != nullptr) {
            const auto* imagen = static_cast<const Imagen_t*>(v.value<void*>());
            return imagen != nullptr ? QVariant(vk_imagen_pixmap(imagen, 16)) : QVariant();
        }
        const qlonglong i = v.toLongLong();
        // An index without a picture leaves the cell empty.
        return i >= 0 && static_cast<size_t>(i) < col->imagenes.size() ? QVariant(col->imagenes[static_cast<size_t>(i)])
                                                                       : QVariant();
    }
    case Qt::TextAlignmentRole: {
        // Numbers go to the right, texts marked as numbers too, unless the column asks for the
        // left.
        const bool numero = col->valor == ValorCelda::real || col->valor == ValorCelda::entero ||
                            col->valor == ValorCelda::con_signo || col->numero_en_texto;
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (numero && !col->alinea_izquierda ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::BackgroundRole: {
        // A row colour wins over the cell's own.
        for (const auto& otra : lista_->columnas)
            if (otra->con_color && otra->fila_entera) {
                // The callback returns a pointer whose value is the colour code itself, not an
                // address to follow.
                const uint32_t codigo =
                    otra->callback_color != nullptr
                        ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
                              callback_nousar_lanza_puntero_dato(otra->callback_color, lista_->fila(f))))
                        : otra->color_defecto;
                if (codigo != vk_color_lista::ninguno)
                    return vk_lista_color(codigo);
                // Only the first column that colours whole rows is asked; if it gives no colour,
                // the cell's own is used.
                break;
            }
        // A column that colours whole rows has no cell colour apart from that.
        if (!col->con_color || col->fila_entera)
            return {};
        const uint32_t codigo = col->callback_color != nullptr
                                    ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(
                                          callback_nousar_lanza_puntero_dato(col->callback_color, lista_->fila(f))))
                                    : col->color_defecto;
        const QColor color = vk_lista_color(codigo);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
        // On a cell the caller coloured, text that reads on that colour, in
        // the dark theme too.
        const QVariant fondo = data(indice, Qt::BackgroundRole);
        // Asks for the background through the same method, so the text always suits the colour
        // really painted. With no colour of the caller's, the theme's text colour stays.
        if (!fondo.canConvert<QColor>())
            return {};
        return QColor(fondo.value<QColor>().lightnessF() > umbral_fondo_claro ? Qt::black : Qt::white);
    }
    case Qt::ToolTipRole: {
        if (col->callback_tooltip == nullptr)
            return {};
        // This callback is given the address of a row number, not the record. The text it returns
        // is the list's to destroy.
        uint32_t fila = f;
        auto* texto = static_cast<WCHAR*>(callback_nousar_lanza_puntero_dato(col->callback_tooltip, &fila));
        const QString s = vk_qstring(texto);
        widestr_nousar_destruye(&texto, modulo, __LINE__);
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    default: return {};
    }
}

// Serves the column titles alone; tooltip and help are given only when there is some, so that no
// empty box appears.
QVariant VkModeloLista::headerData(int seccion, Qt::Orientation orientacion, int rol) const
{
    if (orientacion != Qt::Horizontal)
        return {};
    const Columna_t* col = lista_->columna(static_cast<uint32_t>(seccion));
    if (col == nullptr)
        return {};
    if (rol == Qt::DisplayRole)
        return col->titulo;
    if (rol == Qt::ToolTipRole && !col->tooltip.isEmpty())
        return col->tooltip;
    if (rol == Qt::WhatsThisRole && !col->ayuda.isEmpty())
        return col->ayuda;
    return {};
}

Qt::ItemFlags VkModeloLista::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Columna_t* col = lista_->columna(static_cast<uint32_t>(indice.column()));
    if (lista_->celda_editable(static_cast<uint32_t>(indice.row()), static_cast<uint32_t>(indice.column()))) {
        // A boolean is ticked in place, so it is not marked editable, which would open an editor
        // over the box.
        if (col->valor == ValorCelda::booleano)
            f |= Qt::ItemIsUserCheckable;
        else
            f |= Qt::ItemIsEditable;
    }
    return f;
}

// The way in for check boxes, as the delegate writes its editors' values without the model.
// Returns true only when the value was stored; a refusal is shown to the user.
bool VkModeloLista::setData(const QModelIndex& indice, const QVariant& valor, int rol)
{
    const auto f = static_cast<uint32_t>(indice.row());
    const auto c = static_cast<uint32_t>(indice.column());
    if (!lista_->celda_editable(f, c))
        return false;
    QVariant nuevo = valor;
    // Only a full tick is true. The value is now a boolean and skips the reading of typed text.
    if (rol == Qt::CheckStateRole)
        nuevo = valor.toInt() == Qt::Checked;
    else if (rol != Qt::EditRole)
        return false;
    return !lista_->escribe_celda(f, c, nuevo, true).has_value();
}

// Exports.

Componente_t* lista_nousar_crea(const char* nombre, ArrPuntero filas, vk_lista_crea_fila_t crea_fila,
                                size_t tamanyo_fila, const char* tipo_fila, uint32_t ancho, uint32_t alto,
                                uint32_t tipo_seleccion, vk_func_copia_elemento_t copia,
                                vk_func_destruye_elemento_t destruye, vk_lista_compara_fila_t compara, qzbool en_sitio,
                                uint32_t* indice_seleccionado, Lista_t** lista, qzbool con_copypaste)
{
    if (filas == nullptr) {
        error_interno("(filas) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    // Without both functions the list could neither make its copy nor replace the caller's rows in
    // escribe().
    if (en_sitio != CIERTO && (copia == nullptr || destruye == nullptr)) {
        error_interno("a working copy needs (copia) != NULL && (destruye) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    auto* l = new Lista_t(nombre, filas, tipo_fila, ancho, alto);
    l->crea_fila = crea_fila;
    l->tamanyo_fila = tamanyo_fila;
    l->copia = copia;
    l->destruye = destruye;
    l->compara = compara;
    l->en_sitio = en_sitio == CIERTO;
    l->con_copypaste = con_copypaste == CIERTO;
    // Made after en_sitio and copia are set; from here on the row operations work on the copy, and
    // the caller's array waits for escribe().
    if (!l->en_sitio)
        l->copia_trabajo = arr_CopiaEstructurasConTipo(filas, copia);
    l->vista()->setSelectionMode(tipo_seleccion == vk_seleccion_lista::una_fila ? QAbstractItemView::SingleSelection
                                                                                : QAbstractItemView::ExtendedSelection);
    // The bound row is selected once the list has a column to select in.
    l->indice_ligado = indice_seleccionado;
    // Hands out the same object twice, as a list here and as a component in the return value.
    if (lista != nullptr)
        *lista = l;
    return l;
}

Componente_t* lista_getComp(Lista_t* lista)
{
    return lista;
}

Lista_t* lista_getLista(Componente_t* comp)
{
    // Null when the component is of another kind.
    return dynamic_cast<Lista_t*>(comp);
}

Dialogo_t* lista_getDialogo(Lista_t* lista)
{
    return lista != nullptr ? vk_dialogo_de(lista) : nullptr;
}

// Exchanges the whole array for another. The steps go in order: new rows within a model reset, the
// old array released once the view has let go of it, then the sort, and last the selection.
void lista_nousar_cambiaDatos(Lista_t* lista, ArrPuntero filas, const char*, qzbool libera_anterior,
                              qzbool conserva_seleccion)
{
    if (lista == nullptr || filas == nullptr) {
        error_interno("(lista) != NULL && (filas) != NULL", modulo, __LINE__, 0);
        return;
    }
    // Kept as a number, not a record: with conserva_seleccion the same position is selected again,
    // whatever row is there after the sort.
    const uint32_t antes = lista->seleccionado();
    lista->modelo()->beginResetModel();
    ArrPuntero anterior = lista->filas_caller;
    lista->filas_caller = filas;
    if (!lista->en_sitio) {
        // The working copy goes in any case, since it mirrors the old array; unwritten edits go
        // with it.
        arr_DestruyeEstructurasConTipo(&lista->copia_trabajo, lista->destruye);
        lista->copia_trabajo = arr_CopiaEstructurasConTipo(filas, lista->copia);
    }
    lista->modelo()->endResetModel();
    // Not done when the caller passes the same array again, as it is still in use.
    if (libera_anterior == CIERTO && anterior != filas)
        arr_DestruyeEstructurasConTipo(&anterior, lista->destruye);
    // The new rows come in the order the list was sorted in.
    if (lista->columna_orden != VK_NINGUNO)
        lista->ordena(lista->columna_orden, lista->orden_descendente, false);
    lista->ultima_anadida = VK_NINGUNO;
    lista->desde_codigo = true;
    lista->selecciona(conserva_seleccion == CIERTO && antes < lista->num_filas() ? antes : VK_NINGUNO);
    lista->desde_codigo = false;
    // Written by hand, for the selection may have ended where it was, with no signal to update it.
    if (lista->indice_ligado != nullptr)
        *lista->indice_ligado = lista->seleccionado();
}

uint32_t lista_getNumFilas(Lista_t* lista)
{
    return lista != nullptr ? lista->num_filas() : 0;
}

void* lista_filaObtener2(Lista_t* lista, uint32_t fila, const char* tipo_fila)
{
    if (lista == nullptr) {
        error_interno("(lista) != NULL", modulo, __LINE__, 0);
        return nullptr;
    }
    const ArrPuntero a = lista->en_sitio ? lista->filas_caller : lista->copia_trabajo;
    if (fila >= lista->num_filas())
        return nullptr;
    return arr_GetPunteroConTipo(a, fila, tipo_fila != nullptr && *tipo_fila != '\0' ? tipo_fila : nullptr);
}

void lista_filaInsertar(Lista_t* lista, uint32_t posicion)
{
    if (lista == nullptr)
        return;
    // Null when the list has no means to make a row; error_interno has then been told and nothing
    // is inserted.
    if (void* f = lista->crea_fila_defecto())
        lista->inserta(posicion, {f});
}

// The row is stored as it is, without a copy, and belongs to the list's array afterwards.
void lista_nousar_filaInsertarDato(Lista_t* lista, void* fila, const char*, uint32_t posicion)
{
    if (lista == nullptr || fila == nullptr) {
        error_interno("(lista) != NULL && (fila) != NULL", modulo, __LINE__, 0);
        return;
    }
    lista->inserta(posicion, {fila});
}

void lista_filaCopiar(Lista_t* lista, uint32_t fila, uint32_t posicion)
{
    if (lista == nullptr || fila >= lista->num_filas())
        return;
    if (lista->copia == nullptr) {
        error_interno("(copia) != NULL", modulo, __LINE__, 0);
        return;
    }
    lista->inserta(posicion, {lista->copia(lista->fila(fila))});
}

// Adds the copies after the last row in the order of filas. A number given twice is copied twice,
// and one out of range is skipped.
void lista_filaCopiarMultiples(Lista_t* lista, ArrULong filas)
{
    if (lista == nullptr || filas == nullptr)
        return;
    if (lista->copia == nullptr) {
        error_interno("(copia) != NULL", modulo, __LINE__, 0);
        return;
    }
    // The copies are all made before the insertion changes any row.
    std::vector<void*> copias;
    for (uint32_t i = 0; i < arr_NumElemsULong(filas); ++i)
        if (void* f = lista->fila(arr_GetULong(filas, i)))
            copias.push_back(lista->copia(f));
    lista->inserta(lista->num_filas(), copias);
}

void lista_filaBorrar(Lista_t* lista, uint32_t fila)
{
    // A row out of range is ignored by borra(), which also destroys the record.
    if (lista != nullptr)
        lista->borra({fila}, true);
}

void lista_filaBorrarMultiples(Lista_t* lista, ArrULong filas)
{
    if (lista == nullptr || filas == nullptr)
        return;
    std::vector<uint32_t> indices(arr_NumElemsULong(filas));
    for (uint32_t i = 0; i < indices.size(); ++i)
        indices[i] = arr_GetULong(filas, i);
    lista->borra(indices, true);
}

void lista_filaBorrarTodas(Lista_t* lista)
{
    if (lista == nullptr)
        return;
    // A list of all the numbers is one run, so the view sees a single removal.
    std::vector<uint32_t> todas(lista->num_filas());
    for (uint32_t i = 0; i < todas.size(); ++i)
        todas[i] = i;
    lista->borra(todas, true);
}

void lista_filaMover(Lista_t* lista, uint32_t desde, uint32_t hasta)
{
    if (lista != nullptr)
        lista->mueve(desde, hasta);
}

void lista_filaMoverMultiples(Lista_t* lista, ArrULong filas, qzbool arriba)
{
    if (lista == nullptr || filas == nullptr)
        return;
    std::vector<uint32_t> indices(arr_NumElemsULong(filas));
    for (uint32_t i = 0; i < indices.size(); ++i)
        indices[i] = arr_GetULong(filas, i);
    lista->mueve_varias(indices, arriba == CIERTO);
}

// Has the row drawn again after its record changed. It does not sort or store anything, but
// tras_cambio runs.
void lista_filaActualizar(Lista_t* lista, uint32_t fila)
{
    if (lista == nullptr || fila >= lista->num_filas())
        return;
    const int ultima = std::max(0, static_cast<int>(lista->columnas.size()) - 1);
    emit lista->modelo()->dataChanged(lista->modelo()->index(static_cast<int>(fila), 0),
                                      lista->modelo()->index(static_cast<int>(fila), ultima));
    if (lista->tras_cambio)
        lista->tras_cambio();
}

void lista_actualizarLista(Lista_t* lista)
{
    if (lista == nullptr)
        return;
    // An empty list has no first and last cell to report.
    if (lista->num_filas() > 0)
        emit lista->modelo()->dataChanged(
            lista->modelo()->index(0, 0),
            lista->modelo()->index(static_cast<int>(lista->num_filas()) - 1,
                                   std::max(0, static_cast<int>(lista->columnas.size()) - 1)));
    // Redraws in the empty case too, when the picture of an empty list may have to appear.
    lista->vista()->viewport()->update();
}

void lista_reset_UltimaFilaAnadida(Lista_t* lista)
{
    if (lista != nullptr)
        lista->ultima_anadida = VK_NINGUNO;
}

void lista_seleccionaUltimaFilaAnadida(Lista_t* lista)
{
    if (lista == nullptr || lista->ultima_anadida == VK_NINGUNO)
        return;
    lista->desde_codigo = true;
    lista->selecciona(lista->ultima_anadida);
    lista->desde_codigo = false;
}

uint32_t lista_getIndiceSeleccionado(Lista_t* lista)
{
    return lista != nullptr ? lista->seleccionado() : VK_NINGUNO;
}

// Selects from code: the receivers do not run, though the bound index follows. A row out of range
// clears the selection.
void lista_setIndiceSeleccionado(Lista_t* lista, uint32_t fila)
{
    if (lista == nullptr)
        return;
    lista->desde_codigo = true;
    lista->selecciona(fila < lista->num_filas() ? fila : VK_NINGUNO);
    lista->desde_codigo = false;
}

// Returns a new array in each case, of length 0 when there is no list or no selection.
ArrULong lista_filasSeleccionadas(Lista_t* lista)
{
    const std::vector<uint32_t> filas = lista != nullptr ? lista->seleccionadas() : std::vector<uint32_t>{};
    ArrULong salida = arr_CreaULong(static_cast<uint32_t>(filas.size()));
    for (uint32_t i = 0; i < filas.size(); ++i)
        arr_SetULong(salida, i, filas[i]);
    return salida;
}

void lista_getSeleccion(Lista_t* lista, uint32_t* fila, uint32_t* columna)
{
    uint32_t f = lista != nullptr ? lista->seleccionado() : VK_NINGUNO;
    uint32_t c = VK_NINGUNO;
    if (f != VK_NINGUNO) {
        const QModelIndex actual = lista->vista()->currentIndex();
        // The column counts only when the cursor is in the row reported; otherwise it stays
        // VK_NINGUNO.
        if (actual.isValid() && static_cast<uint32_t>(actual.row()) == f)
            c = static_cast<uint32_t>(actual.column());
    }
    // Either pointer may be null when the caller wants just the other value.
    if (fila != nullptr)
        *fila = f;
    if (columna != nullptr)
        *columna = c;
}

void lista_setSeleccion(Lista_t* lista, uint32_t fila, uint32_t columna)
{
    if (lista == nullptr)
        return;
    lista->desde_codigo = true;
    lista->selecciona(fila < lista->num_filas() ? fila : VK_NINGUNO, columna);
    lista->desde_codigo = false;
}

void lista_set_tipo_foco(Lista_t* lista, uint32_t tipo)
{
    if (lista != nullptr)
        lista->vista()->setSelectionBehavior(tipo == vk_foco_lista::fila ? QAbstractItemView::SelectRows
                                                                         : QAbstractItemView::SelectItems);
}

// The texts as shown, units and decimals included, in UTF-8. A missing list or column gives an
// empty array and not a null one.
ArrCADENA lista_getCadenasColumna(Lista_t* lista, uint32_t columna)
{
    ArrCADENA salida = arr_CreaCADENA(0);
    if (lista == nullptr || lista->columna(columna) == nullptr)
        return salida;
    for (uint32_t f = 0; f < lista->num_filas(); ++f)
        arr_AppendCADENA(salida, lista->texto_celda(f, columna).toUtf8().constData());
    return salida;
}

void lista_columnaOrganiza(Lista_t* lista, Columna_t* columna)
{
    if (lista == nullptr || columna == nullptr)
        return;
    const uint32_t c = lista_busca_columna(lista, columna);
    // Sorts upwards without asking; ordena() still refuses if the list may not be sorted.
    if (c != VK_NINGUNO)
        lista->ordena(c, false, false);
}

void lista_setOrdenable(Lista_t* lista, qzbool ordenable)
{
    if (lista != nullptr)
        lista->ordenable = ordenable == CIERTO;
}

// Overrides lista_setOrdenable(), and takes no argument to undo it.
void lista_setNoOrdenableForzado(Lista_t* lista)
{
    if (lista != nullptr)
        lista->no_ordenable_forzado = true;
}

void lista_confirmarAntesDeOrdenar(Lista_t* lista, qzbool confirmar)
{
    if (lista != nullptr)
        lista->confirmar_orden = confirmar == CIERTO;
}

void lista_reorganizaColumnas(Lista_t* lista)
{
    if (lista == nullptr)
        return;
    // Only the first rows are measured, so that a long list costs nothing.
    constexpr uint32_t filas_medidas = 100;
    const QFontMetrics fm = lista->vista()->fontMetrics();
    for (uint32_t c = 0; c < lista->columnas.size(); ++c) {
        // The margins are 24 pixels for a title and 16 for a cell, with 600 as the most a column
        // gets: a title 40 wide over a text of 90 gives 106.
        int ancho = fm.horizontalAdvance(lista->columnas[c]->titulo) + 24;
        for (uint32_t f = 0; f < std::min(lista->num_filas(), filas_medidas); ++f)
            ancho = std::max(ancho, fm.horizontalAdvance(lista->texto_celda(f, c)) + 16);
        lista->vista()->setColumnWidth(static_cast<int>(c), std::min(ancho, 600));
    }
}

// While this is up, al_cambiar_seleccion() does not launch the selection receivers, though it
// still updates the bound index.
void lista_set_en_de_evento_subir_bajar(Lista_t* lista, qzbool en_evento, qzbool)
{
    if (lista != nullptr)
        lista->en_subir_bajar = en_evento == CIERTO;
}
