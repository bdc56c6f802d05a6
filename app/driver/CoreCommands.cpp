// Driver commands for time, the device clock, focus, quitting and the player record.
#include <cmath>

#include "app/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/AppData.h"
#include "game/core/AppDataJson.h"
#include "game/core/DynamicData.h"

namespace {

using Json = ScriptDriver::Json;
using DriverError = ScriptDriver::DriverError;

const Json kOk = {{"ok", true}};

int FramesFor(double seconds) { return int(std::lround(seconds / ScriptDriver::kFrameSeconds)); }

Json Advance(const Json& c) {
  if (!c.contains("seconds") || !c["seconds"].is_number() || c["seconds"].get<double>() < 0)
    throw DriverError("advance needs \"seconds\" >= 0");
  ScriptDriver::RunFrames(FramesFor(c["seconds"].get<double>()));
  return kOk;
}

Json Frames(const Json& c) {
  if (!c.contains("n") || !c["n"].is_number_integer() || c["n"].get<int>() < 0)
    throw DriverError("frames needs a whole \"n\" >= 0");
  ScriptDriver::RunFrames(c["n"].get<int>());
  return kOk;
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

// "appData.coinCount" sets a member of the record; "maps.CoinRatesData.3" an entry of a map.
Json Set(const Json& c) {
  if (!c.contains("path") || !c["path"].is_string() || !c.contains("value"))
    throw DriverError("set needs \"path\" and \"value\"");
  std::string path = c["path"].get<std::string>();
  AppData& data = AppData::Instance();
  const std::string recordPrefix = "appData.";
  const std::string mapPrefix = "maps.";
  if (path.starts_with(recordPrefix)) {
    std::string member = path.substr(recordPrefix.size());
    Json record = AppDataJson::Write(data);
    if (!record.contains(member)) throw DriverError("the record has no member " + member);
    Json change = {{member, c["value"]}};
    if (!AppDataJson::Read(change, data).empty()) throw DriverError("wrong kind of value for " + member);
    return kOk;
  }
  if (path.starts_with(mapPrefix)) {
    std::string rest = path.substr(mapPrefix.size());
    auto dot = rest.find('.');
    if (dot == std::string::npos) throw DriverError("a map path is maps.<key>.<entry>");
    Json change = {{rest.substr(dot + 1), c["value"]}};
    if (!AppDataJson::ReadMap(rest.substr(0, dot), change, data).empty())
      throw DriverError("cannot set " + path);
    return kOk;
  }
  throw DriverError("set takes appData.<member> or maps.<key>.<entry>");
}

Json Clock(const Json& c) {
  if (c.contains("set") && c["set"].is_string()) {
    auto t = engine::DateTime::Parse(c["set"].get<std::string>());
    if (!t) throw DriverError("clock set takes a date-time like 2026-12-24T09:00:00");
    engine::DeviceClock::Set(*t);
  } else if (c.contains("advance") && c["advance"].is_number()) {
    if (!engine::DeviceClock::IsSet()) engine::DeviceClock::Set(engine::DeviceClock::Now());
    engine::DeviceClock::Advance(c["advance"].get<double>());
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
DriverCommand state("state", [](const Json&) { return ScriptDriver::State(); });

DriverStateField appData("appData", [] { return AppDataJson::Write(AppData::Instance()); });
DriverStateField maps("maps", [] { return AppDataJson::Maps(AppData::Instance()); });
DriverStateField dynamic("dynamic", [] { return DynamicData::Instance().ToJson(); });
DriverStateField timeScale("timeScale", [] { return Json(engine::Time::timeScale); });

}  // namespace
