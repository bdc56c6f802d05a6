/*
 * Builds the widgets of the dialogs from a few small steps: Node makes a sized rectangle, Picture
 * adds a sliced image to it, Icon turns that into a plain square one, and MakeText adds a label
 * that Label or Number then styles. Painted and ButtonFace choose between a library picture and
 * one drawn in code. The coloured buttons go through ColoredButton, whose child named "Text" is
 * how LabelOf, Paint and AdvertButton find the label again. Dialog leaves its root inactive, so
 * callers can add parts before it is opened.
 */
#include "content/builders/ui/DialogKit.h"

#include <functional>
#include <utility>

#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"

using engine::GameObject;
using engine::HexColor;
using engine::RectTransform;
using engine::SpriteFactory;
using engine::UiStyle;

namespace {

// The button is 110 wide and its centre is 26 inside the corner, so it sticks out 29 pixels past
// both edges.
constexpr float kCloseInset = 26.0f;     // the close button sits over the panel's corner, a little inside
constexpr float kButtonTextLift = 6.0f;  // labels sit on the face, above the thicker bottom edge
constexpr float kFilmMarkShare = 0.5f;   // the film mark's size, of the button's height
constexpr float kIconGap = 14.0f;
// Used twice: as the left and right border of the painted ribbon, and as the room the title leaves
// free at each end.
constexpr float kRibbonTail = 100.0f;     // the ribbon's folded ends, kept unstretched
constexpr glm::vec4 kFrameBorder{48.0f};  // panels and buttons keep their rounded corners inside this
constexpr glm::vec4 kInsetTop = HexColor(0xffe9c4);
constexpr glm::vec4 kInsetBottom = HexColor(0xfbdcae);
constexpr glm::vec4 kInsetBorder = HexColor(0xe8b979);

// The cast is unchecked, so it holds only for objects created with a RectTransform, as those made
// by Node and Dialog are.
RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

// A painted sprite that stretches inside border; the drawn fallback when the picture is missing.
std::shared_ptr<engine::Sprite> Painted(const std::string& name, glm::vec4 border,
                                        const std::function<std::shared_ptr<engine::Sprite>()>& fallback) {
  // The fallback runs only when the library gives no sprite, so nothing is drawn in vain. The
  // border is set on the library's sprite alone; a drawn one keeps whatever its factory gave it.
  std::shared_ptr<engine::Sprite> sprite = engine::SpriteLibrary::Get(name);
  if (!sprite) return fallback();
  sprite->border = border;
  return sprite;
}

// An exact comparison of all three colours: a palette that differs slightly from a standard one
// doesn't match, and gets a drawn face in its true colours.
bool SameLook(const engine::ButtonColors& a, const engine::ButtonColors& b) {
  return a.top == b.top && a.bottom == b.bottom && a.edge == b.edge;
}

// The painted face of each look of the art; a drawn one for any other colours.
std::shared_ptr<engine::Sprite> ButtonFace(glm::vec2 size, const engine::ButtonColors& colors) {
  const std::pair<const engine::ButtonColors*, const char*> looks[] = {{&UiStyle::kPrimary, "UI/BtnPrimary"},
                                                                       {&UiStyle::kSecondary, "UI/BtnSecondary"},
                                                                       {&UiStyle::kAdvert, "UI/BtnAdvert"},
                                                                       {&UiStyle::kDisabled, "UI/BtnDisabled"}};
  // Serves two cases: a standard look whose picture is missing, and colours that match no look. It
  // refers to the arguments without copying them, which holds because it is used before the
  // function returns.
  auto drawn = [&] { return SpriteFactory::Button(int(size.x), int(size.y), colors); };
  for (const auto& [look, name] : looks)
    if (SameLook(*look, colors)) return Painted(name, kFrameBorder, drawn);
  return drawn();
}

engine::Image* Icon(const std::string& name, GameObject* parent, const std::string& sprite, float size,
                    glm::vec2 position, const std::function<std::shared_ptr<engine::Sprite>()>& fallback) {
  engine::Image* icon =
      DialogKit::Picture(name, parent, Painted(sprite, glm::vec4(0.0f), fallback), {size, size}, position);
  // Picture has just set the sliced type. An icon is scaled as a whole, and keeping its aspect
  // fits a picture that isn't square inside the square without distorting it.
  icon->type = engine::Image::Type::Simple;
  icon->preserveAspect = true;
  return icon;
}

// Leaves font and colour unset; the callers apply the light or dark style right after.
LocalizationText* MakeText(const std::string& name, GameObject* parent, const std::string& text, glm::vec2 size,
                           glm::vec2 position) {
  auto* label = DialogKit::Node(name, parent, size, position)->gameObject()->AddComponent<LocalizationText>();
  label->SetText(text);
  return label;
}

}  // namespace

