// Lists: opening a list of typed columns against a table view over a
// hand-written model, sorting it by a number column against the standard
// library's stable sort of the same values, and pasting or deleting rows
// through the toolbar.
#include "bench/medicion.h"
#include "vormika/lscolgen.h"
#include "vormika/pnlstbt.h"

#include "host/toolkit/componente_qt.h"
#include "platform/fundal.h"
#include "platform/fundalw.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

struct Dato
{
    double a, b;
    uint32_t c;
    qzbool d;
    WCHAR* e;
};
struct Fila
{
    Dato* dato;
    /// Read by the list itself, in the number column the sort case adds.
    double numero;
};

double get_a(void* s)
{
    return static_cast<Dato*>(s)->a;
}
double get_b(void* s)
{
    return static_cast<Dato*>(s)->b;
}
uint32_t get_c(void* s)
{
    return static_cast<Dato*>(s)->c;
}
qzbool get_d(void* s)
{
    return static_cast<Dato*>(s)->d;
}
WCHAR* get_e(void* s)
{
    return widestr_nousar_copia(static_cast<Dato*>(s)->e, "bench", __LINE__);
}

ArrPuntero filas(uint32_t n)
{
    ArrPuntero a = arr_CreaPunteroConTipo(0, lscolgen_tipo_fila);
    for (uint32_t i = 0; i < n; ++i) {
        auto* d = new (qzarspy_nousar_malloc(sizeof(Dato)))
            Dato{i * 0.5, i * 2.0, i, i % 2 == 0 ? CIERTO : FALSO, widestr_nousar_copia(u"ref", "bench", __LINE__)};
        arr_AppendPunteroConTipo(a, new (qzarspy_nousar_malloc(sizeof(Fila))) Fila{d, i * 0.5});
    }
    return a;
}
void destruye_fila(void** f)
{
    auto* fila = static_cast<Fila*>(*f);
    widestr_nousar_destruye(&fila->dato->e, "bench", __LINE__);
    void* d = fila->dato;
    qzarspy_nousar_free_pp(&d, sizeof(Dato));
    qzarspy_nousar_free_pp(f, sizeof(Fila));
}

void muestra(QWidget* w)
{
    w->resize(600, 400);
    w->show();
    QApplication::processEvents();
}

// The columns are described once, as an application does.
lscolgen_t** columnas()
{
    static lscolgen_t* c[5] = {
        lscolgen_nousar_crea_columna_DOUBLE_u(u"A", nullptr, 0, 1e9, 0.01, vk_unidad::metros, &get_a, nullptr, nullptr,
                                              nullptr),
        lscolgen_nousar_crea_columna_DOUBLE_u(u"B", nullptr, 0, 1e9, 0.01, vk_unidad::metros, &get_b, nullptr, nullptr,
                                              nullptr),
        lscolgen_nousar_crea_columna_ULONG_u(u"C", nullptr, 0, 0xFFFFFFFFu, &get_c, nullptr, nullptr),
        lscolgen_nousar_crea_columna_BOOL_u(u"D", nullptr, &get_d, nullptr, nullptr, nullptr),
        lscolgen_nousar_crea_columna_CADENA_u(u"E", nullptr, &get_e, nullptr, nullptr, FALSO)};
    return c;
}

/// The list over `a`, its columns written to `hechas` when given.
Lista_t* lista_tipada(ArrPuntero a, Componente_t** comp, Columna_t** hechas = nullptr)
{
    Lista_t* lista = nullptr;
    *comp = lista_nousar_crea("lista", a, nullptr, sizeof(Fila), lscolgen_tipo_fila, 600, 400, 0, nullptr,
                              &destruye_fila, nullptr, CIERTO, nullptr, &lista, FALSO);
    for (int i = 0; i < 5; ++i)
        lscolgen_nousar_append_columna(columnas()[i], lista, offsetof(Fila, dato),
                                       hechas != nullptr ? &hechas[i] : nullptr);
    return lista;
}

/// Opens and shows the list over `a`, and closes it; `abierta` runs while
/// it is open.
template <class Abierta>
void abre_lista(ArrPuntero a, Abierta abierta)
{
    Componente_t* c = nullptr;
    lista_tipada(a, &c);
    muestra(vk_widget_si_tiene(c));
    abierta();
    comp_destruye(&c);
}

