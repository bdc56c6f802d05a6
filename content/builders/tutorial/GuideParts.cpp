/*
 * Builds the tutorial's overlay inside an existing layer: a full-screen root with one object per
 * step, each holding a darkening with a pointing finger under it. A step explains itself either by
 * a hint that goes with the finger or by a separate tip bubble. The controls to point at are
 * looked up in the layer by name, so they must be built before Steps runs. Darkenings, tips, touch
 * areas and the skill button all start hidden, and the step components get pointers to them to
 * work with. Presses on the areas and the skill button reach the game through the event bus.
 */
#include "content/builders/tutorial/GuideParts.h"

#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiBurst.h"
#include "engine/ui/UiStyle.h"
#include "game/core/DynamicData.h"
#include "game/core/EventManager.h"
#include "game/tutorial/GuideFinger.h"
#include "game/tutorial/GuidePlayGame.h"
#include "game/tutorial/GuidePointOne.h"
#include "game/tutorial/GuidePointRwo.h"
#include "game/tutorial/GuideSkill.h"
#include "game/tutorial/GuideStartBtn.h"
#include "game/tutorial/GuideSynthesisBtn.h"
#include "game/tutorial/GuideSynthesisPlane.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

constexpr glm::vec2 kHandSize{150.0f, 150.0f};
constexpr glm::vec2 kHintSize{520.0f, 96.0f};
// With the 520 by 96 bubble centred here, its left edge is at x 80 and its top at y -162, just
// under the 150 high hand.
constexpr glm::vec2 kHintAt{340.0f, -210.0f};  // below and right of the hand
constexpr glm::vec2 kTipSize{600.0f, 110.0f};
constexpr glm::vec2 kSkillButtonSize{220.0f, 220.0f};
constexpr glm::vec2 kSkillButtonAt{0.0f, -407.0f};

// A dark speech bubble with one line in the player's language.
GameObject* Bubble(const std::string& name, GameObject* parent, const std::string& key, glm::vec2 size, glm::vec2 at) {
  // The radius is half the height, so the ends are fully round whatever size is asked for.
  auto sprite = engine::SpriteFactory::RoundedRect(int(size.x), int(size.y), size.y * 0.5f, HexColor(0x3a2410, 0.94f),
                                                   HexColor(0x22140a, 0.94f), HexColor(0xffd24a), 5.0f);
  engine::Image* bubble = DialogKit::Picture(name, parent, sprite, size, at);
  bubble->raycastTarget = false;
  LocalizationText* text =
      DialogKit::Number("Text", bubble->gameObject(), key, size - glm::vec2(40.0f, 16.0f), {}, UiStyle::kBodySize);
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = UiStyle::kBodySize;
  text->resizeTextMinSize = UiStyle::kSmallSize - 6;
  return bubble->gameObject();
}

// The pointing hand with its sparkle; hintKey, when given, rides along with the hand.
GameObject* Finger(GameObject* parent, const std::string& hintKey) {
  // The marker and the hand have no size of their own: their origin is the exact point being
  // marked, and the picture and hint are placed relative to it.
  GameObject* marker = DialogKit::Node("GuideFinger", parent, {0.0f, 0.0f})->gameObject();
  auto* finger = marker->AddComponent<GuideFinger>();
  GameObject* hand = DialogKit::Node("Hand", marker, {0.0f, 0.0f})->gameObject();
  // The picture's finger tip is its upper left corner: that corner sits on the point marked.
  LayerKit::Painted("Glove", "UI/GuideFinger", hand, kHandSize, {kHandSize.x * 0.5f, -kHandSize.y * 0.5f});
  finger->hand = hand->transform();
  auto* burst = marker->AddComponent<engine::UiBurst>();
  burst->count = 8;
  burst->distance = 90.0f;
  burst->size = 26.0f;
  burst->color = HexColor(0xfff1a0);
  finger->particle = burst;
  // Without a key the step's finger has no hint object, and hint and hintOffset keep their
  // defaults.
  if (!hintKey.empty()) {
    finger->hint = Bubble("Hint", marker, hintKey, kHintSize, kHintAt)->transform();
    // The offset is stored as well as applied, so the finger component knows where the hint
    // belongs relative to the hand.
    finger->hintOffset = kHintAt;
  }
  marker->SetActive(false);
  return marker;
}

// A step's own object: the darkening (it takes every press that the lifted control does not), under it the
// finger. The step component goes on the object, which stays active so the step hears its event.
template <class Step>
Step* MakeStep(const std::string& name, GameObject* root, GuideId id, const std::string& hintKey = "") {
  // Step can be any component with id, backGround and GuideFinger members. Set them here, before
  // the step is handed back, because Tip and the skill button hang their objects under backGround.
  GameObject* object = LayerKit::FullScreen(name, root)->gameObject();
  auto* step = object->AddComponent<Step>();
  step->id = id;
  auto* dark = LayerKit::FullScreen("backGround", object)->gameObject()->AddComponent<engine::Image>();
  // The darkening starts fully clear as well as inactive, so activating it alone does not dim the
  // screen; its alpha has to be raised too.
  dark->color = {0.0f, 0.0f, 0.0f, 0.0f};
  step->backGround = dark;
  step->GuideFinger = Finger(dark->gameObject(), hintKey);
  dark->gameObject()->SetActive(false);
  return step;
}

