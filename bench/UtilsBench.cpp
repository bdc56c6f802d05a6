#include <benchmark/benchmark.h>

#include "Budget.h"
#include "game/core/Utils.h"

namespace {

// Every money text on screen goes through this, many times a frame.
void BM_SetNumGUI(benchmark::State& state) {
  const double amounts[] = {0.3, 42, 999.9, 1500, 999999, 123456789, 999999999999, 1e12, 3.7e16, 5e25, 1e31};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utils::SetNumGUI(amounts[i]));
    i = (i + 1) % std::size(amounts);
  }
}
BENCHMARK(BM_SetNumGUI);
KW_BENCH_BUDGET(BM_SetNumGUI, 1000);

}  // namespace