DialogKit::Frame DialogKit::Dialog(const std::string& className, GameObject* parent, glm::vec2 panelSize,
                                   const std::string& title, bool closable) {
  GameObject* root = GameObject::Create<RectTransform>(className, parent);
  // Switched off before any part is added, so a half-built dialog never shows; Finish activates
  // it.
  root->SetActive(false);
  RectOf(root)->Stretch();
  // The raycastTarget is left as it is, since this full-screen image has to stop presses from
  // reaching what lies behind the dialog.
  root->AddComponent<engine::Image>()->color = UiStyle::kDim;

  auto panelSprite =
      Painted("UI/Panel", kFrameBorder, [&] { return SpriteFactory::Panel(int(panelSize.x), int(panelSize.y)); });
  RectTransform* panel = Picture("Panel", root, panelSprite, panelSize)->rectTransform();
  // For a panel 900 wide the ribbon is 720 by 130 and the title, less a tail at each end, gets
  // 520. Placed at half the panel's height, the ribbon lies half above the top edge and half below
  // it.
  glm::vec2 ribbonSize{panelSize.x * 0.8f, kRibbonHeight};
  auto ribbonSprite = Painted("UI/Ribbon", {kRibbonTail, 0.0f, kRibbonTail, 0.0f}, [&] {
    return SpriteFactory::Button(int(ribbonSize.x), int(ribbonSize.y),
                                 {UiStyle::kRibbon, UiStyle::kRibbon, UiStyle::kRibbonEdge});
  });
  engine::Image* ribbon = Picture("Ribbon", panel->gameObject(), ribbonSprite, ribbonSize, {0.0f, panelSize.y * 0.5f});
  LocalizationText* titleText =
      Number("Title", ribbon->gameObject(), title, ribbonSize - glm::vec2(2.0f * kRibbonTail, 0.0f),
             {0.0f, kButtonTextLift}, UiStyle::kTitleSize);
  // Titles vary in length with the language, so a long one shrinks from the title size down to the
  // small size at the lowest.
  titleText->resizeTextForBestFit = true;
  titleText->resizeTextMaxSize = UiStyle::kTitleSize;
  titleText->resizeTextMinSize = UiStyle::kSmallSize;
  // Added last, so it comes after the ribbon among the panel's children.
  if (closable) CloseButton(panel);
  return {root, panel, titleText};
}