// The tip sits under the step's darkening and has its own switch, so it is seen only when both are
// active. Call this after MakeStep, which creates that parent.
GameObject* Tip(BaseGuide* step, const std::string& key, glm::vec2 at = {0.0f, 300.0f}) {
  GameObject* tip = Bubble("tip", step->backGround->gameObject(), key, kTipSize, at);
  tip->SetActive(false);
  step->tip = tip;
  return tip;
}

// A clear full-screen touch area that throws the knife when pressed.
GameObject* ShootArea(const std::string& name, GameObject* parent) {
  auto* area = LayerKit::FullScreen(name, parent)->gameObject()->AddComponent<engine::Image>();
  // Zero alpha keeps the area invisible while the image still gives the trigger a surface to be
  // pressed on.
  area->color = {1.0f, 1.0f, 1.0f, 0.0f};
  auto* trigger = area->gameObject()->AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTrigger::Type::PointerDown, [] {
    // The bus is fetched at the moment of the press, not when the area is built, and a press
    // without a bus does nothing.
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventLaunchKnife);
  });
  area->gameObject()->SetActive(false);
  return area->gameObject();
}

// The skill step's button: pressing it fills the skill gauge and throws, so the throw fires the fan.
GameObject* SkillButton(GameObject* parent) {
  auto sprite = engine::SpriteFactory::Circle(int(kSkillButtonSize.x), HexColor(0xff8a3d), HexColor(0xfff4df), 8.0f);
  engine::Image* button = DialogKit::Picture("skillBtn", parent, sprite, kSkillButtonSize, kSkillButtonAt);
  button->type = engine::Image::Type::Simple;
  LayerKit::Painted("Knife", "KnifeUI/Knife030", button->gameObject(), kSkillButtonSize * 0.7f);
  auto* trigger = button->gameObject()->AddComponent<engine::EventTrigger>();
  trigger->Add(engine::EventTrigger::Type::PointerDown, [] {
    DynamicData& run = DynamicData::Instance();
    // The gauge is filled before the launch event goes out, because the throw has to find it full.
    // A rate already at 1 or above is left alone.
    if (run.skillRate < 1.0f) run.skillRate = 1.0f;
    if (EventManager* bus = EventManager::Instance()) bus->TriggerEvent(EventKey::EventLaunchKnife);
  });
  button->gameObject()->SetActive(false);
  return button->gameObject();
}

GameObject* Named(GameObject* layer, const std::string& name) { return layer->FindDeep(name, true); }

}  // namespace

void GuideParts::Steps(MainLayer* /*main*/, GameObject* layer) {
  GameObject* root = LayerKit::FullScreen("Guides", layer)->gameObject();

  auto* start = MakeStep<GuideStartBtn>("GuideStartBtn", root, GuideId::StartBtn, "#Guide Start#");
  start->target = Named(layer, "StartBtn");

  auto* pointOne = MakeStep<GuidePointOne>("GuidePointOne", root, GuideId::PointerOne);
  // The area hangs beside the step under the root, not under its darkening, so the step can switch
  // the two separately. The jump and the shoot areas both send the same launch event.
  pointOne->target = ShootArea("JumpArea", root);
  GameObject* area = Named(layer, "guideArea");
  // A layer without "guideArea" is allowed: the step's own object stands in, so the field is not
  // left null.
  pointOne->guideArea = area ? area : pointOne->gameObject();
  Tip(pointOne, "#Guide Jump#");

  auto* pointTwo = MakeStep<GuidePointRwo>("GuidePointRwo", root, GuideId::PointerTwo);
  pointTwo->target = ShootArea("ShootArea", root);
  Tip(pointTwo, "#Guide Shoot#");

  auto* play = MakeStep<GuidePlayGame>("GuidePlayGame", root, GuideId::PlayGame);
  // This step points at the same start button as the first one, but explains itself with a tip and
  // no hint.
  play->target = Named(layer, "StartBtn");
  Tip(play, "#Guide Play#");

  auto* buy = MakeStep<GuideSynthesisBtn>("GuideSynthesisBtn", root, GuideId::SynthesisBtn, "#Guide Buy#");
  buy->target = Named(layer, "PlaneBtn");

  auto* merge = MakeStep<GuideSynthesisPlane>("GuideSynthesisPlane", root, GuideId::Synthesis, "#Guide Merge#");
  // The merge step has two targets, the buy button of the step before and the grid.
  merge->target = Named(layer, "PlaneBtn");
  merge->target2 = Named(layer, "Grid");

  auto* skill = MakeStep<GuideSkill>("GuideSkill", root, GuideId::Skill, "#Guide Skill#");
  // Being under the darkening, the button disappears with it even if it was left switched on.
  skill->skillBtn = SkillButton(skill->backGround->gameObject());
}
