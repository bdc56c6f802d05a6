/*
 * Answers the game's host calls by name from a table of handlers and turns each accepted advert
 * request into a later CallbackAd message. ShowAd only notes the request; Frame, run by the engine
 * in the Host phase, delivers the outcome through Answer. The outcome comes from a replay's queue,
 * a headless result or the overlay's countdown, in that order of precedence. While an advert
 * covers the game, HoldGame stops the time scale and captures the pointer, and ReleaseGame must
 * undo both before the answer goes out.
 */
#include "engine/platform/HostStandIn.h"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputLog.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Args = std::vector<NativeBridge::Arg>;
using Method = std::function<NativeBridge::Value(HostStandIn&, const Args&)>;

// A missing argument reads as empty text, so handlers may ask for more arguments than the game
// passed. Numbers become decimal text: 3 gives "3".
std::string ArgText(const Args& args, size_t index) {
  if (index >= args.size()) return "";
  const NativeBridge::Arg& arg = args[index];
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  if (const auto* number = std::get_if<int>(&arg)) return std::to_string(*number);
  return std::get<bool>(arg) ? "true" : "false";
}

// A method with no effect that always gives the same answer.
Method Returns(NativeBridge::Value answer) {
  return [answer](HostStandIn&, const Args&) { return answer; };
}

// Looked up anew for each answer, so no pointer is held across a scene change. An object in the
// persistent scene wins over one of the same name in the active scene.
GameObject* CallbackReceiver() {
  World& world = World::Get();
  if (GameObject* o = world.persistentScene().Find(HostStandIn::kCallbackObject)) return o;
  return world.activeScene().Find(HostStandIn::kCallbackObject);
}

}  // namespace

HostStandIn::HostStandIn() {
  // The system holds this object's address, so Shutdown must remove it before the object goes.
  systemId_ = Engine::AddSystem(EnginePhase::Host, [this] { Frame(); });
}

HostStandIn::~HostStandIn() { Shutdown(); }

// An advert still showing ends with no answer: the app is ending.
void HostStandIn::Shutdown() {
  // Zero marks the system as removed, so the destructor's call after an explicit Shutdown does not
  // remove it twice.
  if (systemId_) Engine::RemoveSystem(systemId_);
  systemId_ = 0;
  if (!overlay_.isShowing()) return;
  overlay_.Close();
  Input::SetCapture(nullptr);
  TimeScale::Release(kTimeScaleHolder);
}

NativeBridge::Value HostStandIn::Invoke(const std::string& method, const Args& args) {
  // Built once, at the first call, and shared by all instances. Handlers therefore take the
  // instance as a parameter, and answers that setters can change, such as network_, are read
  // inside a lambda rather than fixed with Returns.
  static const std::map<std::string, Method> methods = {
      {"showAd",
       [](HostStandIn& h, const Args& a) {
         h.ShowAd(ArgText(a, 0), ArgText(a, 1));
         return NativeBridge::Value();
       }},
      {"doStatisticsEvent",
       [](HostStandIn& h, const Args& a) {
         h.Record({ArgText(a, 0), ArgText(a, 1), ArgText(a, 2)});
         return NativeBridge::Value();
       }},
      {"doStatisticsLevel",
       [](HostStandIn& h, const Args& a) {
         h.Record({ArgText(a, 0), ArgText(a, 1), kLevelType});
         return NativeBridge::Value();
       }},
      {"doExit",
       [](HostStandIn&, const Args&) {
         Application::Quit();
         return NativeBridge::Value();
       }},
      {"isVideo", Returns(true)},
      {"getIsNetwork", [](HostStandIn& h, const Args&) { return NativeBridge::Value(h.network_); }},
      {"isExit", [](HostStandIn& h, const Args&) { return NativeBridge::Value(h.asksBeforeExit_); }},
      {"isBanner", Returns(false)},
      {"isInterstitial", Returns(false)},
      {"isScreenVideo", Returns(false)},
      {"isFPS", Returns(false)},
      {"getAppVersion", Returns(Application::version())},
      // The desktop has no banners, store, web view or vibration, and no other analytics services.
      {"hideAd", Returns({})},
      {"jumpApk", Returns({})},
      {"jumpWebView", Returns({})},
      {"jumpShop", Returns({})},
      {"getVibrations", Returns({})},
      {"uMStatistics", Returns({})},
      {"firebaseStatistics", Returns({})},
      {"fBStatistics", Returns({})},
      {"trackStatistics", Returns({})},
      {"adjustStatistics", Returns({})},
  };
  auto it = methods.find(method);
  if (it == methods.end()) {
    Log::Error(std::string(kClassName) + " has no static method " + method);
    return {};
  }
  return it->second(*this, args);
}

