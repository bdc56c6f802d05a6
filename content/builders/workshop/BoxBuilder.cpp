// The grid slot ("UIPrefabs/Box"): a sunk tile, the highlight frame, the content holder, the two pictures
// of the merge swing, the level badge in the upper left, the floating income label, the burst of a merge
// or an opening box, and the spark that flies to the player level.
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "content/builders/workshop/WorkshopKit.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/workshop/Box.h"
#include "game/workshop/DragOnPic.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

constexpr glm::vec2 kTile{UiStyle::kGridTile, UiStyle::kGridTile};
constexpr glm::vec2 kFrame{166.0f, 166.0f};
constexpr glm::vec2 kSwingPicture{132.0f, 132.0f};
constexpr glm::vec2 kBadge{60.0f, 44.0f};
constexpr glm::vec2 kBadgeAt{-46.0f, 52.0f};
// The income label rises within its own tile, right of the level badge, so it never covers the badge, the
// slots around (whose tiles are drawn after it) or the knife display above the grid.
constexpr glm::vec2 kIncomeSize{88.0f, 46.0f};
constexpr float kIncomeX = kBadgeAt.x + kBadge.x * 0.5f + kIncomeSize.x * 0.5f + 2.0f;
constexpr float kIncomeFrom = -10.0f;
constexpr float kIncomeTo = UiStyle::kGridTile * 0.5f - kIncomeSize.y * 0.5f - 2.0f;
constexpr float kIncomeSeconds = 0.9f;
constexpr float kSparkSize = 70.0f;
constexpr glm::vec4 kSparkColour = HexColor(0xfff1a0);

engine::Image* SwingPicture(const std::string& name, GameObject* slot) {
  engine::Image* picture = DialogKit::Picture(name, slot, nullptr, kSwingPicture);
  picture->type = engine::Image::Type::Simple;
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  picture->gameObject()->SetActive(false);
  return picture;
}

GameObject* Badge(GameObject* slot) {
  GameObject* badge = DialogKit::Node("maskImg", slot, kBadge, kBadgeAt)->gameObject();
  LayerKit::Painted("Tag", "UI/LevelTag", badge, kBadge);
  WorkshopKit::Number("Level", badge, "1", kBadge, {0.0f, 2.0f}, UiStyle::kSmallSize);
  badge->SetActive(false);
  return badge;
}

engine::Text* Income(GameObject* slot) {
  engine::Text* label =
      WorkshopKit::Number("planeCoin", slot, "+0", kIncomeSize, {kIncomeX, kIncomeFrom}, UiStyle::kBodySize);
  label->color = UiStyle::kCoin;
  label->resizeTextForBestFit = true;  // "+12.8K" shrinks to stay inside the tile
  label->resizeTextMaxSize = UiStyle::kBodySize;
  label->resizeTextMinSize = UiStyle::kSmallSize * 3 / 4;
  auto* animator = label->gameObject()->AddComponent<engine::Animator>();
  animator->AddState("PlaneCoin")
      .Position("", {{0.0f, {kIncomeX, kIncomeFrom, 0}}, {kIncomeSeconds, {kIncomeX, kIncomeTo, 0}}},
                engine::Ease::OutQuad)
      .Alpha("", {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.6f, 1.0f}, {kIncomeSeconds, 0.0f}});
  label->gameObject()->SetActive(false);
  return label;
}

engine::UiBurst* Burst(GameObject* slot) {
  auto* burst = DialogKit::Node("particle", slot, kTile)->gameObject()->AddComponent<engine::UiBurst>();
  burst->sprite = engine::SpriteLibrary::Get("UI/IconStar");
  burst->count = 9;
  burst->size = 40.0f;
  burst->distance = 130.0f;
  burst->color = HexColor(0xfff4b0);
  return burst;
}

GameObject* BuildSpark(GameObject* parent) {
  GameObject* spark = WorkshopKit::Glow("MergeSpark", parent, kSparkSize, kSparkColour)->gameObject();
  spark->SetActive(false);
  return spark;
}

GameObject* BuildBox(GameObject* parent) {
  GameObject* slot = DialogKit::Node("Box", parent, kTile)->gameObject();
  slot->SetActive(false);
  auto* box = slot->AddComponent<Box>();
  LayerKit::Painted("Tile", "UI/Slot", slot, kTile);
  box->bg = LayerKit::Painted("bg", "UI/SlotHighlight", slot, kFrame)->gameObject();
  box->bg->SetActive(false);
  box->airPort = WorkshopKit::Target("airPort", slot, kTile, {0.0f, 0.0f}, DragOnPic::kBoxTag)->gameObject();
  box->img1 = SwingPicture("img1", slot);
  box->img2 = SwingPicture("img2", slot);
  box->planeCoin = Income(slot);
  box->maskImg = Badge(slot);  // over the rising income label
  box->particle = Burst(slot);
  box->mergePlanePartic = engine::Prefab::Instantiate(BuildSpark, slot);
  slot->SetActive(true);
  return slot;
}

const engine::TemplateRegistration boxTemplate("UIPrefabs/Box", BuildBox);

}  // namespace
