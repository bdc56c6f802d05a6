#pragma once
#include <string>

// Each benchmark names its budget (mean real time per iteration); bench/main.cpp prints every figure
// against it after the run. A counter of a benchmark (draw calls, allocations, memory) may have a ceiling
// of its own, printed the same way.
struct BenchBudget {
  BenchBudget(const std::string& benchmark, double budgetNanoseconds);
  BenchBudget(const std::string& benchmark, const std::string& counter, double ceiling);
};

#define KW_BENCH_BUDGET(bench, nanoseconds) static BenchBudget kw_budget_##bench(#bench, nanoseconds)
#define KW_BENCH_COUNTER_BUDGET(bench, counter, ceiling) \
  static BenchBudget kw_budget_##bench##_##counter(#bench, #counter, ceiling)
