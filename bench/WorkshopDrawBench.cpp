// The busy workshop (see BusyWorkshop) drawn in an offscreen window at 540x960 on the software rasteriser,
// as the player sees it: its frame rate with each frame finished, what our own code costs on the main
// thread, the interface's draw calls, heap allocations of a steady frame, the memory of a long run, and,
// each from a cold start of its own, the frames that enter the workshop and the first arena.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numeric>
#include <vector>

#include <epoxy/gl.h>

#include "AllocationCounter.h"
#include "Budget.h"
#include "BusyWorkshop.h"
#include "ColdCase.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPasses.h"
#include "engine/render/WorldRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRenderer.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/ui/App.h"
#include "game/ui/SplashLayer.h"
#include "game/ui/UIMgr.h"

namespace {

using engine::Engine;
using engine::Window;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 60;
constexpr size_t kMaxFrames = 100000;
constexpr double kMemorySeconds = 60.0;
constexpr double kMemoryWarmUpSeconds = 5.0;
constexpr int kFramesAfterEntering = 30;
constexpr int kMaxEnterFrames = 2000;
constexpr int kColdRuns = 3;

std::unique_ptr<Window> OpenOffscreen(int samples = engine::WindowSettings::kDefaultSamples) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  engine::Log::SetEcho(false);
  engine::WindowSettings settings;
  settings.samples = samples;
  return Window::Open(settings);
}

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void DrawnFrame(BusyWorkshop& workshop, Window& window, bool finish) {
  workshop.Prepare();
  Engine::Frame(kFrame);
  window.Present();
  if (finish) glFinish();
}

// Whole frames, finished; our own main-thread CPU and allocations are those of the engine's frame (the
// interface and 3D passes hand their work to the rasteriser's threads at the present).
// Main-thread CPU spent in one render pass, read by passes just before and after it.
class PassClock {
 public:
  explicit PassClock(int order)
      : before_(engine::RenderPasses::Add(order - 1, [this](const engine::RenderTarget&) { start_ = Now(); })),
        after_(
            engine::RenderPasses::Add(order + 1, [this](const engine::RenderTarget&) { total_ += Now() - start_; })) {}
  ~PassClock() {
    engine::RenderPasses::Remove(before_);
    engine::RenderPasses::Remove(after_);
  }
  void Reset() { total_ = 0.0; }
  double total() const { return total_; }

 private:
  static double Now() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
  int before_, after_;
  double start_ = 0.0, total_ = 0.0;
};

void DrawnFrames(benchmark::State& state, int samples) {
  BusyWorkshop workshop(true);
  auto window = OpenOffscreen(samples);
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  PassClock worldPass(engine::WorldRenderer::kPassOrder), interfacePass(engine::UiRenderer::kPassOrder);
  workshop.StartDrag();
  for (int i = 0; i < kWarmUpFrames; ++i) DrawnFrame(workshop, *window, true);
  worldPass.Reset();
  interfacePass.Reset();
  double mainCpu = 0.0, allCpu = 0.0;
  std::vector<long> allocations;  // per frame
  allocations.reserve(kMaxFrames);
  for (auto _ : state) {
    workshop.Prepare();
    double all0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), main0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    long before = AllocationCounter::count();
    Engine::Frame(kFrame);
    if (allocations.size() < kMaxFrames) allocations.push_back(AllocationCounter::count() - before);
    mainCpu += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main0;
    window->Present();
    glFinish();
    allCpu += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - all0;
  }
  double frames = double(std::max<int64_t>(1, state.iterations()));
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["main_cpu_us"] = mainCpu / frames * 1e6;
  state.counters["ui_pass_us"] = interfacePass.total() / frames * 1e6;
  state.counters["3d_pass_us"] = worldPass.total() / frames * 1e6;
  state.counters["all_cpu_ms"] = allCpu / frames * 1e3;
  // A frame where a text changes lays it out and draws it anew; the median frame is a steady one.
  std::sort(allocations.begin(), allocations.end());
  state.counters["allocations"] = double(std::accumulate(allocations.begin(), allocations.end(), 0L)) /
                                  double(std::max<size_t>(1, allocations.size()));
  state.counters["steady_allocations"] = allocations.empty() ? 0.0 : double(allocations[allocations.size() / 2]);
  state.counters["ui_draw_calls"] = engine::UiRenderer::drawCalls();
  window.reset();
}

