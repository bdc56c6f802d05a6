#pragma once
#include <string>

// Each benchmark names its budget (mean real time per iteration); bench/main.cpp prints every figure
// against it after the run.
struct BenchBudget {
  BenchBudget(const std::string& benchmark, double budgetNanoseconds);
};

#define KW_BENCH_BUDGET(bench, nanoseconds) \
  static BenchBudget kw_budget_##bench(#bench, nanoseconds)
