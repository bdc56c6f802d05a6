// Driver commands for time, the device clock, focus, quitting and the player record.
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "app/DriverInput.h"
#include "app/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/platform/Window.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppData.h"
#include "game/core/AppDataJson.h"
#include "game/core/AppDataLimits.h"
#include "game/core/DynamicData.h"

namespace {

using Json = ScriptDriver::Json;
using DriverError = ScriptDriver::DriverError;

const Json kOk = {{"ok", true}};

// The most frames one command runs: what the frame counter can hold (a stop signal ends it earlier).
constexpr int kMaxFrames = INT_MAX;
constexpr double kMaxAdvanceSeconds = (kMaxFrames - 1) * double(ScriptDriver::kFrameSeconds);

int FramesFor(double seconds) { return int(std::lround(seconds / ScriptDriver::kFrameSeconds)); }

Json Advance(const Json& c) {
  ScriptDriver::RunFrames(FramesFor(DriverInput::Seconds(c, "seconds", kMaxAdvanceSeconds)));
  return kOk;
}

Json Frames(const Json& c) {
  ScriptDriver::RunFrames(DriverInput::Count(c, "n", kMaxFrames));
  return kOk;
}

// The device clock runs from 1970 to 9999; a time outside is an error, never a clock held at an end.
engine::DateTime InClockRange(const engine::DateTime& t) {
  if (!engine::DeviceClock::IsInRange(t))
    throw DriverError("the device clock runs from " + engine::DeviceClock::Earliest().ToString() + " to " +
                      engine::DeviceClock::Latest().ToString());
  return t;
}

Json Store(const Json&) {
  Json out = Json::object();
  auto put = [&](const std::string& key) {
    auto text = engine::SettingsStore::ReadCommitted(key);
    out[key] = text ? Json(*text) : Json(nullptr);
  };
  put(AppDataJson::kRecordKey);
  for (const char* key : AppDataJson::kMapKeys) put(key);
  return out;
}

// The change is tried on a copy of the record first: a value of the wrong kind, or one the record may not hold
// (a level past the knife table, negative coins), answers an error and changes nothing.
void Apply(const std::string& path, const std::function<bool(AppData&)>& change, const std::string& member) {
  AppData trial = AppData::Instance();
  if (!change(trial)) throw DriverError("wrong kind of value for " + DriverInput::Quote(path));
  for (const auto& mended : AppDataLimits::Mend(trial))
    if (mended.member == member || mended.member.starts_with(member + "."))
      throw DriverError("the record may not hold " + mended.was + " in " + member + " (the nearest legal value is " +
                        mended.now + ")");
  change(AppData::Instance());
}

// "appData.coinCount" sets a member of the record; "maps.CoinRatesData.3" an entry of a map.
Json Set(const Json& c) {
  if (!c.contains("path") || !c["path"].is_string() || !c.contains("value"))
    throw DriverError("set needs \"path\" and \"value\"");
  std::string path = c["path"].get<std::string>();
  const std::string recordPrefix = "appData.";
  const std::string mapPrefix = "maps.";
  if (path.starts_with(recordPrefix)) {
    std::string member = path.substr(recordPrefix.size());
    if (!AppDataJson::Write(AppData::Instance()).contains(member))
      throw DriverError("the record has no member " + DriverInput::Quote(member));
    const Json change = {{member, c["value"]}};
    Apply(
        path, [&](AppData& record) { return AppDataJson::Read(change, record).empty(); }, member);
    return kOk;
  }
  if (path.starts_with(mapPrefix)) {
    std::string rest = path.substr(mapPrefix.size());
    auto dot = rest.find('.');
    if (dot == std::string::npos) throw DriverError("a map path is maps.<key>.<entry>");
    const nlohmann::json change = {{rest.substr(dot + 1), c["value"]}};
    const std::string key = rest.substr(0, dot);
    Apply(
        path, [&](AppData& record) { return AppDataJson::ReadMap(key, change, record).empty(); }, rest);
    return kOk;
  }
  throw DriverError("set takes appData.<member> or maps.<key>.<entry>");
}

Json Clock(const Json& c) {
  if (c.contains("set") && c["set"].is_string()) {
    auto t = engine::DateTime::Parse(c["set"].get<std::string>());
    if (!t) throw DriverError("clock set takes a date-time like 2026-12-24T09:00:00");
    engine::DeviceClock::Set(InClockRange(*t));
  } else if (c.contains("advance")) {
    const double seconds = DriverInput::Number(c, "advance");
    engine::DeviceClock::Set(InClockRange(engine::DeviceClock::Now().AddSeconds(seconds)));
  } else {
    throw DriverError("clock needs \"set\" or \"advance\"");
  }
  return {{"now", engine::DeviceClock::Now().ToString()}};
}

Json Focus(const Json& c) {
  if (!c.contains("value") || !c["value"].is_boolean()) throw DriverError("focus needs a true or false \"value\"");
  engine::Application::SendFocus(c["value"].get<bool>());
  ScriptDriver::RunFrames(1);  // delivered at the next frame's input step
  return kOk;
}

// Draws the current frame again (the game does not advance) and writes it as a PNG.
Json Screenshot(const Json& c) {
  if (!c.contains("path") || !c["path"].is_string()) throw DriverError("screenshot needs a \"path\"");
  engine::Window* window = ScriptDriver::window();
  if (!window) throw DriverError("screenshots need a window: run without --headless (SDL_VIDEODRIVER=offscreen works)");
  std::string path = c["path"].get<std::string>();
  if (!window->CaptureNow(path)) throw DriverError("could not write " + path);
  return {{"ok", true}, {"path", path}};
}

Json Quit(const Json&) {
  engine::Application::Quit();
  return kOk;
}

// The window's close button: the game may ask first (during a battle), then it runs on.
Json Close(const Json&) {
  engine::Application::RequestQuit();
  ScriptDriver::RunFrames(1);
  return {{"ok", true}, {"quitting", engine::Application::isQuitRequested()}};
}

DriverCommand advance("advance", Advance);
DriverCommand close("close", Close);
DriverCommand frames("frames", Frames);
DriverCommand store("store", Store);
DriverCommand set("set", Set);
DriverCommand clock("clock", Clock);
DriverCommand focus("focus", Focus);
DriverCommand quit("quit", Quit);
DriverCommand screenshot("screenshot", Screenshot);
DriverCommand state("state", [](const Json& c) {
  return c.contains("only") ? ScriptDriver::State(c["only"]) : ScriptDriver::State();
});

DriverStateField appData("appData", [] { return AppDataJson::Write(AppData::Instance()); });
DriverStateField maps("maps", [] { return AppDataJson::Maps(AppData::Instance()); });
DriverStateField dynamic("dynamic", [] { return DynamicData::Instance().ToJson(); });
DriverStateField timeScale("timeScale", [] { return Json(engine::Time::timeScale); });
DriverStateField timeScaleHolders("timeScaleHolders", [] { return Json(engine::TimeScale::holders()); });

}  // namespace
