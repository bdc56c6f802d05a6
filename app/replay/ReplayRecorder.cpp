/*
 * Streams a run to disk while it is played, through the single Recording that Current() owns.
 * Begin writes the start line and then hooks NoteInput and NoteFrame into the engine, which append
 * lines as things happen; the driver's commands come in through NoteCommand. Finish unhooks both,
 * adds the end line and drops the Recording. WriteLine needs a current Recording, so its callers
 * run only between those two or check first.
 */
#include "app/replay/ReplayRecorder.h"

#include <fstream>
#include <memory>

#include "app/replay/ReplayEntry.h"
#include "app/replay/RunDigest.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/InputLog.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppDataJson.h"

namespace {

using Json = ReplayRecorder::Json;
using Kind = engine::InputLog::Entry::Kind;

struct Recording {
  std::ofstream out;
  std::string path;
  bool window = false;
  int frameSystem = 0;
};

// Null means that nothing is being recorded; NoteCommand and Finish then do nothing.
std::unique_ptr<Recording>& Current() {
  static std::unique_ptr<Recording> recording;
  return recording;
}

// An indent of -1 keeps the object on one line, and the replace handler puts a substitute
// character for invalid UTF-8, where dump would otherwise throw in the middle of a run.
void WriteLine(const Json& line) {
  Current()->out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

// A key with nothing committed is written as null, so a replay can tell a missing text from an
// empty one.
Json StoredTexts() {
  Json texts = Json::object();
  auto put = [&](const char* key) {
    auto text = engine::SettingsStore::ReadCommitted(key);
    texts[key] = text ? Json(*text) : Json(nullptr);
  };
  put(AppDataJson::kRecordKey);
  for (const char* key : AppDataJson::kMapKeys) put(key);
  return texts;
}

// An advert's answer is noted inside the frame that gives it; every other input between frames.
void NoteInput(const engine::InputLog::Entry& entry) {
  Json line = ReplayEntry::Write(entry);
  if (entry.kind == Kind::Advert)
    line["frame"] = engine::Time::frameCount;
  else
    line["at"] = engine::Time::frameCount;
  WriteLine(line);
}

void NoteFrame() {
  Json line = {{"f", engine::Time::frameCount}, {"h", RunDigest::Frame()}};
  if (Current()->window) line["dt"] = engine::Time::unscaledDeltaTime;
  WriteLine(line);
  Current()->out.flush();  // a run that is killed leaves every frame it ran
}

}  // namespace

Json ReplayRecorder::StartOf(unsigned seed, bool window) {
  // Read once, so that the clock text and its milliseconds belong to the same moment.
  const engine::DateTime now = engine::DeviceClock::Now();
  return {{"replay", kFormat},
          {"seed", seed},
          {"clock", now.ToString()},
          {"clockMs", now.milliseconds()},
          {"language", engine::SystemLanguageName(engine::Application::systemLanguage())},
          {"device", engine::Application::deviceUniqueIdentifier()},
          {"screen", {engine::Screen::width(), engine::Screen::height()}},
          {"window", window},
          {"record", StoredTexts()}};
}

bool ReplayRecorder::Begin(const std::string& path, const Json& start) {
  auto recording = std::make_unique<Recording>();
  recording->out.open(path, std::ios::trunc);
  if (!recording->out) {
    engine::Log::Error("replay: cannot write " + path);
    return false;
  }
  recording->path = path;
  recording->window = start.value("window", false);
  // Installed before the first line and the hooks, since they all write through Current(). A file
  // that fails to open has returned by now, with nothing hooked.
  Current() = std::move(recording);
  WriteLine(start);
  engine::InputLog::SetListener(NoteInput);
  Current()->frameSystem = engine::Engine::AddSystem(engine::EnginePhase::FrameEnd, NoteFrame);
  engine::Log::Info("replay: recording into " + path);
  return true;
}

void ReplayRecorder::NoteCommand(const std::string& line) {
  if (Current()) WriteLine({{"at", engine::Time::frameCount}, {"cmd", line}});
}

void ReplayRecorder::Finish() {
  if (!Current()) return;
  // Unhooked first so that no input or frame line can follow the end line.
  engine::InputLog::SetListener(nullptr);
  engine::Engine::RemoveSystem(Current()->frameSystem);
  WriteLine({{"end", {{"frames", engine::Time::frameCount}, {"digest", RunDigest::End()}}}});
  Current()->out.close();
  // Stream errors stick, so this one check after closing also catches a write that failed earlier
  // in the run.
  if (!Current()->out) engine::Log::Error("replay: could not finish " + Current()->path);
  Current().reset();
}
