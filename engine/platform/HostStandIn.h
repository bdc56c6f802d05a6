#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "engine/platform/HostStandInOverlay.h"
#include "engine/platform/NativeBridge.h"

namespace engine {

// The host app's SDK class on desktop, offering the static calls the Android class offers. It answers
// adverts by sending "CallbackAd" to the game's object kCallbackObject on the main thread, a frame later
// at the earliest: headless with the set result (the launch option "ads": "success" or "fail"; success when
// unset), in a window after the overlay's advert. Analytics and level statistics are appended as JSON lines
// {"time","event","attribute","type"} to analytics.jsonl in the data folder, which rotates as the log does
// (analytics.jsonl.1, .2). Video and network are there;
// the app version is the build's.
class HostStandIn : public NativeBridge::Class {
 public:
  static constexpr const char* kClassName = "org.lumen.sdk.SDKControl";
  // The game's object that the host addresses its callbacks to (both sides agree on this name).
  static constexpr const char* kCallbackObject = "SDKTool";
  static constexpr const char* kAnalyticsFile = "analytics.jsonl";
  static constexpr const char* kLevelType = "level";  // the "type" of a level statistic's line
  // The advert's name among those asking for the time scale: the game's time stops while one plays.
  static constexpr const char* kTimeScaleHolder = "HostAdvert";

  // One analytics call with its three texts as the game passed them.
  struct Event {
    std::string event;
    std::string attribute;
    std::string type;
  };

  HostStandIn();
  ~HostStandIn() override;
  HostStandIn(const HostStandIn&) = delete;
  HostStandIn& operator=(const HostStandIn&) = delete;

  std::string name() const override { return kClassName; }
  NativeBridge::Value Invoke(const std::string& method, const std::vector<NativeBridge::Arg>& args) override;
  void Shutdown() override;

  // How a headless run answers the next adverts.
  void SetAdResult(bool success) { adResult_ = success; }
  // Whether the host reports a network connection (it does unless told otherwise).
  void SetNetwork(bool connected) { network_ = connected; }
  // Whether the game should ask before it is left (the desktop's answer is yes).
  void SetAsksBeforeExit(bool asks) { asksBeforeExit_ = asks; }
  // Every analytics call and level statistic so far, in order.
  const std::vector<Event>& events() const { return events_; }
  const HostStandInOverlay& overlay() const { return overlay_; }

  // A replay's advert answers: each is given at its frame, whatever the mode. Modal: the adverts held the game
  // and its input while they played, as the window's do.
  struct ReplayedAnswer {
    int64_t frame = 0;
    bool success = false;
  };
  void ReplayAnswers(std::deque<ReplayedAnswer> answers, bool modal);

 private:
  void ShowAd(const std::string& type, const std::string& adid);
  void Record(const Event& event);
  void AppendLine(const Event& event);
  void Frame();
  void FrameOverlay();
  void Answer(bool success);
  void HoldGame(Input::Capture capture);
  void ReleaseGame();
  void AnswerReplayed();
  bool HeadlessAdResult() const;

  std::optional<bool> adResult_;
  bool network_ = true;
  bool asksBeforeExit_ = true;
  std::optional<bool> pendingAnswer_;  // headless: the answer of the last request
  long long requestFrame_ = 0;
  HostStandInOverlay overlay_;
  std::vector<Event> events_;
  RotatingFile analytics_{Log::kMaxFileBytes, Log::kKeptFiles};
  bool fileErrorLogged_ = false;
  int systemId_ = 0;
  std::optional<std::deque<ReplayedAnswer>> replayed_;
  bool replayModal_ = false;
};

}  // namespace engine
