/*
 * Keeps one requested scale per holder and writes the smallest to Time::timeScale after each
 * change.
 */
#include "engine/core/TimeScale.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kNormalScale = 1.0f;

std::map<std::string, float>& Holders() {
  static std::map<std::string, float> holders;
  return holders;
}

// Recomputed from all holders: with requests of 0 and 0.5 the scale is 0, and once the 0 is
// released it becomes 0.5.
void Apply() {
  float scale = kNormalScale;
  if (!Holders().empty())
    scale = std::min_element(Holders().begin(), Holders().end(), [](const auto& a, const auto& b) {
              return a.second < b.second;
            })->second;
  Time::timeScale = scale;
}

}  // namespace

void TimeScale::Request(const std::string& holder, float scale) {
  // Written as a negated comparison so that NaN, which fails every comparison, is caught together
  // with negative scales.
  if (!(scale >= 0.0f)) {
    Log::Error("time scale: " + holder + " asks for " + std::to_string(scale) + "; using 0");
    scale = 0.0f;
  }
  Holders()[holder] = scale;
  Apply();
}

void TimeScale::Release(const std::string& holder) {
  if (Holders().erase(holder) == 0) return;
  Apply();
}

bool TimeScale::IsHeld(const std::string& holder) { return Holders().count(holder) != 0; }

// A reference to the live map, so later requests and releases show through it.
const std::map<std::string, float>& TimeScale::holders() { return Holders(); }

void TimeScale::Reset() {
  Holders().clear();
  Apply();
}

}  // namespace engine