void BM_WorkshopDrawnFrame(benchmark::State& state) { DrawnFrames(state, engine::WindowSettings::kDefaultSamples); }
BENCHMARK(BM_WorkshopDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
KW_BENCH_BUDGET(BM_WorkshopDrawnFrame, 1e9 / 300.0);  // at least twice the 150 frames a second of old
KW_BENCH_COUNTER_BUDGET(BM_WorkshopDrawnFrame, main_cpu_us, 100.0);
KW_BENCH_COUNTER_BUDGET(BM_WorkshopDrawnFrame, ui_draw_calls, 12.0);
KW_BENCH_COUNTER_BUDGET(BM_WorkshopDrawnFrame, steady_allocations, 0.0);

// The same with 4x multisampling, beside it: what smooth edges would cost (the default leaves them off).
void BM_WorkshopDrawnFrameSmoothEdges(benchmark::State& state) { DrawnFrames(state, 4); }
BENCHMARK(BM_WorkshopDrawnFrameSmoothEdges)->Unit(benchmark::kMillisecond)->UseRealTime();

// A minute of busy workshop presented as the window loop does (no finish of our own): the resident memory
// after a few seconds and at the end. What earlier benchmarks of the run freed is handed back to the system
// first, so the figure is the workshop's own.
void BM_WorkshopMemory(benchmark::State& state) {
  malloc_trim(0);
  BusyWorkshop workshop(true);
  auto window = OpenOffscreen();
  if (!window) {
    state.SkipWithError("no graphics context");
    return;
  }
  workshop.StartDrag();
  double start = 0.0, end = 0.0;
  for (auto _ : state) {
    Clock::time_point begin = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - begin).count(); };
    while (elapsed() < kMemoryWarmUpSeconds) DrawnFrame(workshop, *window, false);
    start = ResidentMegabytes();
    while (elapsed() < kMemorySeconds) DrawnFrame(workshop, *window, false);
    end = ResidentMegabytes();
  }
  state.counters["rss_start_mb"] = start;
  state.counters["rss_end_mb"] = end;
  state.counters["rss_growth_pct"] = (end - start) / std::max(1.0, start) * 100.0;
  window.reset();
}
BENCHMARK(BM_WorkshopMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
KW_BENCH_BUDGET(BM_WorkshopMemory, 61e9);
KW_BENCH_COUNTER_BUDGET(BM_WorkshopMemory, rss_end_mb, 220.0);
KW_BENCH_COUNTER_BUDGET(BM_WorkshopMemory, rss_growth_pct, 10.0);

bool MainLayerShown() {
  UIMgr* ui = UIMgr::Instance();
  return ui && ui->_showLayer && ui->_showLayer.get() == ui->GetLayer<BaseLayer>(LayerMain);
}

bool BattleShown() { return MainLayerShown() && DynamicData::Instance().isBegain; }

void PressStart() {
  UIMgr* ui = UIMgr::Instance();
  engine::GameObject* start = ui && ui->_layerRoot ? ui->_layerRoot->FindDeep("StartBtn") : nullptr;
  if (auto* button = start ? start->GetComponent<engine::Button>() : nullptr) button->Press();
}

// Milliseconds since the last call.
class Stopwatch {
 public:
  double Lap() {
    Clock::time_point now = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
  }
  void Restart() { last_ = Clock::now(); }

 private:
  Clock::time_point last_ = Clock::now();
};

// A fresh start in an offscreen window, run by the window's own loop: the loading screen, the workshop for
// half a second, then the start button and the first arena for half a second. Each frame is timed from the
// start of the engine's frame to its picture finished (the loop's wait for the next frame left out). The
// figures are the longest frame from the switch to the game scene until the workshop has shown, and from
// the press until the battle has run.
ColdCase::Figures EnterWorkshopCold() {
  auto dir = std::filesystem::temp_directory_path() / ("kw_bench_enter_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  engine::Application::SetDataPath(dir.string());
  engine::Application::SetContentPath(KW_BINARY_DIR "/content");
  engine::SettingsStore::Open((dir / "settings.db").string());
  AppData::ResetForTests();
  auto window = OpenOffscreen();
  if (!window) return {};
  engine::SceneManager::LoadScene(App::kLoadScene);
  engine::SceneManager::ApplyPendingLoad();
  App::Initialize();
  // A player past the tutorial, so the start button opens an arena of the game's own.
  AppData::Instance().completeGuids = {GuideId::None,       GuideId::StartBtn, GuideId::PointerOne,
                                       GuideId::PointerTwo, GuideId::PlayGame, GuideId::SynthesisBtn,
                                       GuideId::Synthesis,  GuideId::Skill};
  Stopwatch frame;
  const int frameStart = engine::Engine::AddSystem(engine::EnginePhase::Host, [&] { frame.Restart(); });
  double workshop = 0.0, arena = 0.0;
  int shownFrames = 0, battleFrames = -1, frames = 0;
  engine::FrameLoop::RunWindow(*window, [&] {
    glFinish();
    const double ms = frame.Lap();
    if (battleFrames >= 0) {
      arena = std::max(arena, ms);
      if (BattleShown()) ++battleFrames;
    } else if (engine::SceneManager::activeSceneName() == SplashLayer::kGameScene) {
      workshop = std::max(workshop, ms);
      if (MainLayerShown() && ++shownFrames == kFramesAfterEntering) {
        PressStart();
        battleFrames = 0;
      }
    }
    return ++frames < kMaxEnterFrames && battleFrames < kFramesAfterEntering;
  });
  engine::Engine::RemoveSystem(frameStart);
  Engine::Reset();
  window.reset();
  engine::SettingsStore::Close();
  std::filesystem::remove_all(dir);
  if (battleFrames < kFramesAfterEntering) return {};  // never reached the battle: no figures
  return {{"enter_ms", workshop}, {"arena_ms", arena}};
}
const ColdCase kEnterWorkshop("enter-workshop", EnterWorkshopCold);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// Min and median of the cold runs; the budget is on the median.
void BM_EnterWorkshop(benchmark::State& state) {
  std::vector<ColdCase::Figures> runs;
  for (auto _ : state) runs = ColdCase::Measure("enter-workshop", kColdRuns);
  if (runs.empty()) {
    state.SkipWithError("no cold run reached the battle");
    return;
  }
  for (const char* figure : {"enter_ms", "arena_ms"}) {
    std::vector<double> values;
    for (const auto& run : runs) values.push_back(run.at(figure));
    state.counters[std::string(figure) + "_min"] = *std::min_element(values.begin(), values.end());
    state.counters[figure] = Median(values);
  }
  state.counters["runs"] = double(runs.size());
}
BENCHMARK(BM_EnterWorkshop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
KW_BENCH_BUDGET(BM_EnterWorkshop, 60e9);
KW_BENCH_COUNTER_BUDGET(BM_EnterWorkshop, enter_ms, 16.0);
KW_BENCH_COUNTER_BUDGET(BM_EnterWorkshop, arena_ms, 16.0);

}  // namespace
