#include "app/GameRunner.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>

#include "app/ScriptDriver.h"
#include "app/StopSignal.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/ReplayRecorder.h"
#include "app/sim/Simulation.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/NativeBridge.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Font.h"
#include "game/ui/App.h"

namespace {

// --screenshot without --frames pictures the loading screen once it has settled.
constexpr int kScreenshotFrame = 10;
constexpr const char* kWindowTitle = "Knife Workshop";
constexpr const char* kWindowSettingsFile = "/window.json";  // beside settings.db
constexpr const char* kSimulationSave = "save";
constexpr unsigned kSimulationSeed = 1;
constexpr const char* kSimulationClock = "2027-01-04T08:00:00";

std::string WindowSettingsPath() { return engine::Application::dataPath() + kWindowSettingsFile; }

bool StopRequested() { return StopSignal::Requested() || engine::Application::isQuitRequested(); }

}  // namespace

int GameRunner::Run() {
  if (cl_.simulate) return RunSimulation();
  if (cl_.replay) return RunReplay();
  if (cl_.record && !cl_.seed) cl_.seed = std::random_device{}();  // a replay needs the seed the run had
  if (!SetUp()) return 2;
  OpenWindow();
  if (cl_.record) BeginRecording();  // a replay that cannot be written is logged; the game goes on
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

// A new player past the tutorial, in a save folder of the simulator's own under its results.
int GameRunner::RunSimulation() {
  const std::string out = *cl_.out;
  const std::string save = out + "/" + kSimulationSave;
  std::error_code error;
  std::filesystem::remove_all(save, error);
  std::filesystem::create_directories(save, error);
  if (error) {
    std::cerr << "knifeworkshop: cannot make the results folder " << save << ": " << error.message() << "\n";
    return 2;
  }
  cl_.dataDir = save;
  cl_.headless = true;
  cl_.seed = cl_.seed.value_or(kSimulationSeed);
  cl_.clock = cl_.clock.value_or(kSimulationClock);
  if (!SetUp()) return 2;
  LoadFirstScene();
  ScriptDriver::Execute(R"({"cmd":"set","path":"appData.completeGuids","value":[0,1,2,3,4,5,6,7]})");
  Simulation simulation(*SimPlayer::Named(cl_.player.value_or("casual")), *cl_.simulate, out);
  const bool written = simulation.Run();
  ShutDown();
  return written ? 0 : 1;
}

// The clock is fixed to a whole second and then moves with the frames, also in a window, so the replay can
// start it where it was.
void GameRunner::BeginRecording() {
  const int64_t ms = engine::DeviceClock::Now().milliseconds();
  engine::DeviceClock::Set(engine::DateTime::FromMilliseconds(ms - ms % 1000));
  ReplayRecorder::Begin(*cl_.record, ReplayRecorder::StartOf(*cl_.seed, window_ != nullptr));
}

// The recorded run again, in a data folder of its own that starts with the recorded record. 0 when it ended
// as recorded, 1 when the runs parted, 2 for a file that is no replay.
int GameRunner::RunReplay() {
  std::string error;
  const std::optional<ReplayFile> file = ReplayFile::Load(*cl_.replay, error);
  if (!file) {
    std::cerr << "knifeworkshop: not a replay: " << error << "\n";
    return 2;
  }
  const ReplayFile::Json& start = file->start;
  std::string folder = (std::filesystem::temp_directory_path() / "kw_replay_XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    std::cerr << "knifeworkshop: cannot make a data folder for the replay\n";
    return 2;
  }
  cl_.dataDir = folder;
  cl_.headless = !cl_.watch;
  cl_.seed = start["seed"].get<unsigned>();
  if (auto language = engine::SystemLanguageFromName(start["language"].get<std::string>()))
    engine::Application::SetSystemLanguage(*language);
  if (start.contains("device") && start["device"].is_string())
    engine::Application::SetDeviceUniqueIdentifier(start["device"].get<std::string>());
  if (!SetUp()) return 2;
  engine::DeviceClock::Set(engine::DateTime::FromMilliseconds(start["clockMs"].get<int64_t>()));
  ReplayPlayer::WriteStartRecord(*file);
  OpenWindow();
  engine::Screen::SetSize(start["screen"][0].get<int>(), start["screen"][1].get<int>());
  ReplayPlayer::GiveAdvertAnswers(*file);
  LoadFirstScene();
  ReplayPlayer player(*file);
  bool same = player.Run(window_.get());
  DeliverQuit();
  same = same && player.CheckEnd();
  ShutDown();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return same ? 0 : 1;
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
    // frame is already counted up here, so --frames 1 captures on the first call and the default
    // on the tenth. Without --screenshot the frame count plays no part in this loop.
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

  // Comes first because the log, the settings store and later the window settings all build their
  // paths from dataPath().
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
  // A windowed run with neither --clock nor --script leaves the device clock as it is.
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
  // Applies the load here, ahead of App::Initialize and of the first frame of whichever loop
  // follows.
  engine::SceneManager::ApplyPendingLoad();
  App::Initialize();
}

void GameRunner::RunHeadless() {
  // A counted run goes as fast as it can; an open-ended one keeps real time.
  int frame = 0;
  // With --frames 3 the function answers true twice and false on the third call; with 0 or 1 it
  // answers false at once. The first argument is true only when no count was given.
  engine::FrameLoop::RunHeadless(!cl_.frames,
                                 [&] { return !StopRequested() && (!cl_.frames || ++frame < *cl_.frames); });
}

void GameRunner::DeliverQuit() {
  if (quitDelivered_) return;
  quitDelivered_ = true;
  engine::Engine::Quit();
}

void GameRunner::ShutDown() {
  DeliverQuit();
  engine::NativeBridge::ShutdownAll();  // an advert still showing ends while the engine is whole
  ReplayRecorder::Finish();
  engine::World::Get().Clear();
  engine::Font::CloseAll();  // after the scene, whose texts draw with them
  if (window_ && !window_->offscreen()) window_->settings().Save(WindowSettingsPath());
  window_.reset();  // after the scene, whose meshes free their GPU copies in its context
  engine::SettingsStore::Close();
}
