// Time of one picture request, as the program makes it on every change of formula or option.
#include <benchmark/benchmark.h>

#include "picture_library/dll_qv.h"

namespace {

void setze_formel(benchmark::State& state, const char* id) {
  const dll_qv library;
  for (auto _ : state) {
    benchmark::DoNotOptimize(library.setze_formel(id));
  }
}

BENCHMARK_CAPTURE(setze_formel, formula, "m_24_2");
BENCHMARK_CAPTURE(setze_formel, figure, "m_39_bild");
BENCHMARK_CAPTURE(setze_formel, no_row, "m_38_1");

}  // namespace

BENCHMARK_MAIN();