// The common base of the parts here. Other methods read the size back with sizeDelta, which works
// because the rectangle isn't stretched to its parent.
RectTransform* DialogKit::Node(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
  RectTransform* rect = RectOf(GameObject::Create<RectTransform>(name, parent));
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Sliced is the starting type, and callers that need Simple or Filled change it afterwards.
// raycastTarget isn't touched either, so a picture laid over a button must turn it off itself.
engine::Image* DialogKit::Picture(const std::string& name, GameObject* parent, std::shared_ptr<engine::Sprite> sprite,
                                  glm::vec2 size, glm::vec2 position) {
  auto* image = Node(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
  image->sprite = std::move(sprite);
  image->type = engine::Image::Type::Sliced;
  return image;
}

engine::Image* DialogKit::Inset(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 position) {
  // Drawn at the exact size asked for, with no painted version to look up first.
  auto sprite =
      SpriteFactory::RoundedRect(int(size.x), int(size.y), 28.0f, kInsetTop, kInsetBottom, kInsetBorder, 4.0f);
  engine::Image* inset = Picture(name, parent, std::move(sprite), size, position);
  inset->raycastTarget = false;
  return inset;
}

engine::Button* DialogKit::CloseButton(RectTransform* panel) {
  // Worked out once from the panel's present size, so set that first. A panel of 900 by 1200 gives
  // (424, 574) from its centre.
  glm::vec2 corner = panel->sizeDelta() * 0.5f - glm::vec2(kCloseInset);
  // The object's name is what the dialog's listener receives on a press, so changing it here
  // breaks the dialogs that answer to "HideBtn".
  engine::Image* face = Icon("HideBtn", panel->gameObject(), "UI/IconClose", kCloseSize.x, corner, [] {
    return SpriteFactory::Circle(int(kCloseSize.x), UiStyle::kRed, UiStyle::kTextOnDark, 6.0f);
  });
  return face->gameObject()->AddComponent<engine::Button>();
}

engine::Button* DialogKit::ColoredButton(const std::string& name, GameObject* parent, const std::string& label,
                                         glm::vec2 position, glm::vec2 size, const engine::ButtonColors& colors) {
  engine::Image* face = Picture(name, parent, ButtonFace(size, colors), size, position);
  // The name "Text" is a fixed link to LabelOf. The label is 40 narrower than the face, 340 on a
  // default button, and shrinks to fit like the title does.
  LocalizationText* text = Number("Text", face->gameObject(), label, size - glm::vec2(40.0f, 0.0f),
                                  {0.0f, kButtonTextLift}, UiStyle::kButtonSize);
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = UiStyle::kButtonSize;
  text->resizeTextMinSize = UiStyle::kSmallSize;
  // The button sits on the same object as its face, which is why Paint can get the image from the
  // button's own object.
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
  // On the default 380 by 150 button the mark is 75 and its centre is at -190 + 37.5 + 30 =
  // -122.5, so its left edge is 30 pixels inside the button.
  float markX = -size.x * 0.5f + mark * 0.5f + 30.0f;
  engine::Image* film = Icon("FilmMark", button->gameObject(), "UI/IconAd", mark, {markX, kButtonTextLift}, [&] {
    return SpriteFactory::RoundedRect(int(mark), int(mark * 0.8f), mark * 0.16f, UiStyle::kTextOnDark,
                                      UiStyle::kTextOnDark);
  });
  // The mark lies on the button, so it must not take the press meant for the button.
  film->raycastTarget = false;
  film->gameObject()->SetAsFirstSibling();
  // The label takes the room right of the mark.
  RectTransform* labelRect = LabelOf(button)->rectTransform();
  // With the same default size, left is -122.5 + 37.5 + 14 = -71 and right is 166. The label
  // becomes 237 wide, centred at 47.5, and the best-fit sizes set earlier shrink a long text into
  // it.
  float left = markX + mark * 0.5f + kIconGap;
  float right = size.x * 0.5f - 24.0f;
  labelRect->SetSizeDelta({right - left, size.y});
  labelRect->SetAnchoredPosition({(left + right) * 0.5f, kButtonTextLift});
  return button;
}

// Changes looks only: the button's listeners and whether it can be pressed stay as they were, so a
// greyed button must be blocked by the caller.
void DialogKit::Paint(engine::Button* button, const engine::ButtonColors& colors) {
  auto* face = button->gameObject()->GetComponent<engine::Image>();
  glm::vec2 size = face->rectTransform()->sizeDelta();
  face->sprite = ButtonFace(size, colors);
  // Only the top colour is compared, so a palette that shares it with kDisabled also gets the grey
  // text. The label's colour is set in both cases, which restores it when the button is enabled
  // again.
  bool disabled = colors.top == UiStyle::kDisabled.top;
  if (LocalizationText* label = LabelOf(button))
    label->color = disabled ? UiStyle::kDisabledText : UiStyle::kTextOnDark;
}

// Returns null for a button without a "Text" child, such as the one from CloseButton, so check the
// result unless the button came from ColoredButton.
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

LocalizationText* DialogKit::Number(const std::string& name, GameObject* parent, const std::string& text,
                                    glm::vec2 size, glm::vec2 position, int fontSize) {
  LocalizationText* label = MakeText(name, parent, text, size, position);
  UiStyle::TextOnDark(*label, fontSize);
  return label;
}

engine::Image* DialogKit::CoinIcon(const std::string& name, GameObject* parent, float size, glm::vec2 position) {
  // The rim of the drawn coin grows with it, at a tenth of the size: 6 pixels for an icon of 60.
  return Icon(name, parent, "UI/Coin", size, position,
              [&] { return SpriteFactory::Circle(int(size), UiStyle::kCoin, UiStyle::kCoinRim, size * 0.1f); });
}

engine::Image* DialogKit::DiamondIcon(const std::string& name, GameObject* parent, float size, glm::vec2 position) {
  return Icon(name, parent, "UI/Diamond", size, position,
              [&] { return SpriteFactory::Circle(int(size), UiStyle::kDiamond, UiStyle::kDiamondFacet, size * 0.1f); });
}

DialogKit::AmountRow DialogKit::MoneyRow(const std::string& name, GameObject* parent, const std::string& amount,
                                         glm::vec2 position, float width, int fontSize, bool coin) {
  // The icon is a little taller than the text and sets the row's height. With font size 40 and
  // width 420 it is 52 and centred at -184. The text gets 420 - 52 - 14 = 354, centred at 33, so
  // it starts at -144, 14 pixels after the icon. The width must exceed the icon and the gap, or
  // nothing is left for the text.
  float icon = float(fontSize) * 1.3f;
  RectTransform* row = Node(name, parent, {width, icon}, position);
  glm::vec2 iconAt{-width * 0.5f + icon * 0.5f, 0.0f};
  engine::Image* picture =
      coin ? CoinIcon("Icon", row->gameObject(), icon, iconAt) : DiamondIcon("Icon", row->gameObject(), icon, iconAt);
  float textWidth = width - icon - kIconGap;
  LocalizationText* number =
      Number("Amount", row->gameObject(), amount, {textWidth, icon}, {width * 0.5f - textWidth * 0.5f, 0.0f}, fontSize);
  // Keeps the number beside the icon however few digits it has; the free room stays on the right.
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
  // The dot's centre is 15.4 pixels inside the corner and its radius is 22, so it reaches 6.6 past
  // the edges. The place is fixed here, so a target resized later leaves the dot behind.
  glm::vec2 corner = target->sizeDelta() * 0.5f - glm::vec2(kDot * 0.35f);
  engine::Image* dot = Icon(name, target->gameObject(), "UI/RedDot", kDot, corner,
                            [] { return SpriteFactory::Circle(int(kDot), UiStyle::kRed, UiStyle::kTextOnDark, 4.0f); });
  // Lets a press on the dot reach the target under it.
  dot->raycastTarget = false;
  return dot;
}

engine::Slider* DialogKit::Gauge(engine::Image* track, std::shared_ptr<engine::Sprite> fill, float inset) {
  engine::Image* cut = Picture("Fill", track->gameObject(), std::move(fill), track->rectTransform()->sizeDelta());
  // Filled cuts the picture at the value, where a sliced one would be squeezed and lose the shape
  // of its ends.
  cut->type = engine::Image::Type::Filled;
  cut->raycastTarget = false;
  cut->rectTransform()->Stretch();
  // Has to follow Stretch: once the fill spans the track, a negative size delta makes it smaller
  // than the track by that amount.
  cut->rectTransform()->SetSizeDelta(glm::vec2(-inset));
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  // The gauge only displays a value, so the player can't drag it; code still sets it through the
  // slider.
  slider->interactable = false;
  slider->SetFillRect(cut->rectTransform());
  // Starts the bar at zero without calling the slider's change listeners.
  slider->SetValueWithoutNotify(0.0f);
  return slider;
}
