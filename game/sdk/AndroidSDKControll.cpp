/*
 * Forwards the game's SDK requests to static methods of a native class, whose handle Init stores
 * in jc_. Simple operations go through Call, which logs and then checks the handle; ShowAd,
 * DoStatisticsEvent and the queries do their own checks because they store state, log differently
 * or return a value. Advert actions, the version label and the status flags live in SDKTool, so
 * this class reads and writes them through its instance and copes with there being none. Init has
 * to run before any operation can reach the native side.
 */
#include "game/sdk/AndroidSDKControll.h"

#include "engine/core/Log.h"
#include "game/sdk/SDKTool.h"

using engine::Log;

namespace SDK {
namespace {

constexpr const char* kNoHandle = "控制器为空....";

}  // namespace

void AndroidSDKControll::Init() {
  Log::Info("初始化安卓sdk....1");
  jc_ = engine::NativeBridge::Find(kClassName);
}

// The check itself logs the missing handle, so callers need no message of their own.
bool AndroidSDKControll::HasHandle() const {
  if (!jc_) Log::Info(kNoHandle);
  return jc_ != nullptr;
}

void AndroidSDKControll::Call(const std::string& logLine, const std::string& method,
                              const std::vector<engine::NativeBridge::Arg>& args) {
  // Logging before the handle check leaves a trace of the request even when nothing can be called.
  Log::Info(logLine);
  if (HasHandle()) jc_->CallStatic(method, args);
}

void AndroidSDKControll::ShowAd(const std::string& type, const std::string& adid, std::function<void()> ac) {
  Log::Info("ShowAd----> type :" + type + "  adid :" + adid);
  // Leaving here drops ac without running it, and an action stored earlier stays in SDKTool.
  if (!HasHandle()) return;
  if (ac) {
    Log::Info("添加回调....");
    // The action is stored before the native call, so a result that comes back at once already
    // finds it. An empty ac leaves the previously stored action in place.
    if (SDKTool* tool = SDKTool::Instance()) tool->adCallback = std::move(ac);
  }
  jc_->CallStatic("showAd", {type, adid});
}

void AndroidSDKControll::DoStatisticsEvent(const std::string& id, const std::string& name, const std::string& value) {
  // This operation logs the class name, empty without a handle, and tests jc_ directly, so the
  // usual missing-handle line is not written.
  Log::Info("jc   " + (jc_ ? jc_->name() : std::string()));
  if (!jc_) return;
  Log::Info("发送自定义事件");
  jc_->CallStatic("doStatisticsEvent", {id, name, value});
}

// One native method serves all three level reports, told apart by the phase: UMStartLevel with
// level-3 logs that level and sends level-3 and Start.
void AndroidSDKControll::SendLevel(const std::string& logLine, const std::string& level, const std::string& phase) {
  Call(logLine + level, "doStatisticsLevel", {level, phase});
}

void AndroidSDKControll::UMStartLevel(const std::string& level) {
  SendLevel("uMStartLevel----> level :", level, "Start");
}
void AndroidSDKControll::UMFinishLevel(const std::string& level) {
  SendLevel("UMFinishLevel----> level :", level, "Finish");
}
void AndroidSDKControll::UMFailLevel(const std::string& level) { SendLevel("UMFailLevel----> level :", level, "Fail"); }

void AndroidSDKControll::HideAd(const std::string& type, const std::string& sceneType) {
  Call("HideAd----> type :" + type + "  sceneType" + sceneType, "hideAd", {type, sceneType});
}

void AndroidSDKControll::UMStatistics(int id, const std::string& scene) {
  Call("UMStatistics----> id :" + std::to_string(id) + "  scene :" + scene, "uMStatistics", {id, scene});
}

void AndroidSDKControll::FirebaseStatistics(const std::string& id, int selectLevel, int fireLevel, int speedLevel,
                                            int coinNumber) {
  Call("FirebaseStatistics----> id :" + id, "firebaseStatistics", {id, selectLevel, fireLevel, speedLevel, coinNumber});
}

void AndroidSDKControll::FBStatistics(const std::string& id, int selectLevel, int fireLevel, int speedLevel,
                                      int coinNumber) {
  Call("fBStatistics----> id :" + id, "fBStatistics", {id, selectLevel, fireLevel, speedLevel, coinNumber});
}

void AndroidSDKControll::TrackStatistics(const std::string& str) {
  Call("TrackStatistics----> str :" + str, "trackStatistics", {str});
}

void AndroidSDKControll::AdjustStatistics(const std::string& id) {
  Call("AdjustStatistics----> id :" + id, "adjustStatistics", {id});
}

void AndroidSDKControll::Exit() { Call("Exit---->", "doExit", {}); }
void AndroidSDKControll::JumpApk(const std::string& url) { Call("JumpApk---->", "jumpApk", {url}); }
void AndroidSDKControll::JumpWebView(const std::string& url) { Call("JumpWebView---->", "jumpWebView", {url}); }
void AndroidSDKControll::JumpShop(const std::string& type) { Call("JumpShop----> type:" + type, "jumpShop", {type}); }

void AndroidSDKControll::Vibrations(int time, bool isVibrations) {
  Call("Vibrations---->", "getVibrations", {time, isVibrations});
}

std::string AndroidSDKControll::GetAppVersion() {
  // Without a handle the label keeps its present text and the caller gets an empty one.
  if (!HasHandle()) return "";
  std::string version = jc_->CallStaticString("getAppVersion");
  Log::Info("GetAppVersion---->" + version);
  SDKTool* tool = SDKTool::Instance();
  if (tool && tool->version) tool->version->text = version;
  return version;
}

// The member pointer picks which SDKTool flag to use, so one body serves all the queries. Without
// a handle it returns the answer kept there last, or false if there is no SDKTool. With one, the
// fresh answer is returned even when there is nowhere to keep it.
bool AndroidSDKControll::Flag(const std::string& logName, const std::string& method, bool SDKTool::*flag) {
  SDKTool* tool = SDKTool::Instance();
  if (!HasHandle()) return tool && tool->*flag;
  bool value = jc_->CallStaticBool(method);
  Log::Info(logName + "---->" + (value ? "true" : "false"));
  if (tool) tool->*flag = value;
  return value;
}

bool AndroidSDKControll::IsExit() { return Flag("IsExit", "isExit", &SDKTool::isExit); }
bool AndroidSDKControll::IsBanner() { return Flag("IsBanner", "isBanner", &SDKTool::isBanner); }
bool AndroidSDKControll::IsInterstitial() { return Flag("IsInterstitial", "isInterstitial", &SDKTool::isInterstitial); }
bool AndroidSDKControll::IsVideo() { return Flag("IsVideo", "isVideo", &SDKTool::isVideo); }
// The native name is isScreenVideo, unlike the method and flag here; the bridge looks methods up
// by text, so a rename here must leave that string alone.
bool AndroidSDKControll::IsScreenVide() { return Flag("IsScreenVide", "isScreenVideo", &SDKTool::isScreenVide); }
bool AndroidSDKControll::IsFPS() { return Flag("IsFPS", "isFPS", &SDKTool::isFPS); }
// The native name again differs from the method: getIsNetwork.
bool AndroidSDKControll::IsNetwork() { return Flag("IsNetwork", "getIsNetwork", &SDKTool::isNetwork); }

}  // namespace SDK
