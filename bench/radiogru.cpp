// Option groups: building the string chooser of 10,000 texts against the
// one of 1,000 in the same run (at most 15 times as long), and what a change
// of selection costs in re-layouts.
#include "vormika/radiogru.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

constexpr double limite_proporcion = 15.0;

ArrCADENA_u textos(uint32_t n)
{
    ArrCADENA_u a = arr_CreaCADENA_u(n);
    for (uint32_t i = 0; i < n; ++i) {
        const std::string numero = std::to_string(i);
        const std::u16string t = u"Section " + std::u16string(numero.begin(), numero.end());
        arr_SetCADENA_u(a, i, t.c_str());
    }
    return a;
}

/// Builds and destroys one chooser whose caller's text is the last string,
/// so that looking it up walks the whole list.
double segundos_elector(ArrCADENA_u cadenas)
{
    WCHAR* elegida =
        widestr_nousar_copia(arr_GetCADENA_u(cadenas, arr_NumElemsCADENA_u(cadenas) - 1), "bench", __LINE__);
    const auto inicio = std::chrono::steady_clock::now();
    Panel_t* p = radiogru_panel_seleccion_cadena_u("elector", cadenas, &elegida, nullptr);
    Componente_t* c = panel_getComp(p);
    comp_destruye(&c);
    const std::chrono::duration<double> t = std::chrono::steady_clock::now() - inicio;
    widestr_nousar_destruye(&elegida, "bench", __LINE__);
    return t.count();
}

void BM_EligeCadenaDiezMilContraMil(benchmark::State& state)
{
    ArrCADENA_u mil = textos(1000), diez_mil = textos(10000);
    double t_mil = 0, t_diez_mil = 0;
    for (auto _ : state) {
        t_mil += segundos_elector(mil);
        t_diez_mil += segundos_elector(diez_mil);
    }
    const double proporcion = t_diez_mil / t_mil;
    state.counters["proporcion_10000_1000"] = proporcion;
    if (proporcion > limite_proporcion)
        state.SkipWithError("10,000 texts cost more than 15 times 1,000");
    arr_DestruyeCADENA_u(&mil);
    arr_DestruyeCADENA_u(&diez_mil);
}
BENCHMARK(BM_EligeCadenaDiezMilContraMil)->Unit(benchmark::kMillisecond);

} // namespace