void BM_AbreListaColumnasTipadas(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    ArrPuntero a = filas(n);
    uint64_t por_lista = 0;
    double bytes = 0;
    for (auto _ : state) {
        const uint64_t antes = qzarspy_bloques_vivos();
        const size_t en_uso = mallinfo2().uordblks;
        abre_lista(a, [&] {
            por_lista = qzarspy_bloques_vivos() - antes;
            bytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(en_uso);
        });
    }
    // Blocks of the tracked allocator, and heap bytes in all, that the open
    // list holds beyond the rows themselves.
    state.counters["bloques_por_fila"] = static_cast<double>(por_lista) / n;
    state.counters["bytes_por_fila"] = bytes / n;
    arr_DestruyeEstructurasConTipo(&a, destruye_fila);
}
BENCHMARK(BM_AbreListaColumnasTipadas)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same rows in a table view over a model written by hand.
class Modelo : public QAbstractTableModel
{
public:
    explicit Modelo(ArrPuntero a) : a_(a) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(arr_NumElemsPuntero(a_)); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol != Qt::DisplayRole)
            return {};
        const Dato* d = static_cast<Fila*>(arr_GetPunteroConTipo(a_, static_cast<uint32_t>(i.row())))->dato;
        switch (i.column()) {
        case 0: return QString::number(d->a, 'f', 2);
        case 1: return QString::number(d->b, 'f', 2);
        case 2: return d->c;
        case 3: return d->d == CIERTO;
        default: return QString::fromUtf16(d->e);
        }
    }

private:
    ArrPuntero a_;
};

/// The same for the table view.
template <class Abierta>
void abre_vista(ArrPuntero a, Abierta abierta)
{
    auto* vista = new QTableView;
    auto* modelo = new Modelo(a);
    vista->setModel(modelo);
    muestra(vista);
    abierta();
    delete vista;
    delete modelo;
}

void BM_AbreVistaConModeloPropio(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    ArrPuntero a = filas(n);
    double bytes = 0;
    for (auto _ : state) {
        const size_t en_uso = mallinfo2().uordblks;
        abre_vista(a, [&] { bytes = static_cast<double>(mallinfo2().uordblks) - static_cast<double>(en_uso); });
    }
    state.counters["bytes_por_fila"] = bytes / n;
    arr_DestruyeEstructurasConTipo(&a, destruye_fila);
}
BENCHMARK(BM_AbreVistaConModeloPropio)->Arg(100000)->Unit(benchmark::kMillisecond);

// The list and the view opened by turns; the median of each side is kept.
void lista_contra_vista(benchmark::State& state)
{
    ArrPuntero a = filas(100000);
    std::vector<double> lista, vista;
    const auto nada = [] {};
    for (auto _ : state)
        por_turnos(
            lista, vista, [&] { abre_lista(a, nada); }, [&] { abre_vista(a, nada); });
    state.counters["libreria_ms"] = mediana(lista);
    state.counters["referencia_ms"] = mediana(vista);
    arr_DestruyeEstructurasConTipo(&a, destruye_fila);
}
BENCHMARK(lista_contra_vista)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Rows whose number and third columns hold two unrelated shuffles of the
// row numbers, so that sorting by the third leaves the numbers out of order.
ArrPuntero filas_barajadas(uint32_t n)
{
    ArrPuntero a = filas(n);
    std::vector<uint32_t> x(n), y(n);
    std::iota(x.begin(), x.end(), 0u);
    std::iota(y.begin(), y.end(), 0u);
    std::mt19937 azar(19);
    std::shuffle(x.begin(), x.end(), azar);
    std::shuffle(y.begin(), y.end(), azar);
    for (uint32_t i = 0; i < n; ++i) {
        auto* f = static_cast<Fila*>(arr_GetPunteroConTipo(a, i));
        f->numero = x[i] * 0.5;
        f->dato->c = y[i];
    }
    return a;
}

