/*
 * Builds interface pieces in layers: Node and FullScreen make the bare rectangle, Picture puts an
 * image on a Node, and the buttons and the dialog frame are made from Picture. Sprites are drawn
 * at the size of the piece that uses them, so a size passed in sets both the layout and the
 * artwork. Dlg hands back its root inactive, and the caller has to switch it on.
 */
#include "content/builders/ui/UiParts.h"

#include "engine/ui/SpriteFactory.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UiStyle;

namespace {

constexpr glm::vec2 kCloseSize{110.0f, 110.0f};
constexpr float kRibbonHeight = 120.0f;
constexpr float kButtonTextLift = 6.0f;  // the label sits on the face, above the thicker bottom edge

// The cast is unchecked: it holds because the objects passed in are created with a RectTransform.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

}  // namespace

RectTransform* UiParts::Node(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
  RectTransform* rect = RectOf(GameObject::Create<RectTransform>(name, parent));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

RectTransform* UiParts::FullScreen(const std::string& name, GameObject* parent) {
  RectTransform* rect = RectOf(GameObject::Create<RectTransform>(name, parent));
  rect->Stretch();
  return rect;
}

engine::Image* UiParts::Picture(const std::string& name, GameObject* parent, std::shared_ptr<engine::Sprite> sprite,
                                glm::vec2 size, glm::vec2 position) {
  auto* image = Node(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  // Sliced is the default so that frames keep their corners; a picture that must scale as a whole
  // changes it afterwards, as CloseButton does.
  image->type = engine::Image::Type::Sliced;
  return image;
}

engine::Image* UiParts::Background(GameObject* parent) {
  auto* image = FullScreen("Background", parent)->gameObject()->AddComponent<engine::Image>();
  image->sprite = engine::SpriteFactory::RoundedRect(8, 512, 0.0f, UiStyle::kBackgroundTop, UiStyle::kBackgroundBottom);
  return image;
}

engine::Button* UiParts::Button(const std::string& name, GameObject* parent, const engine::ButtonColors& colors,
                                glm::vec2 size, glm::vec2 position, const std::string& label) {
  engine::Image* face = Picture(name, parent, engine::SpriteFactory::Button(int(size.x), int(size.y), colors), size, position);
  if (!label.empty())
    LabelOnDark("Text", face->gameObject(), label, size, {0.0f, kButtonTextLift}, UiStyle::kButtonSize);
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* UiParts::CloseButton(RectTransform* panel) {
  // The centre lies 20 pixels in from the panel's top right corner: for 860 by 620 that is (410,
  // 290). The 110 pixel button therefore sticks out 35 pixels on both sides.
  glm::vec2 corner = panel->sizeDelta() * 0.5f - glm::vec2(20.0f);
  auto sprite = engine::SpriteFactory::Circle(int(kCloseSize.x), UiStyle::kRed, UiStyle::kTextOnDark, 6.0f);
  engine::Image* face = Picture("HideBtn", panel->gameObject(), sprite, kCloseSize, corner);
  face->type = engine::Image::Type::Simple;
  LabelOnDark("Text", face->gameObject(), "\xC3\x97", kCloseSize, {0.0f, 4.0f}, UiStyle::kTitleSize);  // ×
  return face->gameObject()->AddComponent<engine::Button>();
}

UiParts::DlgFrame UiParts::Dlg(const std::string& name, GameObject* parent, glm::vec2 panelSize, const std::string& title) {
  RectTransform* root = FullScreen(name, parent);
  // Switched off before anything is added, so the dialog is not seen, and its parts do not run,
  // half built.
  root->gameObject()->SetActive(false);
  root->gameObject()->AddComponent<engine::Image>()->color = UiStyle::kDim;
  RectTransform* panel =
      Picture("Panel", root->gameObject(), engine::SpriteFactory::Panel(int(panelSize.x), int(panelSize.y)), panelSize)
          ->rectTransform();
  glm::vec2 ribbonSize{panelSize.x * 0.7f, kRibbonHeight};
  auto ribbonSprite = engine::SpriteFactory::RoundedRect(int(ribbonSize.x), int(ribbonSize.y), kRibbonHeight * 0.5f,
                                                         UiStyle::kRibbon, UiStyle::kRibbon, UiStyle::kRibbonEdge, 6.0f);
  // Centred on the panel's top edge, so half of its 120 pixels stands above it. An 860 wide panel
  // gets a ribbon of 602.
  engine::Image* ribbon = Picture("Ribbon", panel->gameObject(), ribbonSprite, ribbonSize, {0.0f, panelSize.y * 0.5f});
  LabelOnDark("Title", ribbon->gameObject(), title, ribbonSize, {0.0f, 0.0f}, UiStyle::kTitleSize);
  return {root->gameObject(), panel};
}
