/*
 * Carries the game's requests to the host SDK and turns the host's text messages back into stored
 * actions, flags and settings. Awake registers a handler for each message name and then opens the
 * bridge. An advert goes out through ShowVideo or ShowAd, and its result comes back later in
 * CallbackAd, which runs the success or the failure action. The stored actions and videoAsked_
 * link the two halves, so they must be in place before the request leaves. Other services here
 * just write a log line.
 */
#include "game/sdk/SDKTool.h"

#include "engine/core/Log.h"
#include "game/assets/SoundManager.h"
#include "game/sdk/AdType.h"
#include "game/sdk/AndroidSDKControll.h"

using engine::Log;

namespace {

// Results are compared with these exact texts; the callbacks that test for them ignore any other
// text, which leaves stored actions waiting.
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

SDK::AndroidSDKControll& Bridge() { return SDK::AndroidSDKControll::Ins(); }

// Drops the stored action before running it, so the action may store a new one.
void RunOnce(SDKTool::Action& stored) {
  SDKTool::Action action = std::move(stored);
  // A moved-from std::function may still hold something, so it is emptied explicitly; otherwise a
  // second result could run the same action again.
  stored = nullptr;
  if (action) action();
}

// Level "12" is reported as "level-12".
std::string LevelText(const std::string& level) { return "level-" + level; }

}  // namespace

void SDKTool::Awake() {
  MonoSingleton::Awake();
  // Handlers are registered before the bridge opens, so a message that arrives as soon as the host
  // is reachable finds its handler.
  RegisterCallbacks();
  Bridge().Init();
}

void SDKTool::RegisterCallbacks() {
  using Handler = void (SDKTool::*)(const std::string&);
  // The element type matters: names such as IsVideo have two overloads, and Handler picks the one
  // that takes a text.
  const std::pair<const char*, Handler> callbacks[] = {
      {"CallbackAd", &SDKTool::CallbackAd},
      {"CallbackShare", &SDKTool::CallbackShare},
      {"CallbackInvitationFriend", &SDKTool::CallbackInvitationFriend},
      {"CallbackIsLogin", &SDKTool::CallbackIsLogin},
      {"CallbackLoginData", &SDKTool::CallbackLoginData},
      {"CallbackBGM", &SDKTool::CallbackBGM},
      {"IsVideo", &SDKTool::IsVideo},
      {"IsInterstitial", &SDKTool::IsInterstitial},
      {"IsBanner", &SDKTool::IsBanner},
      {"IsScreenVide", &SDKTool::IsScreenVide},
      {"IsFPS", &SDKTool::IsFPS},
      {"IsNetwork", &SDKTool::IsNetwork},
  };
  // The member pointer is copied into the lambda because the table is local and gone by the time a
  // message arrives.
  for (const auto& [method, handler] : callbacks)
    RegisterMessage(method, [this, h = handler](const std::string& str) { (this->*h)(str); });
}

// ---- what the game calls ----

void SDKTool::ShowAd(const std::string& type, const std::string& adid, Action ac) {
  // Leaves tmpCallback and videoAsked_ alone; a caller that wants a failure action sets it with
  // Temp beforehand.
  Bridge().ShowAd(type, adid, std::move(ac));
}

// Replaces a failure action that has not run yet; an empty one clears it.
void SDKTool::Temp(Action ac) { tmpCallback = std::move(ac); }

void SDKTool::ShowVideo(const std::string& scene, Action onSuccess, Action onFailure) {
  SDKTool* sdk = Required();
  if (!sdk) return;
  // Old actions are cleared or replaced and the flag is set before the request goes out, so even a
  // result that came during ShowAd would meet this video's state. An omitted onFailure also
  // overwrites the earlier failure action.
  sdk->adCallback = nullptr;
  sdk->tmpCallback = std::move(onFailure);
  sdk->videoAsked_ = true;
  sdk->ShowAd(AdTypeName(AdType::Video), scene, std::move(onSuccess));
}

// The three texts are handed on in this order, though the bridge calls them id, name and value.
void SDKTool::DoStatistics(const std::string& adEvent, const std::string& attribute, const std::string& type) {
  Bridge().DoStatisticsEvent(adEvent, attribute, type);
}

void SDKTool::UMStartLevel(const std::string& level) {
  // mLevel keeps the text of the last level event, whichever of start, finish or fail it was.
  mLevel = LevelText(level);
  Bridge().UMStartLevel(mLevel);
}

void SDKTool::UMFinishLevel(const std::string& level) {
  mLevel = LevelText(level);
  Bridge().UMFinishLevel(mLevel);
}

void SDKTool::UMFailLevel(const std::string& level) {
  mLevel = LevelText(level);
  Bridge().UMFailLevel(mLevel);
}

void SDKTool::Vibrations(int /*time*/, bool /*isVibrations*/) {}
void SDKTool::UMStatistics(int /*id*/, const std::string& /*scene*/) {}

// ---- the host's other services ----

