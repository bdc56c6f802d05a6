// One frame of the headless loop with the loading scene's frame components running (App's count-downs and
// daily check among them).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "Budget.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppData.h"

static void BM_IdleFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  // A fixed directory under the system's temporary path, emptied before use, so the settings
  // database opened below starts without values left by an earlier run.
  auto dir = std::filesystem::temp_directory_path() / "kw_bench_frame";
  std::filesystem::remove_all(dir);
  engine::Application::SetDataPath(dir.string());
  engine::Application::SetContentPath(KW_BINARY_DIR "/content");
  engine::SettingsStore::Open((dir / "settings.db").string());
  AppData::ResetForTests();
  engine::SceneManager::LoadScene("LoadScene");
  // LoadScene only asks for the scene; this carries the request out at once, so the frames below
  // already run it.
  engine::SceneManager::ApplyPendingLoad();
  // Ten untimed frames take the start-up work of the scene's components, leaving the loop to time
  // frames that are alike.
  for (int i = 0; i < 10; ++i) engine::Engine::Frame(1.0f / 60.0f);
  for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
  engine::Engine::Reset();
  engine::SettingsStore::Close();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_IdleFrame);
KW_BENCH_BUDGET(BM_IdleFrame, 20000);
