#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Budget.h"
#include "ColdCase.h"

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

// Every figure of the last run is kept beside the binary (one "name<TAB>value" a line, times in
// nanoseconds), so the next run can print each one as a ratio to it. Figures not measured this time
// (a filtered run) keep their last value. KW_BENCH_KEEP=0 (the tests' brief run) keeps nothing, so the brief
// figures are never what the next real run is compared with.
const char* kPreviousFile = KW_BINARY_DIR "/benchmark-previous.tsv";

std::map<std::string, double> LoadPrevious() {
  std::map<std::string, double> figures;
  std::ifstream in(kPreviousFile);
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.rfind('\t');
    if (tab == std::string::npos) continue;
    std::istringstream value(line.substr(tab + 1));
    double v = 0.0;
    if (value >> v) figures[line.substr(0, tab)] = v;
  }
  return figures;
}

void SavePrevious(const std::map<std::string, double>& figures) {
  std::ofstream out(kPreviousFile, std::ios::trunc);
  for (const auto& [name, value] : figures) out << name << '\t' << value << '\n';
}

// Keeps the usual console table and then prints one line per benchmark: measured, budget, verdict.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      results_[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                       benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                                       benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters_[run.benchmark_name()][counter] = value;
    }
  }
  // Every figure beside its budget, and its ratio to the previous run's where one was kept.
  void PrintBudgets() {
    previous_ = LoadPrevious();
    std::printf("\n%-56s %14s %14s  %-14s %s\n", "benchmark", "measured", "budget", "verdict", "vs previous");
    for (const auto& [name, ns] : results_) {
      auto base = name.substr(0, name.find('/'));
      auto it = Budgets().find(base);
      if (it == Budgets().end()) {
        std::printf("%-56s %12.3fus %14s  %-14s %s\n", name.c_str(), ns / 1000.0, "-", "(no budget)",
                    Ratio(name, ns).c_str());
        continue;
      }
      std::printf("%-56s %12.3fus %12.3fus  %-14s %s\n", name.c_str(), ns / 1000.0, it->second / 1000.0,
                  Verdict(ns <= it->second), Ratio(name, ns).c_str());
    }
    PrintCounterBudgets();
    const char* keep = std::getenv("KW_BENCH_KEEP");
    if (!keep || std::string(keep) != "0") SavePrevious(previous_);
  }

  void PrintCounterBudgets() {
    for (const auto& [name, counters] : counters_) {
      auto budgets = CounterBudgets().find(name.substr(0, name.find('/')));
      if (budgets == CounterBudgets().end()) continue;
      for (const auto& [counter, ceiling] : budgets->second) {
        auto measured = counters.find(counter);
        if (measured == counters.end()) continue;
        std::string label = name + " " + counter;
        std::printf("%-56s %14.3f %14.3f  %-14s %s\n", label.c_str(), double(measured->second), ceiling,
                    Verdict(measured->second <= ceiling), Ratio(label, measured->second).c_str());
      }
    }
  }

 private:
  // "x1.23" against the kept figure (which this figure then replaces), "-" without one.
  std::string Ratio(const std::string& label, double value) {
    auto kept = previous_.find(label);
    std::string text = "-";
    if (kept != previous_.end() && kept->second != 0.0) {
      char buffer[32];
      std::snprintf(buffer, sizeof(buffer), "x%.3f", value / kept->second);
      text = buffer;
    }
    previous_[label] = value;
    return text;
  }

  std::map<std::string, double> previous_;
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
  if (const char* cold = std::getenv(ColdCase::kVariable)) return ColdCase::RunNamed(cold);
  benchmark::Initialize(&argc, argv);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintBudgets();
  benchmark::Shutdown();
  return 0;
}
