#include "content/builders/ui/DialogKit.h"

#include "engine/ui/SpriteFactory.h"

using engine::GameObject;
using engine::HexColor;
using engine::RectTransform;
using engine::SpriteFactory;
using engine::UiStyle;

namespace {

constexpr float kCloseInset = 26.0f;        // the close button sits over the panel's corner, a little inside
constexpr float kButtonTextLift = 6.0f;     // labels sit on the face, above the thicker bottom edge
constexpr float kFilmMarkShare = 0.42f;     // the film mark's size, of the button's height
constexpr float kIconGap = 14.0f;
constexpr glm::vec4 kInsetTop = HexColor(0xffe9c4);
constexpr glm::vec4 kInsetBottom = HexColor(0xfbdcae);
constexpr glm::vec4 kInsetBorder = HexColor(0xe8b979);
constexpr glm::vec4 kFilm = HexColor(0xffffff);
constexpr glm::vec4 kFilmHole = HexColor(0x3d8f22);
constexpr glm::vec4 kDiamondLight = HexColor(0xbff6ff);

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

LocalizationText* MakeText(const std::string& name, GameObject* parent, const std::string& text, glm::vec2 size,
                           glm::vec2 position) {
  auto* label = DialogKit::Node(name, parent, size, position)->gameObject()->AddComponent<LocalizationText>();
  label->SetText(text);
  return label;
}

// A small film frame with its sprocket holes: the mark of "watch an advert".
void FilmMark(GameObject* parent, float size, glm::vec2 position) {
  glm::vec2 frame{size * 1.25f, size};
  DialogKit::Picture("FilmMark", parent, SpriteFactory::RoundedRect(int(frame.x), int(frame.y), size * 0.16f, kFilm, kFilm),
                     frame, position);
  float hole = size * 0.16f;
  for (int side : {-1, 1})
    for (int i = -1; i <= 1; ++i)
      DialogKit::Picture("Hole", parent, SpriteFactory::RoundedRect(int(hole), int(hole), hole * 0.3f, kFilmHole, kFilmHole),
                         {hole, hole}, position + glm::vec2(float(i) * frame.x * 0.3f, float(side) * frame.y * 0.33f));
  float play = size * 0.34f;
  auto* triangle = DialogKit::Picture("Play", parent, SpriteFactory::RoundedRect(int(play), int(play), play * 0.12f, kFilmHole, kFilmHole),
                                      {play, play}, position);
  triangle->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

}  // namespace

DialogKit::Frame DialogKit::Dialog(const std::string& className, GameObject* parent, glm::vec2 panelSize,
                                   const std::string& title, bool closable) {
  GameObject* root = GameObject::Create<RectTransform>(className, parent);
  root->SetActive(false);
  RectOf(root)->Stretch();
  root->AddComponent<engine::Image>()->color = UiStyle::kDim;

  RectTransform* panel = Picture("Panel", root, SpriteFactory::Panel(int(panelSize.x), int(panelSize.y)), panelSize)->rectTransform();
  glm::vec2 ribbonSize{panelSize.x * 0.72f, kRibbonHeight};
  auto ribbonSprite = SpriteFactory::Button(int(ribbonSize.x), int(ribbonSize.y),
                                            {UiStyle::kRibbon, UiStyle::kRibbon, UiStyle::kRibbonEdge});
  engine::Image* ribbon = Picture("Ribbon", panel->gameObject(), ribbonSprite, ribbonSize, {0.0f, panelSize.y * 0.5f});
  LocalizationText* titleText = Number("Title", ribbon->gameObject(), title, ribbonSize - glm::vec2(60.0f, 0.0f),
                                       {0.0f, kButtonTextLift}, UiStyle::kTitleSize);
  titleText->resizeTextForBestFit = true;
  titleText->resizeTextMaxSize = UiStyle::kTitleSize;
  titleText->resizeTextMinSize = UiStyle::kSmallSize;
  if (closable) CloseButton(panel);
  return {root, panel, titleText};
}

RectTransform* DialogKit::Node(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
  RectTransform* rect = RectOf(GameObject::Create<RectTransform>(name, parent));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* DialogKit::Picture(const std::string& name, GameObject* parent, std::shared_ptr<engine::Sprite> sprite,
                                  glm::vec2 size, glm::vec2 position) {
  auto* image = Node(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->type = engine::Image::Type::Sliced;
  return image;
}

engine::Image* DialogKit::Inset(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
  auto sprite = SpriteFactory::RoundedRect(int(size.x), int(size.y), 28.0f, kInsetTop, kInsetBottom, kInsetBorder, 4.0f);
  engine::Image* inset = Picture(name, parent, std::move(sprite), size, position);
  inset->raycastTarget = false;
  return inset;
}

engine::Button* DialogKit::CloseButton(RectTransform* panel) {
  glm::vec2 corner = panel->sizeDelta() * 0.5f - glm::vec2(kCloseInset);
  auto sprite = SpriteFactory::Circle(int(kCloseSize.x), UiStyle::kRed, UiStyle::kTextOnDark, 6.0f);
  engine::Image* face = Picture("HideBtn", panel->gameObject(), sprite, kCloseSize, corner);
  face->type = engine::Image::Type::Simple;
  // The cross: two white bars.
  glm::vec2 bar{kCloseSize.x * 0.56f, kCloseSize.x * 0.14f};
  for (float angle : {45.0f, -45.0f}) {
    auto* stroke = Picture("Cross", face->gameObject(), SpriteFactory::RoundedRect(int(bar.x), int(bar.y), bar.y * 0.5f,
                                                                                  UiStyle::kTextOnDark, UiStyle::kTextOnDark),
                           bar);
    stroke->raycastTarget = false;
    stroke->transform()->SetLocalEulerAngles({0.0f, 0.0f, angle});
  }
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* DialogKit::ColoredButton(const std::string& name, GameObject* parent, const std::string& label,
                                         glm::vec2 position, glm::vec2 size, const engine::ButtonColors& colors) {
  engine::Image* face = Picture(name, parent, SpriteFactory::Button(int(size.x), int(size.y), colors), size, position);
  LocalizationText* text = Number("Text", face->gameObject(), label, size - glm::vec2(40.0f, 0.0f), {0.0f, kButtonTextLift},
                                  UiStyle::kButtonSize);
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = UiStyle::kButtonSize;
  text->resizeTextMinSize = UiStyle::kSmallSize;
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* DialogKit::PrimaryButton(const std::string& name, GameObject* parent, const std::string& label,
                                         glm::vec2 position, glm::vec2 size) {
  return ColoredButton(name, parent, label, position, size, UiStyle::kPrimary);
}

engine::Button* DialogKit::SecondaryButton(const std::string& name, GameObject* parent, const std::string& label,
                                           glm::vec2 position, glm::vec2 size) {
  return ColoredButton(name, parent, label, position, size, UiStyle::kSecondary);
}

engine::Button* DialogKit::AdvertButton(const std::string& name, GameObject* parent, const std::string& label,
                                        glm::vec2 position, glm::vec2 size) {
  engine::Button* button = ColoredButton(name, parent, label, position, size, UiStyle::kAdvert);
  float mark = size.y * kFilmMarkShare;
  float markX = -size.x * 0.5f + mark * 0.625f + 28.0f;
  FilmMark(button->gameObject(), mark, {markX, kButtonTextLift});
  // The label takes the room right of the mark.
  RectTransform* labelRect = LabelOf(button)->rectTransform();
  float left = markX + mark * 0.625f + kIconGap;
  float right = size.x * 0.5f - 20.0f;
  labelRect->SetSizeDelta({right - left, size.y});
  labelRect->SetAnchoredPosition({(left + right) * 0.5f, kButtonTextLift});
  return button;
}

void DialogKit::Paint(engine::Button* button, const engine::ButtonColors& colors) {
  auto* face = button->gameObject()->GetComponent<engine::Image>();
  glm::vec2 size = face->rectTransform()->sizeDelta();
  face->sprite = SpriteFactory::Button(int(size.x), int(size.y), colors);
  bool disabled = colors.top == UiStyle::kDisabled.top;
  if (LocalizationText* label = LabelOf(button)) label->color = disabled ? UiStyle::kDisabledText : UiStyle::kTextOnDark;
}

LocalizationText* DialogKit::LabelOf(engine::Button* button) {
  GameObject* text = button->gameObject()->Find("Text");
  return text ? text->GetComponent<LocalizationText>() : nullptr;
}

LocalizationText* DialogKit::Label(const std::string& name, GameObject* parent, const std::string& text, glm::vec2 size,
                                   glm::vec2 position, int fontSize) {
  LocalizationText* label = MakeText(name, parent, text, size, position);
  UiStyle::TextOnLight(*label, fontSize);
  return label;
}

LocalizationText* DialogKit::Number(const std::string& name, GameObject* parent, const std::string& text, glm::vec2 size,
                                    glm::vec2 position, int fontSize) {
  LocalizationText* label = MakeText(name, parent, text, size, position);
  UiStyle::TextOnDark(*label, fontSize);
  return label;
}

engine::Image* DialogKit::CoinIcon(const std::string& name, GameObject* parent, float size, glm::vec2 position) {
  engine::Image* coin = Picture(name, parent, SpriteFactory::Circle(int(size), UiStyle::kCoin, UiStyle::kCoinRim, size * 0.1f),
                                {size, size}, position);
  coin->type = engine::Image::Type::Simple;
  auto* mark = Picture("Mark", coin->gameObject(),
                       SpriteFactory::RoundedRect(int(size * 0.2f), int(size * 0.46f), size * 0.1f, UiStyle::kCoinRim, UiStyle::kCoinRim),
                       {size * 0.2f, size * 0.46f});
  mark->raycastTarget = false;
  return coin;
}

// A cut gem seen from the front: a square turned on its corner, a light facet on its upper half.
engine::Image* DialogKit::DiamondIcon(const std::string& name, GameObject* parent, float size, glm::vec2 position) {
  engine::RectTransform* holder = Node(name, parent, {size, size}, position);
  auto* gem = holder->gameObject()->AddComponent<engine::Image>();
  gem->color = glm::vec4(0.0f);  // the holder only gives the icon its upright rectangle
  float side = size * 0.7f;
  auto* body = Picture("Gem", holder->gameObject(),
                       SpriteFactory::RoundedRect(int(side), int(side), side * 0.12f, UiStyle::kDiamond, UiStyle::kDiamondFacet,
                                                  UiStyle::kDiamondFacet, size * 0.06f),
                       {side, side});
  body->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  body->raycastTarget = false;
  float facet = side * 0.34f;
  auto* light = Picture("Facet", holder->gameObject(),
                        SpriteFactory::RoundedRect(int(facet), int(facet), facet * 0.2f, kDiamondLight, kDiamondLight), {facet, facet},
                        {-size * 0.1f, size * 0.1f});
  light->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  light->raycastTarget = false;
  return gem;
}

DialogKit::AmountRow DialogKit::MoneyRow(const std::string& name, GameObject* parent, const std::string& amount,
                                         glm::vec2 position, float width, int fontSize, bool coin) {
  float icon = float(fontSize) * 1.3f;
  RectTransform* row = Node(name, parent, {width, icon}, position);
  glm::vec2 iconAt{-width * 0.5f + icon * 0.5f, 0.0f};
  engine::Image* picture = coin ? CoinIcon("Icon", row->gameObject(), icon, iconAt) : DiamondIcon("Icon", row->gameObject(), icon, iconAt);
  float textWidth = width - icon - kIconGap;
  LocalizationText* number = Number("Amount", row->gameObject(), amount, {textWidth, icon},
                                    {width * 0.5f - textWidth * 0.5f, 0.0f}, fontSize);
  number->alignment = engine::TextAnchor::MiddleLeft;
  return {row, picture, number};
}

DialogKit::AmountRow DialogKit::CoinRow(const std::string& name, GameObject* parent, const std::string& amount,
                                        glm::vec2 position, float width, int fontSize) {
  return MoneyRow(name, parent, amount, position, width, fontSize, true);
}

DialogKit::AmountRow DialogKit::DiamondRow(const std::string& name, GameObject* parent, const std::string& amount,
                                           glm::vec2 position, float width, int fontSize) {
  return MoneyRow(name, parent, amount, position, width, fontSize, false);
}

engine::Image* DialogKit::RedDot(const std::string& name, RectTransform* target) {
  constexpr float kDot = 44.0f;
  glm::vec2 corner = target->sizeDelta() * 0.5f - glm::vec2(kDot * 0.35f);
  engine::Image* dot = Picture(name, target->gameObject(), SpriteFactory::Circle(int(kDot), UiStyle::kRed, UiStyle::kTextOnDark, 4.0f),
                               {kDot, kDot}, corner);
  dot->type = engine::Image::Type::Simple;
  dot->raycastTarget = false;
  return dot;
}
