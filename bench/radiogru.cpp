// Option groups: building and destroying the string chooser over 1,000 and
// over 10,000 texts in the same run; the table forms_bench.cpp prints holds
// their ratio beside its limit.
#include "vormika/radiogru.h"

#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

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

// Only the chooser's building and destroying is timed, not the copy of the
// caller's text.
void BM_EligeCadena(benchmark::State& state)
{
    ArrCADENA_u cadenas = textos(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(segundos_elector(cadenas));
    arr_DestruyeCADENA_u(&cadenas);
}
BENCHMARK(BM_EligeCadena)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
