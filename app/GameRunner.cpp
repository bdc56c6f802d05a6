#include "app/GameRunner.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/App.h"

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void OnStopSignal(int) { gStopSignal = 1; }

bool StopRequested() { return gStopSignal != 0 || engine::Application::isQuitRequested(); }

}  // namespace

int GameRunner::Run() {
  if (!SetUp()) return 2;
  LoadFirstScene();
  if (cl_.script) {
    ScriptDriver::Run(std::cin, std::cout);
  } else {
    engine::Log::Info("no window yet: running the headless loop (Ctrl+C quits and saves)");
    RunHeadless();
  }
  ShutDown();
  return 0;
}

bool GameRunner::SetUp() {
  using namespace engine;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  Application::SetDataPath(cl_.dataDir.value_or(Application::dataPath()));
  Log::SetFile(Application::dataPath() + "/game.log");
  SettingsStore::Open(Application::dataPath() + "/settings.db");

  if (cl_.seed) Random::Seed(*cl_.seed);
  if (cl_.lang)
    Application::SetSystemLanguage(*cl_.lang == "zh" ? SystemLanguage::ChineseSimplified : SystemLanguage::English);
  if (cl_.ads) LaunchOptions::Set("ads", *cl_.ads);
  if (cl_.server) LaunchOptions::Set("server", *cl_.server);

  bool headless = cl_.headless || cl_.script.has_value();
  Application::SetHeadless(headless);
  if (cl_.script && *cl_.script != "-") {
    std::cerr << "knifeworkshop: --script reads standard input only: use --script -\n";
    return false;
  }
  if (cl_.clock) {
    auto start = DateTime::Parse(*cl_.clock);
    if (!start) {
      std::cerr << "knifeworkshop: --clock takes a date-time like 2026-12-24T09:00:00\n";
      return false;
    }
    DeviceClock::Set(*start);
  } else if (headless) {
    // Headless time is the driver's time: the clock starts at the real now and then moves with the frames.
    DeviceClock::Set(DeviceClock::Now());
  }
  Log::Info("data folder " + Application::dataPath());
  return true;
}

void GameRunner::LoadFirstScene() {
  engine::SceneManager::LoadScene(App::kLoadScene);
  engine::SceneManager::ApplyPendingLoad();
  App::Initialize();
}

void GameRunner::RunHeadless() {
  using clock = std::chrono::steady_clock;
  auto next = clock::now();
  for (int frame = 0; !StopRequested() && (!cl_.frames || frame < *cl_.frames); ++frame) {
    engine::Engine::Frame(ScriptDriver::kFrameSeconds);
    if (cl_.frames) continue;  // a counted run goes as fast as it can
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
}

void GameRunner::ShutDown() {
  engine::Engine::Quit();
  engine::World::Get().Clear();
  engine::SettingsStore::Close();
}
