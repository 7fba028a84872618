// The text search: one keystroke in the filter edit over a million texts,
// against Qt's own sort-and-filter proxy model over the same texts and
// against a bare scan of them, all measured in the same run (the ratios are
// in the table forms_bench.cpp prints).
#include "vormika/pnbustxt.h"

#include "host/toolkit/componente_qt.h"
#include "platform/qzarmem.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// The texts: a family, a number and a material, with accents and capitals
/// for the filter to fold.
constexpr uint32_t num_textos = 1000000;

std::vector<std::u16string> textos(uint32_t n)
{
    static constexpr std::array<const char16_t*, 4> familias = {u"Viga", u"Pilar", u"Zapata", u"Muro"};
    static constexpr std::array<const char16_t*, 3> materiales = {u"HORMIGÓN", u"acero", u"Madera laminada"};
    std::vector<std::u16string> r;
    r.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
        const std::string numero = std::to_string(i);
        r.push_back(std::u16string(familias[i % familias.size()]) + u' ' +
                    std::u16string(numero.begin(), numero.end()) + u' ' + materiales[i % materiales.size()]);
    }
    return r;
}

/// Keystrokes that each change the filter: typing "1" and taking it back.
struct Tecla
{
    int qt;
    char16_t caracter;
};
constexpr std::array<Tecla, 2> teclas = {{{Qt::Key_1, u'1'}, {Qt::Key_Backspace, 0}}};

void pulsa(QWidget* w, const Tecla& t)
{
    const QString texto = t.caracter != 0 ? QString(QChar(t.caracter)) : QString(QChar(8));
    QKeyEvent pulsada(QEvent::KeyPress, t.qt, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsada);
    QKeyEvent soltada(QEvent::KeyRelease, t.qt, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &soltada);
}

class Textos : public QAbstractListModel
{
public:
    explicit Textos(const std::vector<std::u16string>& t) : t_(t) {}
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(t_.size()); }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol != Qt::DisplayRole)
            return {};
        return QString::fromUtf16(t_[static_cast<size_t>(i.row())].data());
    }

private:
    const std::vector<std::u16string>& t_;
};

QWidget* hijo(Componente_t* comp, const char* nombre)
{
    if (std::string(comp_getNombre(comp)) == nombre)
        return vk_widget_si_tiene(comp);
    for (uint32_t i = 0; i < comp_getNumHijos(comp); ++i)
        if (QWidget* w = hijo(comp_getHijo(comp, i), nombre))
            return w;
    return nullptr;
}

// One keystroke in the search panel's filter edit, which filters and sorts
// the list again; a keystroke types "1" or takes it back.
void busqueda_tecla(benchmark::State& state)
{
    const std::vector<std::u16string> t = textos(num_textos);
    pnbustxt_t* registro = pnbustxt_crea_vacio();
    for (const std::u16string& s : t)
        pnbustxt_append_texto(registro, s.c_str(), nullptr, 0, nullptr, nullptr, FALSO, CIERTO);
    Panel_t* panel = pnbustxt_panel(registro, nullptr, nullptr, FALSO, nullptr);
    Componente_t* comp = panel_getComp(panel);
    QWidget* ventana = vk_widget_si_tiene(comp);
    ventana->resize(600, 500);
    ventana->show();
    QWidget* edit = hijo(comp, "txt_busc");
    QApplication::processEvents();

    uint64_t max_bloques = 0;
    size_t k = 0;
    for (auto _ : state) {
        const uint64_t antes = qzarspy_bloques_vivos();
        pulsa(edit, teclas[k++ % teclas.size()]);
        QApplication::processEvents();
        const uint64_t despues = qzarspy_bloques_vivos();
        max_bloques = std::max(max_bloques, despues > antes ? despues - antes : 0);
    }
    // Tracked blocks one keystroke adds at most: the shown array and the
    // last filter text, never copies of the records.
    state.counters["bloques_por_tecla"] = static_cast<double>(max_bloques);
    comp_destruye(&comp);
}
BENCHMARK(busqueda_tecla)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same keystroke the plain-Qt way: a sort-and-filter proxy model over
// the same texts under a table view with fixed row heights, as the
// library's list has. Each keystroke sets the new filter text and has the
// proxy build its rows again in one go, filtered regardless of letter case
// and sorted, much as the library puts a new set of rows in its list and
// sorts them. Left to its own reaction to a new filter text, the proxy works
// the change out run of rows by run of rows, which takes minutes a keystroke
// over a million texts. Qt's proxy folds letter case but not accents; the library
// folds both, so here the baseline does a little less work. The keystrokes
// type a digit, so both sides show the same rows.
class FiltroQt : public QSortFilterProxyModel
{
public:
    void cambia_filtro(const QString& filtro)
    {
        filtro_ = filtro;
        invalidate();
    }

protected:
    bool filterAcceptsRow(int fila, const QModelIndex& padre) const override
    {
        if (filtro_.isEmpty())
            return true;
        return sourceModel()
            ->data(sourceModel()->index(fila, 0, padre), Qt::DisplayRole)
            .toString()
            .contains(filtro_, Qt::CaseInsensitive);
    }

private:
    QString filtro_;
};

