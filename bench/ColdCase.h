#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

// A case measured cold: each run is a fresh process (this benchmark binary started again with the case's
// name in KW_BENCH_COLD_CASE), so no cache of an earlier benchmark or run warms it. The case prints its
// figures; the benchmark that asked reads them.
class ColdCase {
 public:
  using Figures = std::map<std::string, double>;
  using Run = std::function<Figures()>;

  static constexpr const char* kVariable = "KW_BENCH_COLD_CASE";

  ColdCase(const std::string& name, Run run);
  // In the started process: runs the named case and prints its figures; the process's exit status.
  static int RunNamed(const std::string& name);
  // Starts that many processes for the case, one after the other; a run that failed gives no figures.
  static std::vector<Figures> Measure(const std::string& name, int runs);
};
