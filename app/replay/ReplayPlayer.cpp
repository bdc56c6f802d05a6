/*
 * Plays a recording back through the live engine and stops at the first frame that comes out
 * differently. Run loops over the recorded frames: HandOver delivers the items now due, the engine
 * runs one frame, and SameFrame compares its count and hash. The start record and the advert
 * answers have to be in place before Run, and CheckEnd reads state that is final only once the
 * quit has been delivered.
 */
#include "app/replay/ReplayPlayer.h"

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "app/ScriptDriver.h"
#include "app/StopSignal.h"
#include "app/replay/ReplayEntry.h"
#include "app/replay/RunDigest.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/HostStandIn.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Window.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Driver commands that change the game other than through its input (which is recorded on its own).
const std::set<std::string> kStateCommands = {"set", "clock", "network"};

// Parsed with exceptions off: a line that is not JSON gives a discarded value, fails is_object and
// counts as changing nothing.
bool ChangesState(const std::string& line) {
  const auto command = nlohmann::json::parse(line, nullptr, false);
  return command.is_object() && command.contains("cmd") && command["cmd"].is_string() &&
         kStateCommands.count(command["cmd"].get<std::string>());
}

}  // namespace

void ReplayPlayer::WriteStartRecord(const ReplayFile& file) {
  // A key without a stored text was recorded as null; skipping it keeps the key absent here too.
  for (const auto& [key, text] : file.start["record"].items())
    if (text.is_string()) engine::SettingsStore::SetString(key, text.get<std::string>());
  engine::SettingsStore::Save();
}

void ReplayPlayer::GiveAdvertAnswers(const ReplayFile& file) {
  auto host =
      std::dynamic_pointer_cast<engine::HostStandIn>(engine::NativeBridge::Find(engine::HostStandIn::kClassName));
  if (!host) return;
  std::deque<engine::HostStandIn::ReplayedAnswer> answers;
  for (const ReplayFile::Advert& advert : file.adverts) answers.push_back({advert.frame, advert.success});
  host->ReplayAnswers(std::move(answers), file.start.value("window", false));
}

bool ReplayPlayer::Run(engine::Window* window) {
  using Clock = std::chrono::steady_clock;
  for (size_t n = 1; n <= file_.frames.size(); ++n) {
    // A stop or quit request ends the loop early with true, as no frame that ran had differed.
    if (StopSignal::Requested() || engine::Application::isQuitRequested()) break;
    const Clock::time_point start = Clock::now();
    HandOver(int64_t(n) - 1);
    const float dt = file_.frames[n - 1].dt;
    engine::Engine::Frame(dt);
    if (!SameFrame(int64_t(n))) return false;
    if (!window) continue;
    window->Present();
    // Measured from the frame's start, so its own work counts: a 20 ms step with 5 ms of work
    // sleeps about 15. A late frame does not sleep, and the next one measures afresh.
    std::this_thread::sleep_until(start +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(dt)));
  }
  return true;
}

void ReplayPlayer::HandOver(int64_t framesRun) {
  // nextItem_ only moves forward, so an item is handed over once, in file order. With items at 0,
  // 0 and 3, the first two go before frame 1 and the third before frame 4.
  for (; nextItem_ < file_.items.size() && file_.items[nextItem_].at <= framesRun; ++nextItem_) {
    const ReplayFile::Item& item = file_.items[nextItem_];
    if (item.input)
      ReplayEntry::Apply(*item.input);
    else if (ChangesState(item.command))
      ScriptDriver::Execute(item.command);
  }
}

bool ReplayPlayer::SameFrame(int64_t frame) const {
  // Items and hashes are both placed by frame number, so the engine's count must be 0 before Run
  // and grow by one per turn.
  if (engine::Time::frameCount != frame) {
    engine::Log::Error("replay: the frame count went astray at frame " + std::to_string(frame));
    return false;
  }
  if (RunDigest::Frame() == file_.frames[size_t(frame) - 1].hash) return true;
  engine::Log::Error("replay: the runs parted at frame " + std::to_string(frame) + " of " +
                     std::to_string(file_.frames.size()));
  return false;
}

bool ReplayPlayer::CheckEnd() const {
  if (!file_.digest) {
    engine::Log::Error("replay: the recording has no end (its run was stopped before it quit); all " +
                       std::to_string(file_.frames.size()) + " frames ran as recorded");
    return false;
  }
  const std::string digest = RunDigest::End();
  if (digest != *file_.digest) {
    engine::Log::Error(
        "replay: the runs parted at the end: every frame matched, the final record or analytics "
        "differ (digest " +
        digest + ", recorded " + *file_.digest + ")");
    return false;
  }
  engine::Log::Info("replay: the same end after " + std::to_string(file_.frames.size()) + " frames (digest " + digest +
                    ")");
  return true;
}
