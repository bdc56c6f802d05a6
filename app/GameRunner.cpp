#include "app/GameRunner.h"

#include <iostream>

#include "app/ScriptDriver.h"
#include "app/StopSignal.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/NativeBridge.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Font.h"
#include "game/core/App.h"

namespace {

// --screenshot without --frames pictures the loading screen once it has settled.
constexpr int kScreenshotFrame = 10;
constexpr const char* kWindowTitle = "Knife Workshop";
constexpr const char* kWindowSettingsFile = "/window.json";  // beside settings.db

std::string WindowSettingsPath() { return engine::Application::dataPath() + kWindowSettingsFile; }

bool StopRequested() { return StopSignal::Requested() || engine::Application::isQuitRequested(); }

}  // namespace

int GameRunner::Run() {
  if (!SetUp()) return 2;
  OpenWindow();
  LoadFirstScene();
  if (cl_.script) {
    ScriptDriver::SetWindow(window_.get());
    ScriptDriver::Run(std::cin, std::cout);
    ScriptDriver::SetWindow(nullptr);
  } else if (window_) {
    RunWindow();
  } else {
    if (cl_.headless) engine::Log::Info("running the headless loop (Ctrl+C quits and saves)");
    RunHeadless();
  }
  ShutDown();
  return screenshotFailed_ ? 1 : 0;
}

// Before the first scene, so the interface measures the real game view.
void GameRunner::OpenWindow() {
  if (engine::Application::isHeadless()) return;
  std::string whyNot;
  window_ = engine::Window::Open(engine::WindowSettings::Load(WindowSettingsPath()), kWindowTitle, &whyNot);
  if (window_) return;
  engine::Log::Info("no window (" + whyNot + "): running headless (Ctrl+C quits and saves)");
  engine::Application::SetHeadless(true);
}

void GameRunner::RunWindow() {
  int frame = 0;
  engine::FrameLoop::RunWindow(*window_, [&] {
    ++frame;
    if (cl_.screenshot && frame >= cl_.frames.value_or(kScreenshotFrame)) {
      screenshotFailed_ = !window_->CaptureNow(*cl_.screenshot);
      return false;
    }
    return !StopRequested();
  });
}

bool GameRunner::SetUp() {
  using namespace engine;
  StopSignal::Install();

  Application::SetDataPath(cl_.dataDir.value_or(Application::dataPath()));
  Log::SetFile(Application::dataPath() + "/game.log");
  SettingsStore::Open(Application::dataPath() + "/settings.db");

  if (cl_.seed) Random::Seed(*cl_.seed);
  if (cl_.lang)
    Application::SetSystemLanguage(*cl_.lang == "zh" ? SystemLanguage::ChineseSimplified : SystemLanguage::English);
  if (cl_.ads) LaunchOptions::Set("ads", *cl_.ads);
  if (cl_.server) LaunchOptions::Set("server", *cl_.server);

  Application::SetHeadless(cl_.headless);
  if (cl_.script && *cl_.script != "-") {
    std::cerr << "knifeworkshop: --script reads standard input only: use --script -\n";
    return false;
  }
  if (cl_.clock) {
    auto start = DateTime::Parse(*cl_.clock);
    if (!start || !DeviceClock::IsInRange(*start)) {
      std::cerr << "knifeworkshop: --clock takes a date-time from 1970 to 9999, like 2026-12-24T09:00:00\n";
      return false;
    }
    DeviceClock::Set(*start);
  } else if (cl_.headless || cl_.script) {
    // Headless and driven time is the frames' time: the clock starts at the real now and moves with them.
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
  // A counted run goes as fast as it can; an open-ended one keeps real time.
  int frame = 0;
  engine::FrameLoop::RunHeadless(!cl_.frames,
                                 [&] { return !StopRequested() && (!cl_.frames || ++frame < *cl_.frames); });
}

void GameRunner::ShutDown() {
  engine::Engine::Quit();
  engine::NativeBridge::ShutdownAll();  // an advert still showing ends while the engine is whole
  engine::World::Get().Clear();
  engine::Font::CloseAll();  // after the scene, whose texts draw with them
  if (window_ && !window_->offscreen()) window_->settings().Save(WindowSettingsPath());
  window_.reset();  // after the scene, whose meshes free their GPU copies in its context
  engine::SettingsStore::Close();
}
