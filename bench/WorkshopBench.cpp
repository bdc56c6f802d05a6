// The busy workshop, headless (see BusyWorkshop). One benchmark takes whole frames, the other only the
// pointer moves of the drag.
#include <benchmark/benchmark.h>

#include <vector>

#include "Budget.h"
#include "BusyWorkshop.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/MainLayer.h"

namespace {

void BM_WorkshopFrame(benchmark::State& state) {
  BusyWorkshop workshop;
  workshop.StartDrag();
  for (auto _ : state) {
    workshop.Prepare();
    engine::Engine::Frame(1.0f / 60.0f);
  }
  state.counters["coins"] = double(workshop.main->flyingIcons());
}
BENCHMARK(BM_WorkshopFrame);
KW_BENCH_BUDGET(BM_WorkshopFrame, 200000);

void BM_WorkshopDragMove(benchmark::State& state) {
  BusyWorkshop workshop;
  workshop.StartDrag();
  int step = 0;
  std::vector<engine::PointerEvent> move(1);
  for (auto _ : state) {
    move[0] = {engine::PointerEvent::Type::Move, workshop.DragPoint(++step)};
    engine::EventSystem::Process(move);
  }
}
BENCHMARK(BM_WorkshopDragMove);
KW_BENCH_BUDGET(BM_WorkshopDragMove, 50000);

}  // namespace