void SDKTool::Login(int type) { Log::Info("Login----> type :" + std::to_string(type)); }
void SDKTool::LoginOut(int type) { Log::Info("LoginOut----> type :" + std::to_string(type)); }
// Share and invitation keep no action, so their callbacks find none.
void SDKTool::Share(int type, Action /*ac*/) { Log::Info("Share----> type :" + std::to_string(type)); }
void SDKTool::InvitationFriend(int type, Action /*ac*/) {
  Log::Info("InvitationFriend----> type :" + std::to_string(type));
}
void SDKTool::FBStatistics(const std::string& id, int, int, int, int) { Log::Info("FBStatistics----> id :" + id); }
void SDKTool::TrackStatistics(const std::string& str) { Log::Info("TrackStatistics----> str :" + str); }
void SDKTool::AdjustStatistics(const std::string& id) { Log::Info("AdjustStatistics----> id :" + id); }
void SDKTool::JumpShop(const std::string& type) { Log::Info("JumpShop----> type：" + type); }
void SDKTool::JumpApk() { Log::Info("JumpApk---->"); }
void SDKTool::GetAppVersion() { Log::Info("GetAppVersion---->"); }

// This query and the five after it return the stored flag without asking the host, so the answer
// is as old as the last write to it, and false before the first.
bool SDKTool::IsExit() {
  Log::Info("Exit---->");
  return isExit;
}
bool SDKTool::IsVideo() {
  Log::Info("IsVideo---->");
  return isVideo;
}
bool SDKTool::IsInterstitial() {
  Log::Info("IsInterstitial---->");
  return isInterstitial;
}
bool SDKTool::IsBanner() {
  Log::Info("IsBanner---->");
  return isBanner;
}
bool SDKTool::IsScreenVide() {
  Log::Info("IsScreenVide---->");
  return isScreenVide;
}
bool SDKTool::IsFPS() {
  Log::Info("IsFPS---->");
  return isFPS;
}
// The sign-in needs the host's answer of now, so this one asks the host (which also keeps the flag).
bool SDKTool::IsNetwork() {
  Log::Info("IsNetwork---->");
  return Bridge().IsNetwork();
}

// ---- callbacks ----

// A success keeps the failure action and a failure keeps the success action, each for a later result
// of its own kind; a video's two actions go together.
void SDKTool::CallbackAd(const std::string& str) {
  if ((str == kTrue || str == kFalse) && videoAsked_) {
    // The flag and the unused action are cleared before the other action runs, because that action
    // may call ShowVideo again; clearing afterwards would wipe the new request. For "true" after a
    // video, tmpCallback is dropped here and adCallback runs below; for "false" it is the other
    // way round.
    videoAsked_ = false;
    (str == kTrue ? tmpCallback : adCallback) = nullptr;
  }
  if (str == kTrue) {
    RunOnce(adCallback);
    Log::Info("广告播放成功---->");
  } else if (str == kFalse) {
    RunOnce(tmpCallback);
    Log::Info("广告播放失败---->");
  }
}

void SDKTool::CallbackShare(const std::string& str) {
  if (str == kTrue) {
    RunOnce(shareCallback);
    Log::Info("玩家分享成功---->");
  } else if (str == kFalse) {
    // A failed share drops its action without running it, so a later success cannot set it off.
    shareCallback = nullptr;
    Log::Info("玩家分享失败---->");
  }
}

// Follows the same rule as a share: success runs the action once, failure discards it.
void SDKTool::CallbackInvitationFriend(const std::string& str) {
  if (str == kTrue) {
    RunOnce(invitationFriendCallback);
    Log::Info("玩家邀请成功---->");
  } else if (str == kFalse) {
    invitationFriendCallback = nullptr;
    Log::Info("玩家邀请失败---->");
  }
}

// Changes no state; the player's data arrives separately through CallbackLoginData.
void SDKTool::CallbackIsLogin(const std::string& str) {
  if (str == kTrue)
    Log::Info("玩家登陆成功---->");
  else if (str == kFalse)
    Log::Info("玩家登陆失败---->");
}

// The text is stored whole and unparsed, replacing the previous one; it is "-1" until the first
// message.
void SDKTool::CallbackLoginData(const std::string& data) { playerData = data; }

void SDKTool::CallbackBGM(const std::string& str) {
  // Anything but the two known texts leaves the music as it is; without this test an unknown text
  // would count as "false" below and switch it off.
  if (str != kTrue && str != kFalse) return;
  SoundManager* sound = SoundManager::Instance();
  if (!sound) {
    Log::Error("no SoundManager in the scene: the host's music switch is lost");
    return;
  }
  sound->SetMusicOn(str == kTrue);
}

// The six text overloads from here on log the host's message and leave the flags as they are, so
// they do not affect what the queries without an argument return.
void SDKTool::IsVideo(const std::string& str) { Log::Info("IsVideo----> str:" + str); }
void SDKTool::IsInterstitial(const std::string& str) { Log::Info("IsInterstitial----> str :" + str); }
void SDKTool::IsBanner(const std::string& str) { Log::Info("IsBanner---->" + str); }
void SDKTool::IsScreenVide(const std::string& str) { Log::Info("IsScreenVide----> str:" + str); }
void SDKTool::IsFPS(const std::string& str) { Log::Info("IsFPS----> str:" + str); }
void SDKTool::IsNetwork(const std::string& str) { Log::Info("IsNetwork----> str：" + str); }
