// The tracked allocator: a million blocks allocated and then released,
// against malloc and free of the same sizes in the same order (the ratio is
// in the table forms_bench.cpp prints).
#include "platform/qzarmem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr size_t num_bloques = 1000000;

/// Sizes of texts and small records, 8 to 56 bytes.
size_t tamanyo(size_t i)
{
    return 8 + i % 7 * 8;
}

void BM_MemoriaRastreada(benchmark::State& state)
{
    std::vector<void*> bloques(num_bloques);
    for (auto _ : state) {
        for (size_t i = 0; i < num_bloques; ++i)
            bloques[i] = qzarspy_nousar_malloc(tamanyo(i));
        benchmark::DoNotOptimize(bloques.data());
        for (size_t i = 0; i < num_bloques; ++i)
            qzarspy_nousar_free_pp(&bloques[i], tamanyo(i));
    }
}
BENCHMARK(BM_MemoriaRastreada)->Unit(benchmark::kMillisecond);

void BM_MallocYFree(benchmark::State& state)
{
    std::vector<void*> bloques(num_bloques);
    for (auto _ : state) {
        for (size_t i = 0; i < num_bloques; ++i)
            bloques[i] = std::malloc(tamanyo(i));
        benchmark::DoNotOptimize(bloques.data());
        for (size_t i = 0; i < num_bloques; ++i)
            std::free(bloques[i]);
    }
}
BENCHMARK(BM_MallocYFree)->Unit(benchmark::kMillisecond);

} // namespace
