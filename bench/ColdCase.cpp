/*
 * Keeps a table of named cases and passes their figures between processes as marked lines of text,
 * which RunNamed prints and Measure reads back through a pipe.
 */
#include "ColdCase.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// A static inside a function exists by its first use, so cases in other files can register during
// start-up in any order.
std::map<std::string, ColdCase::Run>& Cases() {
  static std::map<std::string, ColdCase::Run> cases;
  return cases;
}

constexpr const char* kFigureMark = "cold-figure ";

}  // namespace

ColdCase::ColdCase(const std::string& name, Run run) { Cases()[name] = std::move(run); }

int ColdCase::RunNamed(const std::string& name) {
  auto found = Cases().find(name);
  if (found == Cases().end()) {
    std::fprintf(stderr, "no cold case named %s\n", name.c_str());
    return 2;
  }
  for (const auto& [figure, value] : found->second()) std::printf("%s%s %.6f\n", kFigureMark, figure.c_str(), value);
  return 0;
}

std::vector<ColdCase::Figures> ColdCase::Measure(const std::string& name, int runs) {
  std::vector<Figures> measured;
  // Uses this process's own pid, as /proc/self would mean the shell that popen starts.
  const std::string command = std::string(kVariable) + "=" + name + " /proc/" + std::to_string(getpid()) + "/exe";
  for (int run = 0; run < runs; ++run) {
    FILE* child = popen(command.c_str(), "r");
    if (!child) continue;
    Figures figures;
    char line[512];
    while (std::fgets(line, sizeof line, child)) {
      std::istringstream in(line);
      std::string mark, figure;
      double value = 0.0;
      if (in >> mark >> figure >> value && mark + " " == kFigureMark) figures[figure] = value;
    }
    // A case may exit with 0 yet print nothing, so both are checked, and the result can hold fewer
    // entries than runs.
    if (pclose(child) == 0 && !figures.empty()) measured.push_back(figures);
  }
  return measured;
}
