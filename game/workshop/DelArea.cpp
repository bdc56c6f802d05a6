/*
 * Brightens and enlarges the recycle area on EventShowDel and returns it to its resting look on
 * EventHideDel. It listens only while enabled. The price does not come with the event: the dragged
 * knife calls ShowPrice itself, right after triggering EventShowDel.
 */
#include "game/workshop/DelArea.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/EventManager.h"
#include "game/core/Utils.h"

namespace {

using CallBack = EventManager::CallBack;

}  // namespace

void DelArea::OnEnable() {
  if (EventManager* bus = EventManager::Instance()) {
    bus->AddEvent(EventKey::EventShowDel, CallBack::Of(this, &DelArea::ShowDel));
    bus->AddEvent(EventKey::EventHideDel, CallBack::Of(this, &DelArea::HideDel));
  }
}

void DelArea::OnDisable() {
  if (EventManager* bus = EventManager::Instance()) {
    // Each removal names the same object and method as its AddEvent; a handler added in OnEnable
    // needs its counterpart here.
    bus->DelEvent(EventKey::EventShowDel, CallBack::Of(this, &DelArea::ShowDel));
    bus->DelEvent(EventKey::EventHideDel, CallBack::Of(this, &DelArea::HideDel));
  }
}

void DelArea::ShowDel() {
  if (auto* picture = GetComponent<engine::Image>()) engine::Tween::Color(picture, glm::vec4(1.0f), kFadeSeconds);
  engine::Tween::Scale(transform(), 1.0f, kFadeSeconds);
}

void DelArea::ShowPrice(double coins) {
  if (!price) return;
  std::string label = "+";
  label += Utils::SetNumGUI(coins);  // (not "+" + text: GCC 12 warns wrongly of overlapping copies there)
  price->text = label;
  price->gameObject()->SetActive(true);
}

void DelArea::HideDel() {
  // The price disappears at once, while the picture takes 0.3 s to fade and shrink.
  if (price) price->gameObject()->SetActive(false);
  if (auto* picture = GetComponent<engine::Image>())
    engine::Tween::Color(picture, glm::vec4(1.0f, 1.0f, 1.0f, kRestingAlpha), kFadeSeconds);
  engine::Tween::Scale(transform(), kRestingScale, kFadeSeconds);
}
