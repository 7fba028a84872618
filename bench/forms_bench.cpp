// Each case runs the library's way and a hand-written plain-Qt way of the
// same work, then one table gives their ratio beside the case's limit.
#include "bench/medicion.h"
#include "host/driver_hooks.h"
#include "host/start.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/velkit.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int num_filas_forma = 400;
constexpr double minimo = 0, maximo = 1000, precision = 0.01;

// Accepts every dialog as soon as it runs.
void acepta(Dialogo_t* dialogo)
{
    vk_host_boton_ok(dialogo)->click();
}

// A form of number rows with units: built, shown, accepted (every value
// validated and written) and destroyed.
bool una_forma(std::vector<double>& valores)
{
    ArrPuntero filas = arr_CreaPunteroConTipo(0, "struct i_edit_t *");
    for (double& valor : valores)
        pnpanel_append_edit(filas, pnpanel_ed_double_u("luz", u"Luz del vano", &valor, minimo, maximo,
                                                       vk_unidad::metros, precision, nullptr));
    Panel_t* forma = pnpanel_crea_en_vertical_array_edits("forma", filas);
    return dlgokcan_lanza_u("forma", nullptr, u"Forma", forma, FALSO, 0) == 1;
}

// The same by hand: a grid of title, line edit and unit, and on OK every
// text read, checked against the range and written.
bool una_rejilla(std::vector<double>& valores)
{
    auto* dialogo = new QDialog;
    auto* caja = new QVBoxLayout(dialogo);
    auto* rejilla = new QGridLayout;
    caja->addLayout(rejilla);
    std::vector<QLineEdit*> edits;
    for (size_t i = 0; i < valores.size(); ++i) {
        auto* edit = new QLineEdit(QString::number(valores[i], 'f', 2));
        edit->setAlignment(Qt::AlignRight);
        const int fila = static_cast<int>(i);
        rejilla->addWidget(new QLabel(QStringLiteral("Luz del vano")), fila, 0);
        rejilla->addWidget(edit, fila, 1);
        rejilla->addWidget(new QLabel(QStringLiteral("m")), fila, 2);
        edits.push_back(edit);
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    caja->addWidget(botones);
    QObject::connect(botones, &QDialogButtonBox::accepted, dialogo, [&] {
        std::vector<double> leidos(edits.size());
        for (size_t i = 0; i < edits.size(); ++i) {
            bool ok = false;
            leidos[i] = edits[i]->text().toDouble(&ok);
            if (!ok || leidos[i] < minimo || leidos[i] > maximo)
                return;
        }
        valores = leidos;
        dialogo->accept();
    });
    QTimer::singleShot(0, dialogo, [botones] { botones->button(QDialogButtonBox::Ok)->click(); });
    const bool aceptada = dialogo->exec() == QDialog::Accepted;
    delete dialogo;
    return aceptada;
}

// The form and its grid run by turns, each first every other time, so that
// a machine that speeds up or slows down during the run weighs on both
// alike; the median of each side is kept.
void forma_contra_rejilla(benchmark::State& state)
{
    std::vector<double> valores(num_filas_forma, 1.5);
    std::vector<double> forma, rejilla;
    bool hecho = true;
    vk_host_set_gancho_dialogo(&acepta);
    for (auto _ : state)
        por_turnos(
            forma, rejilla, [&] { hecho = una_forma(valores) && hecho; },
            [&] { hecho = una_rejilla(valores) && hecho; });
    vk_host_set_gancho_dialogo(nullptr);
    if (!hecho)
        state.SkipWithError("a form or a grid was not accepted");
    state.counters["libreria_ms"] = mediana(forma);
    state.counters["referencia_ms"] = mediana(rejilla);
}

BENCHMARK(forma_contra_rejilla)->Unit(benchmark::kMillisecond)->MinTime(2.0);

struct Caso
{
    const char* que;
    const char* libreria;
    const char* qt;
    double limite;
};
// The baseline is the same work in plain Qt, or the same work at a tenth of
// the size where the case is how the cost grows.
constexpr Caso casos[] = {
    {"form of 400 number rows with units: build, show, accept, destroy", "forma_contra_rejilla:libreria",
     "forma_contra_rejilla:referencia", 1.2},
    {"list of 100,000 rows in 5 typed columns: open and show", "lista_contra_vista:libreria",
     "lista_contra_vista:referencia", 1.05},
    {"paste and delete 10,000 rows, against 1,000", "BM_PegaYBorraFilas/10000", "BM_PegaYBorraFilas/1000", 11.0},
    {"list a directory of 10,000 project files, against 1,000", "BM_ListaFicheros/10000", "BM_ListaFicheros/1000",
     11.0},
    {"list a directory of 10,000 project files, against a bare read", "BM_ListaFicheros/10000",
     "BM_LecturaDesnuda/10000", 2.0},
    {"open a directory of 10,000 sub-directories, against 1,000", "BM_ArbolSubdirectorios/10000",
     "BM_ArbolSubdirectorios/1000", 11.0},
    {"string chooser of 10,000 texts: build and destroy, against 1,000", "BM_EligeCadena/10000/manual_time",
     "BM_EligeCadena/1000/manual_time", 11.0},
    {"one keystroke in the text search over 1,000,000 texts", "busqueda_tecla/min_time:2.000", "proxy_qt_tecla", 0.03},
    {"one keystroke in the text search over 1,000,000 texts, against a bare scan", "busqueda_tecla/min_time:2.000",
     "busqueda_recorrido_simple/min_time:2.000", 4.0},
    {"sort a list of 100,000 rows by a number column, against std::stable_sort of the same values",
     "BM_OrdenaListaPorNumero/100000/manual_time", "BM_OrdenaValoresStableSort/100000/manual_time", 3.0},
    {"tracked allocate and release of 1,000,000 blocks, against malloc and free", "BM_MemoriaRastreada",
     "BM_MallocYFree", 1.5},
};

// Heap bytes a row costs beyond what plain Qt spends on the same rows.
struct CasoMemoria
{
    const char* que;
    const char* libreria;
    const char* qt;
    double limite;
};
constexpr CasoMemoria casos_memoria[] = {
    {"list of 100,000 rows in 5 typed columns: bytes a row", "BM_AbreListaColumnasTipadas/100000",
     "BM_AbreVistaConModeloPropio/100000", 64.0},
};

// Keeps the real time per iteration of every case: the median of its
// repetitions, so that a moment of load elsewhere on the machine does not
// decide a ratio, or the one run of a case run once.
class Recogida : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const std::string nombre = r.run_name.str();
            tiempos[nombre] = r.GetAdjustedRealTime();
            // A case that times both sides itself names them in counters.
            for (const char* lado : {"libreria", "referencia"})
                if (const auto t = r.counters.find(std::string(lado) + "_ms"); t != r.counters.end())
                    tiempos[r.run_name.function_name + ":" + lado] = t->second.value;
            if (const auto b = r.counters.find("bytes_por_fila"); b != r.counters.end())
                bytes_por_fila[nombre] = b->second.value;
        }
    }
    std::map<std::string, double> tiempos, bytes_por_fila;
};

