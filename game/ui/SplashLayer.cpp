#include "game/ui/SplashLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/assets/ResourceManager.h"
#include "game/ui/UIMgr.h"

namespace {

// Without a loader there is nothing to wait for.
float LoadProgress() {
  ResourceManager* loader = ResourceManager::Instance();
  return loader ? loader->loadPercent : 1.0f;
}

}  // namespace

void SplashLayer::OnShow(const std::any& obj) {
  BaseLayer::OnShow(obj);
  if (logo) logo->SetActive(false);
  shownFor_ = 0.0f;
  ShowProgress(0.0f);
  StartCoroutine(WaitForLoading());
}

// The first frame of the workshop would otherwise open the sound device, build the whole main screen and
// open the font at each of its text sizes: each is done here, a frame each, while the bar fills.
void SplashLayer::ReadyTheWorkshop(int step) {
  UIMgr* ui = UIMgr::Instance();
  if (step == kOpenSound)
    engine::AudioDevice::Available();
  else if (step == kBuildMainScreen && ui)
    ui->PrepareLayer(LayerMain);
  else if (step == kDrawMainScreenTexts && ui)
    ui->WarmPreparedTexts(LayerMain);
}

engine::Routine SplashLayer::WaitForLoading() {
  for (int step = 0; shownFor_ < kLogoDelay; ++step) {
    co_await engine::NextFrame{};
    ReadyTheWorkshop(step);
    Tick();
  }
  if (logo) logo->SetActive(true);
  float timer = 0.0f;
  while (LoadProgress() < 1.0f || timer < kShortestWait || ShownProgress() < 1.0f) {
    co_await engine::NextFrame{};
    timer += engine::Time::deltaTime;
    Tick();
  }
  ShowProgress(ShownProgress());  // the bar ends full even when loading ended between two frames
  engine::SceneManager::LoadScene(kGameScene);
  co_await engine::WaitUntil{[] { return engine::SceneManager::activeSceneName() == kGameScene; }};
  if (UIMgr* ui = UIMgr::Required()) ui->ShowLayer(LayerMain);
}

float SplashLayer::ShownProgress() const { return std::min(LoadProgress(), shownFor_ / kFillSeconds); }

void SplashLayer::Tick() {
  shownFor_ += engine::Time::deltaTime;
  ShowProgress(ShownProgress());
}

// "47%" for 0.4666: the progress to two decimals, as a whole percentage.
void SplashLayer::ShowProgress(float progress) {
  int percent = int(std::lround(std::round(progress * 100.0f)));
  if (loadSliderText) loadSliderText->text = std::to_string(percent) + "%";
  if (loadSlider) loadSlider->SetValue(progress);
}
