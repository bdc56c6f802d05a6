#pragma once
#include <vector>

#include "content/builders/art/SpriteEntry.h"

namespace art {

// The on and off states of the settings dialog's switches: tracks "UISprite/kai" (on) and "UISprite/guan"
// (off), knobs "UISprite/btn_kai" and "UISprite/btn_guan". The knob rests on the right when on.
class SwitchArt {
 public:
  static void AddTo(std::vector<SpriteEntry>& sprites);
};

}  // namespace art