// Decimals enough for two significant figures, and at least two, so that a
// small ratio never prints as nought.
int decimales(double ratio)
{
    constexpr int minimo_decimales = 2, maximo_decimales = 6;
    if (ratio <= 0)
        return minimo_decimales;
    const int d = 1 - static_cast<int>(std::floor(std::log10(ratio)));
    return std::clamp(d, minimo_decimales, maximo_decimales);
}

} // namespace

int main(int argc, char** argv)
{
    vk_host_arranca(&argc, argv, true);
    // Every case is repeated and its median kept, unless the command line
    // says otherwise (its flags come after these and win).
    static char repeticiones[] = "--benchmark_repetitions=5";
    static char solo_agregados[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> argumentos{argv, argv + argc};
    argumentos.insert(argumentos.begin() + (argc > 0 ? 1 : 0), {repeticiones, solo_agregados});
    int num_argumentos = static_cast<int>(argumentos.size());
    benchmark::Initialize(&num_argumentos, argumentos.data());
    Recogida recogida;
    benchmark::RunSpecifiedBenchmarks(&recogida);
    benchmark::Shutdown();

    std::printf("\n%-92s %9s %9s %7s %6s\n", "case", "library", "baseline", "ratio", "limit");
    int excedidos = 0;
    for (const Caso& c : casos) {
        const auto a = recogida.tiempos.find(c.libreria), b = recogida.tiempos.find(c.qt);
        if (a == recogida.tiempos.end() || b == recogida.tiempos.end() || b->second <= 0) {
            std::printf("%-92s %9s\n", c.que, "not run");
            continue;
        }
        const double ratio = a->second / b->second;
        const bool excede = ratio > c.limite;
        excedidos += excede ? 1 : 0;
        // A limit prints with the hundredths it has.
        const int decimales_limite = std::lround(c.limite * 100) % 10 == 0 ? 1 : 2;
        std::printf("%-92s %7.1fms %7.1fms %6.*fx %5.*fx%s\n", c.que, a->second, b->second, decimales(ratio), ratio,
                    decimales_limite, c.limite, excede ? "  OVER" : "");
    }
    for (const CasoMemoria& c : casos_memoria) {
        const auto a = recogida.bytes_por_fila.find(c.libreria), b = recogida.bytes_por_fila.find(c.qt);
        if (a == recogida.bytes_por_fila.end() || b == recogida.bytes_por_fila.end()) {
            std::printf("%-92s %9s\n", c.que, "not run");
            continue;
        }
        const double mas = a->second - b->second;
        const bool excede = mas > c.limite;
        excedidos += excede ? 1 : 0;
        std::printf("%-92s %8.1fB %8.1fB %+6.1fB %4.0fB%s\n", c.que, a->second, b->second, mas, c.limite,
                    excede ? "  OVER" : "");
    }
    vk_host_termina();
    return excedidos == 0 ? 0 : 1;
}
