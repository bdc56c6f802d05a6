#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/NativeBridge.h"
#include "game/core/Singleton.h"

class SDKTool;

namespace SDK {

// The host app's native SDK class, reached through the engine's bridge. Each operation logs itself, then
// makes one static call on the class; without a handle on the class it logs "控制器为空...." and calls
// nothing. Only SDKTool calls it.
class AndroidSDKControll : public Singleton<AndroidSDKControll> {
 public:
  static constexpr const char* kClassName = "org.lumen.sdk.SDKControl";

  static AndroidSDKControll& Ins() { return Instance(); }

  // Opens (again) the handle on the native class; without one every call below does nothing.
  void Init();

  void ShowAd(const std::string& type, const std::string& adid, std::function<void()> ac);
  void DoStatisticsEvent(const std::string& id, const std::string& name, const std::string& value);
  void UMStartLevel(const std::string& level);
  void UMFinishLevel(const std::string& level);
  void UMFailLevel(const std::string& level);
  void HideAd(const std::string& type, const std::string& sceneType);
  void UMStatistics(int id, const std::string& scene);
  void FirebaseStatistics(const std::string& id, int selectLevel, int fireLevel, int speedLevel, int coinNumber);
  void FBStatistics(const std::string& id, int selectLevel, int fireLevel, int speedLevel, int coinNumber);
  void TrackStatistics(const std::string& str);
  void AdjustStatistics(const std::string& id);
  void Exit();
  void JumpApk(const std::string& url);
  void JumpWebView(const std::string& url);
  void JumpShop(const std::string& type);
  void Vibrations(int time, bool isVibrations);
  std::string GetAppVersion();

  // Each asks the native side and keeps the answer in SDKTool's flag of the same name.
  bool IsExit();
  bool IsBanner();
  bool IsInterstitial();
  bool IsVideo();
  bool IsScreenVide();
  bool IsFPS();
  bool IsNetwork();

 private:
  bool HasHandle() const;
  void Call(const std::string& logLine, const std::string& method, const std::vector<engine::NativeBridge::Arg>& args);
  void SendLevel(const std::string& logLine, const std::string& level, const std::string& phase);
  bool Flag(const std::string& logName, const std::string& method, bool SDKTool::*flag);

  std::shared_ptr<engine::NativeBridge::Class> jc_;
};

}  // namespace SDK