// Sorting the open list by a number column the list reads itself, a real
// number in the row, from the order its third typed column leaves the rows
// in; only the first sort is timed.
void BM_OrdenaListaPorNumero(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    ArrPuntero a = filas_barajadas(n);
    Componente_t* c = nullptr;
    Columna_t* hechas[5] = {};
    Lista_t* lista = lista_tipada(a, &c, hechas);
    // Made afresh for each list: the column takes the field's offset from
    // the record and leaves its own there.
    lscolgen_t* numero = lscolgen_nousar_crea_columna_NORMAL_DOUBLE_u(u"N", nullptr, offsetof(Fila, numero), 0, 1e9,
                                                                      0.01, vk_unidad::metros, FALSO);
    Columna_t* por_numero = nullptr;
    lscolgen_nousar_append_columna(numero, lista, offsetof(Fila, dato), &por_numero);
    muestra(vk_widget_si_tiene(c));
    for (auto _ : state) {
        lista_columnaOrganiza(lista, hechas[2]);
        state.SetIterationTime(segundos([&] { lista_columnaOrganiza(lista, por_numero); }));
    }
    for (uint32_t i = 1; i < n; ++i)
        if (static_cast<Fila*>(arr_GetPunteroConTipo(a, i))->numero <
            static_cast<Fila*>(arr_GetPunteroConTipo(a, i - 1))->numero)
            state.SkipWithError("rows out of order");
    comp_destruye(&c);
    lscolgen_destruye(&numero);
    arr_DestruyeEstructurasConTipo(&a, destruye_fila);
}
BENCHMARK(BM_OrdenaListaPorNumero)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same values, in the same order, sorted by std::stable_sort.
void BM_OrdenaValoresStableSort(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    ArrPuntero a = filas_barajadas(n);
    std::vector<const Fila*> por_c(n);
    for (uint32_t i = 0; i < n; ++i)
        por_c[i] = static_cast<Fila*>(arr_GetPunteroConTipo(a, i));
    std::stable_sort(por_c.begin(), por_c.end(), [](const Fila* x, const Fila* y) { return x->dato->c < y->dato->c; });
    std::vector<double> desde(n);
    for (uint32_t i = 0; i < n; ++i)
        desde[i] = por_c[i]->numero;
    std::vector<double> valores;
    for (auto _ : state) {
        valores = desde;
        state.SetIterationTime(segundos([&] { std::stable_sort(valores.begin(), valores.end()); }));
    }
    arr_DestruyeEstructurasConTipo(&a, destruye_fila);
}
BENCHMARK(BM_OrdenaValoresStableSort)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

ArrCADENA_u a_campos(void* fila)
{
    ArrCADENA_u campos = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(campos, static_cast<Fila*>(fila)->dato->e);
    return campos;
}
void* de_campos(ArrCADENA_u campos)
{
    ArrPuntero a = filas(1);
    void* fila = arr_GetPunteroConTipo(a, 0);
    arr_DestruyeEstructurasConTipo(&a, nullptr);
    (void)campos;
    return fila;
}

Componente_t* boton(Componente_t* comp, const char* nombre)
{
    if (std::string(comp_getNombre(comp)) == nombre)
        return comp;
    for (uint32_t i = 0; i < comp_getNumHijos(comp); ++i)
        if (Componente_t* b = boton(comp_getHijo(comp, i), nombre))
            return b;
    return nullptr;
}

// Pasting n clipboard lines at the end, then deleting them all by selection.
void BM_PegaYBorraFilas(benchmark::State& state)
{
    const auto n = static_cast<uint32_t>(state.range(0));
    std::u16string texto;
    for (uint32_t i = 0; i < n; ++i)
        texto += u"ref\tx\n";
    for (auto _ : state) {
        ArrPuntero a = filas(0);
        Componente_t* c = nullptr;
        Lista_t* lista = lista_tipada(a, &c);
        lista_setSeleccion(lista, VK_NINGUNO, VK_NINGUNO);
        Panel_t* p = pnlstbt_nousar_creaListaBotonesSinDato(
            "lb", lista, lscolgen_tipo_fila, &a_campos, &de_campos, nullptr, nullptr, FALSO, nullptr, CIERTO, nullptr,
            FALSO, nullptr, FALSO, nullptr, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, FALSO, CIERTO, FALSO);
        portapapeles_set_texto_unicode(texto.c_str());
        comp_provocaClickSimulado(boton(panel_getComp(p), "pegar_al_final"));
        ArrULong indices = arr_CreaULong(n);
        for (uint32_t i = 0; i < n; ++i)
            arr_SetULong(indices, i, i);
        lista_filaBorrarMultiples(lista, indices);
        arr_DestruyeULong(&indices);
        if (lista_getNumFilas(lista) != 0)
            state.SkipWithError("rows left");
        Componente_t* pc = panel_getComp(p);
        comp_destruye(&pc);
        arr_DestruyeEstructurasConTipo(&a, destruye_fila);
    }
}
BENCHMARK(BM_PegaYBorraFilas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