void proxy_qt_tecla(benchmark::State& state)
{
    const std::vector<std::u16string> t = textos(num_textos);
    Textos modelo(t);
    FiltroQt proxy;
    proxy.setSourceModel(&modelo);
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setDynamicSortFilter(true);
    proxy.sort(0);
    QTableView vista;
    vista.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista.verticalHeader()->setDefaultSectionSize(vista.fontMetrics().height() + 6);
    vista.verticalHeader()->hide();
    vista.setModel(&proxy);
    vista.resize(600, 500);
    vista.show();
    QApplication::processEvents();

    QString filtro;
    size_t k = 0;
    for (auto _ : state) {
        const Tecla& tecla = teclas[k++ % teclas.size()];
        if (tecla.caracter != 0)
            filtro += QChar(tecla.caracter);
        else
            filtro.chop(1);
        proxy.cambia_filtro(filtro);
        QApplication::processEvents();
    }
}
BENCHMARK(proxy_qt_tecla)->Unit(benchmark::kMillisecond);

// The least a keystroke can cost: the texts folded once beforehand as the
// search folds them (code, description and additional text, here empty,
// with a blank between), and per keystroke, for every text in the list's
// order, each word of the filter looked for in the folded text and the
// index of each match pushed. The list's order is its sort by the code
// column, regardless of letter case.
void busqueda_recorrido_simple(benchmark::State& state)
{
    const std::vector<std::u16string> t = textos(num_textos);
    std::vector<std::u16string> plegados(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        std::u16string p = t[i] + u"  ";
        widestr_nousar_convertir_a_minusculas(p.data(), "bench", __LINE__);
        widestr_nousar_convertir_cadena_sin_acentos(p.data(), "bench", __LINE__);
        p.resize(widestr_longitud(p.c_str()));
        plegados[i] = std::move(p);
    }
    std::vector<uint32_t> orden(t.size());
    std::iota(orden.begin(), orden.end(), 0u);
    std::stable_sort(orden.begin(), orden.end(), [&](uint32_t a, uint32_t b) {
        return QStringView(t[a]).compare(QStringView(t[b]), Qt::CaseInsensitive) < 0;
    });

    std::u16string filtro;
    size_t k = 0;
    for (auto _ : state) {
        const Tecla& tecla = teclas[k++ % teclas.size()];
        if (tecla.caracter != 0)
            filtro += tecla.caracter;
        else
            filtro.pop_back();
        std::vector<std::u16string_view> palabras;
        for (size_t desde = 0; desde < filtro.size();) {
            const size_t hasta = std::min(filtro.find(u' ', desde), filtro.size());
            if (hasta > desde)
                palabras.emplace_back(filtro.data() + desde, hasta - desde);
            desde = hasta + 1;
        }
        std::vector<uint32_t> mostrados;
        for (const uint32_t i : orden) {
            const std::u16string_view texto = plegados[i];
            if (std::all_of(palabras.begin(), palabras.end(),
                            [&](std::u16string_view p) { return texto.find(p) != std::u16string_view::npos; }))
                mostrados.push_back(i);
        }
        benchmark::DoNotOptimize(mostrados.data());
    }
}
BENCHMARK(busqueda_recorrido_simple)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
