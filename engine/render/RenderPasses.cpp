/*
 * Keeps one process-wide list of drawing passes, sorted as each is added so that RunAll can simply
 * go through it, plus a flag that tells other code whether anything can be drawn.
 */
#include "engine/render/RenderPasses.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct PassEntry {
  int id;
  int order;
  RenderPasses::Pass pass;
};

struct PassState {
  std::vector<PassEntry> passes;
  int nextId = 1;
  bool hasGraphics = false;
};

PassState& State() {
  static PassState state;
  return state;
}

}  // namespace

int RenderPasses::Add(int order, Pass pass) {
  PassState& s = State();
  int id = s.nextId++;
  s.passes.push_back({id, order, std::move(pass)});
  // Stable, so passes of equal order run in the order they were added.
  std::stable_sort(s.passes.begin(), s.passes.end(),
                   [](const PassEntry& a, const PassEntry& b) { return a.order < b.order; });
  return id;
}

void RenderPasses::Remove(int id) {
  std::erase_if(State().passes, [&](const PassEntry& e) { return e.id == id; });
}

void RenderPasses::RunAll(const RenderTarget& target) {
  // A copy, as a pass may add or remove passes; kept, so a frame does not allocate.
  static std::vector<PassEntry> running;
  // Changes made by a pass take effect in the next frame: one removed midway still runs in this
  // one, so what it captures must live that long.
  running = State().passes;
  for (auto& p : running) p.pass(target);
}

bool RenderPasses::HasGraphics() { return State().hasGraphics; }
void RenderPasses::SetHasGraphics(bool hasGraphics) { State().hasGraphics = hasGraphics; }

}  // namespace engine
