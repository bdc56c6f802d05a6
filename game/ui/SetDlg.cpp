/*
 * Turns a press on one of three switches into a changed setting. OnBtnListener picks the knob and
 * its setter by button name, and Flip moves the knob, repaints it and calls the setter with the
 * new state. The knob's position, not the stored flag, decides which way a press goes.
 */
#include "game/ui/SetDlg.h"

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/assets/SoundManager.h"
#include "game/config/LocalizationManager.h"
#include "game/core/AppData.h"
#include "game/rewards/DlgActions.h"

namespace {

// Always in the run language, English.
void SetLabel(const engine::Ref<engine::Text>& label, const char* key) {
  if (label) label->text = LocalizationManager::GetRunString(key);
}

void SetEffects(bool on) { AppData::Instance().isEffectOn = on; }

// With no SoundManager, only the stored flag changes.
void SetMusic(bool on) {
  if (SoundManager* sound = SoundManager::Instance())
    sound->SetMusicOn(on);
  else
    AppData::Instance().isMusicOn = on;
}

void SetVibration(bool on) {
  engine::Log::Info(on ? "震动打开" : "震动关闭");
  AppData::Instance().isShock = on;
}

}  // namespace

void SetDlg::OnShow(const DlgArg& obj) {
  BaseDlg::OnShow(obj);
  SetLabel(text1, "Game Setting");
  SetLabel(text2, "Sound effect");
  SetLabel(text3, "Backgroud sound");
  SetLabel(text4, "Vibration");
}

void SetDlg::OnBtnListener(const std::string& name) {
  DlgActions::PlayClick();
  if (name == "HideBtn") DlgActions::Close(this);
  if (name == "UpBtn") Flip(UpBtn.get(), SetEffects);
  if (name == "MidBtn") Flip(MidBtn.get(), SetMusic);
  if (name == "DownBtn") Flip(DownBtn.get(), SetVibration);
}

void SetDlg::Flip(engine::GameObject* btn, void (*apply)(bool on)) {
  if (!btn) return;
  Move(btn);
  // Move must run first: it leaves the old position in FlagPos. A knob at x = 30 goes to -30,
  // wasOn is true, so the off sprites are set and apply gets false.
  bool wasOn = FlagPos.x >= 0.0f;
  if (wasOn)
    Close(btn);
  else
    Open(btn);
  apply(!wasOn);
}

void SetDlg::Move(engine::GameObject* btn) {
  DlgActions::PlayClick();
  engine::Transform* knob = btn->transform();
  FlagPos = knob->localPosition;
  knob->localPosition = {-FlagPos.x, FlagPos.y, FlagPos.z};
}

void SetDlg::Open(engine::GameObject* btn) { Paint(btn, kKnobOn, kTrackOn); }
void SetDlg::Close(engine::GameObject* btn) { Paint(btn, kKnobOff, kTrackOff); }

// The track is the image on the knob's parent; without a parent, SpRBg is cleared and only the
// knob is repainted.
void SetDlg::Paint(engine::GameObject* btn, const char* knob, const char* track) {
  SpRBtn = btn->GetComponent<engine::Image>();
  SpRBg = btn->parent() ? btn->parent()->GetComponent<engine::Image>() : nullptr;
  if (SpRBtn) SpRBtn->sprite = engine::SpriteLibrary::Get(knob);
  if (SpRBg) SpRBg->sprite = engine::SpriteLibrary::Get(track);
}
