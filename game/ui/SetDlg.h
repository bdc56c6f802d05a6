#pragma once
#include <any>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDlg.h"

// The settings: switches for sound effects, background music and vibration. A switch is a knob on a track;
// the knob on the right is on. A press flips the knob and sets the setting to the knob's new side. Takes no
// argument.
class SetDlg : public BaseDlg {
 public:
  static constexpr const char* kKnobOn = "UISprite/btn_kai";
  static constexpr const char* kTrackOn = "UISprite/kai";
  static constexpr const char* kKnobOff = "UISprite/btn_guan";
  static constexpr const char* kTrackOff = "UISprite/guan";

  // The knobs of the effects, music and vibration switches.
  engine::Ref<engine::GameObject> UpBtn;
  engine::Ref<engine::GameObject> MidBtn;
  engine::Ref<engine::GameObject> DownBtn;
  engine::Ref<engine::Text> text1;
  engine::Ref<engine::Text> text2;
  engine::Ref<engine::Text> text3;
  engine::Ref<engine::Text> text4;
  // The knob image and the track image changed last.
  engine::Ref<engine::Image> SpRBtn;
  engine::Ref<engine::Image> SpRBg;
  // The last moved knob's local position before the move.
  glm::vec3 FlagPos{0.0f};

  void OnShow(const DlgArg& obj = {}) override;
  void OnBtnListener(const std::string& name);
  // Puts the knob at its mirrored place at once.
  void Move(engine::GameObject* btn);
  void Open(engine::GameObject* btn);
  void Close(engine::GameObject* btn);

 private:
  void Flip(engine::GameObject* btn, void (*apply)(bool on));
  void Paint(engine::GameObject* btn, const char* knob, const char* track);
};
