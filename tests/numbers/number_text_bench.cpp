// Reading a box and writing the result run on every keystroke.

#include <benchmark/benchmark.h>

#include <string>

#include "workbench/number_text.h"

namespace {

// The text is built once outside the loop, so only read_number on a comma-decimal input is timed.
void read_box(benchmark::State& state) {
  const std::string text = "12345,678";
  for (auto _ : state) benchmark::DoNotOptimize(wb::read_number(text));
}
BENCHMARK(read_box);

// DoNotOptimize on x stops the compiler from treating the captured value as a constant. The
// captures cover plain output with 2 and 10 places and exponent output near both ends of the
// double range.
void result_output(benchmark::State& state, double x, int decimals) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(wb::result_text(x, decimals));
  }
}
BENCHMARK_CAPTURE(result_output, plain_1234_5678_2_places, 1234.5678, 2);
BENCHMARK_CAPTURE(result_output, exponent_6_02e23, 6.02e23, 2);
BENCHMARK_CAPTURE(result_output, exponent_1e_300, 1e-300, 2);
BENCHMARK_CAPTURE(result_output, exponent_1e300, 1e300, 2);
BENCHMARK_CAPTURE(result_output, plain_0_1_10_places, 0.1, 10);

void fixed_constant(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(wb::fixed_value_text(6.67259e-11));
}
BENCHMARK(fixed_constant);

}  // namespace

BENCHMARK_MAIN();
