#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

// The one door between the game and the host app's native SDK: adverts, analytics events and level
// statistics go out through it (to SDK::AndroidSDKControll), and the native side's results come back as
// messages by method name to its object, on the main thread.
class SDKTool : public MonoSingleton<SDKTool> {
 public:
  using Action = std::function<void()>;
  // The host addresses its callbacks to the object of this name.
  static constexpr const char* kObjectName = "SDKTool";

  engine::Ref<engine::Text> version;
  bool isExit = false;
  bool isVideo = false;
  bool isInterstitial = false;
  bool isBanner = false;
  bool isScreenVide = false;
  bool isFPS = false;
  bool isNetwork = false;
  std::string playerData = "-1";
  std::string privacy = "-1";
  Action adCallback;
  Action shareCallback;
  Action invitationFriendCallback;
  Action tmpCallback;
  std::string mLevel;

  void Awake() override;

  // What the game calls.
  void ShowAd(const std::string& type, const std::string& adid, Action ac = nullptr);
  // The failure action of the next advert; call it before ShowAd.
  void Temp(Action ac);
  // The game's one way to ask for a rewarded video at that advert place. When the advert ends, onSuccess
  // runs if it was watched, onFailure otherwise, and both are let go: neither can run for a later advert.
  // Without the SDK object (it is always there once the game has loaded) that is logged and nothing runs.
  static void ShowVideo(const std::string& scene, Action onSuccess, Action onFailure = nullptr);
  void DoStatistics(const std::string& adEvent = "", const std::string& attribute = "", const std::string& type = "");
  void UMStartLevel(const std::string& level);
  void UMFinishLevel(const std::string& level);
  void UMFailLevel(const std::string& level);
  const std::string& Privacy() const { return privacy; }
  // The desktop does not vibrate and keeps no counters: both have no effect.
  void Vibrations(int time = 100, bool isVibrations = true);
  void UMStatistics(int id, const std::string& scene = "");

  // Offered to the host's other services, which the game does not use: each only logs.
  void Login(int type);
  void LoginOut(int type);
  void Share(int type, Action ac);
  void InvitationFriend(int type, Action ac);
  void FBStatistics(const std::string& id, int selectLevel, int fireLevel, int speedLevel, int coinNumber);
  void TrackStatistics(const std::string& str);
  void AdjustStatistics(const std::string& id);
  void JumpShop(const std::string& type);
  void JumpApk();
  void GetAppVersion();
  bool IsExit();
  bool IsVideo();
  bool IsInterstitial();
  bool IsBanner();
  bool IsScreenVide();
  bool IsFPS();
  bool IsNetwork();

  // Callbacks of the native side, by method name with one text.
  void CallbackAd(const std::string& str);
  void CallbackShare(const std::string& str);
  void CallbackInvitationFriend(const std::string& str);
  void CallbackIsLogin(const std::string& str);
  void CallbackLoginData(const std::string& data);
  // The host switches the background music on ("true") or off ("false"), as the player's setting.
  void CallbackBGM(const std::string& str);
  void IsVideo(const std::string& str);
  void IsInterstitial(const std::string& str);
  void IsBanner(const std::string& str);
  void IsScreenVide(const std::string& str);
  void IsFPS(const std::string& str);
  void IsNetwork(const std::string& str);

 private:
  void RegisterCallbacks();

  bool videoAsked_ = false;  // the stored actions are a video's, let go together when it ends
};
