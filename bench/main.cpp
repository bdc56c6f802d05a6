/*
 * Runs the registered benchmarks and sets their results against ceilings declared through
 * BenchBudget objects. Each constructor stores a time or counter ceiling in a shared map, the
 * reporter gathers results while the benchmarks run, and main prints the comparison once they have
 * finished. Verdicts are only printed: the exit code is 0 whether or not a ceiling was exceeded.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "Budget.h"

namespace {

// The map is created on first use, so a BenchBudget constructed during another source file's
// static initialization still finds it ready.
std::map<std::string, double>& Budgets() {
  static std::map<std::string, double> budgets;
  return budgets;
}

// Benchmark name -> counter name -> ceiling.
std::map<std::string, std::map<std::string, double>>& CounterBudgets() {
  static std::map<std::string, std::map<std::string, double>> budgets;
  return budgets;
}

const char* Verdict(bool within) { return within ? "within budget" : "OVER BUDGET"; }

// Keeps the usual console table and then prints one line per benchmark: measured, budget, verdict.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregate runs such as mean and stddev are skipped. Repetitions share one name, so the
      // last one reported replaces the earlier ones.
      if (run.run_type != Run::RT_Iteration) continue;
      // Converts from the run's own unit to nanoseconds: 2 ms becomes 2 * 1e9 / 1e3 = 2,000,000.
      results_[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                       benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                       benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters_[run.benchmark_name()][counter] = value;
    }
  }
  void PrintBudgets() const {
    std::printf("\n%-44s %14s %14s  %s\n", "benchmark", "measured", "budget", "verdict");
    for (const auto& [name, ns] : results_) {
      // One budget covers every argument variant: "Sort/64" looks up "Sort", and a name without a
      // slash is used whole.
      auto base = name.substr(0, name.find('/'));
      auto it = Budgets().find(base);
      if (it == Budgets().end()) {
        std::printf("%-44s %12.3fus %14s  (no budget)\n", name.c_str(), ns / 1000.0, "-");
        continue;
      }
      std::printf("%-44s %12.3fus %12.3fus  %s\n", name.c_str(), ns / 1000.0, it->second / 1000.0,
                  Verdict(ns <= it->second));
    }
    PrintCounterBudgets();
  }

  void PrintCounterBudgets() const {
    for (const auto& [name, counters] : counters_) {
      auto budgets = CounterBudgets().find(name.substr(0, name.find('/')));
      if (budgets == CounterBudgets().end()) continue;
      // A ceiling whose counter the benchmark did not report prints nothing.
      for (const auto& [counter, ceiling] : budgets->second) {
        auto measured = counters.find(counter);
        if (measured == counters.end()) continue;
        std::string label = name + " " + counter;
        std::printf("%-44s %14.3f %14.3f  %s\n", label.c_str(), double(measured->second), ceiling,
                    Verdict(measured->second <= ceiling));
      }
    }
  }

 private:
  std::map<std::string, double> results_;
  std::map<std::string, std::map<std::string, double>> counters_;
};

}  // namespace

BenchBudget::BenchBudget(const std::string& benchmark, double budgetNanoseconds) {
  Budgets()[benchmark] = budgetNanoseconds;
}

BenchBudget::BenchBudget(const std::string& benchmark, const std::string& counter, double ceiling) {
  CounterBudgets()[benchmark][counter] = ceiling;
}

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintBudgets();
  benchmark::Shutdown();
  return 0;
}