void HostStandIn::ShowAd(const std::string& type, const std::string& adid) {
  if (pendingAnswer_ || overlay_.isShowing()) {
    Log::Warning("host: an advert is already playing; " + type + " " + adid + " is not shown");
    return;
  }
  // Frame compares against this: a request in frame 100 is answered in frame 101 at the earliest.
  requestFrame_ = Time::frameCount;
  // Tested before the headless case, so a replay uses its recorded answers in either mode. The
  // empty capture swallows pointer events, as there is no overlay to press.
  if (replayed_) {
    if (replayModal_) HoldGame([](const std::vector<PointerEvent>&) {});
    return;
  }
  if (Application::isHeadless()) {
    pendingAnswer_ = HeadlessAdResult();
    return;
  }
  overlay_.Show();
  // The capture refers to this object, so it has to be cleared before the object goes; ReleaseGame
  // and Shutdown do that.
  HoldGame([this](const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events)
      if (e.type == PointerEvent::Type::Down) overlay_.Press(e.position);
  });
  Log::Info("host: advert " + adid + " plays for " + std::to_string(int(HostStandInOverlay::kSeconds)) +
            " s; skipping it fails");
}

// The game stands still behind the advert, as a phone app does while a video covers it, and gets no input.
void HostStandIn::HoldGame(Input::Capture capture) {
  TimeScale::Request(kTimeScaleHolder, 0.0f);
  Input::SetCapture(std::move(capture));
}

void HostStandIn::ReleaseGame() {
  Input::SetCapture(nullptr);
  TimeScale::Release(kTimeScaleHolder);
}

// Even an empty queue switches to replay, and nothing switches back. Frames must rise from entry
// to entry, because AnswerReplayed looks only at the front, takes one per frame and needs an exact
// match.
void HostStandIn::ReplayAnswers(std::deque<ReplayedAnswer> answers, bool modal) {
  replayed_ = std::move(answers);
  replayModal_ = modal;
}

void HostStandIn::AnswerReplayed() {
  if (replayed_->empty() || replayed_->front().frame != Time::frameCount) return;
  const bool success = replayed_->front().success;
  replayed_->pop_front();
  if (replayModal_) ReleaseGame();
  Answer(success);
}

// SetAdResult outranks the launch option, and any option value other than "fail" counts as
// success.
bool HostStandIn::HeadlessAdResult() const {
  if (adResult_) return *adResult_;
  return LaunchOptions::Get("ads").value_or("success") != "fail";
}

void HostStandIn::Record(const Event& event) {
  events_.push_back(event);
  AppendLine(event);
}

void HostStandIn::AppendLine(const Event& event) {
  nlohmann::ordered_json line = {{"time", DeviceClock::Now().ToString()},
                                 {"event", event.event},
                                 {"attribute", event.attribute},
                                 {"type", event.type}};
  const std::string path = Application::dataPath() + "/" + kAnalyticsFile;
  if (analytics_.path() != path || !analytics_.isOpen()) analytics_.Open(path);
  // An indent of -1 keeps the object on one line, as the JSON lines format needs. The replace
  // handler substitutes invalid UTF-8 from the game, where the default would throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  // Only the first failure is logged; later events are still tried.
  if (analytics_.Append(text) || fileErrorLogged_) return;
  Log::Error("host: cannot append analytics to " + path);
  fileErrorLogged_ = true;
}

// The input step of each frame: answers are due from the frame after the request on.
void HostStandIn::Frame() {
  if (Time::frameCount <= requestFrame_) return;
  if (replayed_) {
    AnswerReplayed();
    return;
  }
  if (pendingAnswer_) {
    bool success = *pendingAnswer_;
    // Cleared before Answer, since the game may ask for its next advert from within CallbackAd and
    // ShowAd refuses while an answer is pending.
    pendingAnswer_.reset();
    Answer(success);
  }
  FrameOverlay();
}

void HostStandIn::FrameOverlay() {
  if (!overlay_.isShowing()) return;
  // Unscaled time keeps the countdown running while HoldGame has the time scale at zero. Once a
  // result comes back, the overlay has already closed itself.
  std::optional<bool> result = overlay_.Tick(Time::unscaledDeltaTime);
  if (!result) return;
  ReleaseGame();
  Answer(*result);
}

void HostStandIn::Answer(bool success) {
  // Noted even when no object takes the message, so the log holds each answer given.
  InputLog::NoteAdvert(success);
  GameObject* receiver = CallbackReceiver();
  if (!receiver || !receiver->SendMessage("CallbackAd", success ? "true" : "false"))
    Log::Error(std::string("host: no object ") + kCallbackObject + " takes CallbackAd; the advert's result is lost");
}

}  // namespace engine
