/*
 * Shows and times the desktop advert: a shaded panel with a countdown, a progress bar and a skip
 * button. The outcome rests on showing_, skipped_ and remaining_ alone, and the view merely
 * mirrors them. Show resets that state and builds the view, Press marks a skip, and Tick runs the
 * time down and reports the result once. Close ends the advert without a result.
 */
#include "engine/platform/HostStandInOverlay.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiStyle.h"

namespace engine {
namespace {

constexpr glm::vec4 kShade = HexColor(0x0d1424, 0.94f);
constexpr glm::vec4 kTrack = HexColor(0xffffff, 0.18f);
constexpr glm::ivec2 kSkipSprite{260, 116};
constexpr glm::ivec2 kBarSprite{640, 28};

// The panel's words in the device's language, as a host app shows its adverts.
struct Words {
  const char* title;
  const char* hint;
  const char* skip;
};
constexpr Words kEnglish{"Rewarded video", "Skipping it gives no reward", "Skip"};
constexpr Words kChinese{"激励视频", "跳过将无法获得奖励", "跳过"};

const Words& DeviceWords() {
  switch (Application::systemLanguage()) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return kChinese;
    default: return kEnglish;
  }
}

// A child filling the part of its parent between the anchors.
RectTransform* AddRect(const std::string& name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  // The cast holds because the object is created with a RectTransform as its transform.
  auto* rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetSizeDelta(glm::vec2(0.0f));
  rect->SetAnchoredPosition(glm::vec2(0.0f));
  return rect;
}

Text* AddText(const std::string& name, GameObject* parent, const std::string& text, int size, glm::vec2 anchorMin,
              glm::vec2 anchorMax) {
  Text* label = AddRect(name, parent, anchorMin, anchorMax)->gameObject()->AddComponent<Text>();
  UiStyle::TextOnDark(*label, size);
  label->text = text;
  return label;
}

}  // namespace

// The view survives scene loads, so it has to be destroyed here.
HostStandInOverlay::~HostStandInOverlay() { CloseView(); }

void HostStandInOverlay::Show() {
  // Set before BuildView, whose closing RefreshView reads this state for the first number and bar.
  showing_ = true;
  skipped_ = false;
  remaining_ = kSeconds;
  BuildView();
}

// Rounded up, so 4.2 seconds left reads 5 and zero never appears while time remains.
int HostStandInOverlay::secondsLeft() const { return showing_ ? int(std::ceil(remaining_)) : 0; }

bool HostStandInOverlay::Press(glm::vec2 screenPosition) {
  if (!showing_) return false;
  // The same fractions place the button in BuildView, so the touch area matches what is drawn. On
  // a 1000 by 2000 screen a press at (800, 1850) becomes (0.8, 0.925) and hits.
  glm::vec4 area = SkipArea();
  glm::vec2 p = screenPosition / glm::vec2(float(Screen::width()), float(Screen::height()));
  bool hit = p.x >= area.x && p.x <= area.x + area.z && p.y >= area.y && p.y <= area.y + area.w;
  if (hit) skipped_ = true;
  return hit;
}

// Gives nothing while the advert runs, then true if it played out or false if it was skipped. A
// skip wins even when the time runs out in the same tick.
std::optional<bool> HostStandInOverlay::Tick(float realSeconds) {
  if (!showing_) return std::nullopt;
  remaining_ -= realSeconds;
  if (!skipped_ && remaining_ > 0.0f) {
    RefreshView();
    return std::nullopt;
  }
  showing_ = false;
  CloseView();
  return !skipped_;
}

void HostStandInOverlay::Close() {
  showing_ = false;
  CloseView();
}

// Top right, where players look for it.
glm::vec4 HostStandInOverlay::SkipArea() { return {0.72f, 0.90f, 0.24f, 0.06f}; }

void HostStandInOverlay::RefreshView() {
  if (Text* label = countDown_.get()) label->text = std::to_string(secondsLeft());
  // Grows as time runs down: with a quarter of kSeconds left the bar is 0.75 full.
  if (Image* bar = progress_.get()) bar->fillAmount = 1.0f - remaining_ / kSeconds;
}

void HostStandInOverlay::BuildView() {
  CloseView();
  GameObject* root = GameObject::Create<RectTransform>(kViewName);
  // Inactive until the children are complete, so no half-built panel is active.
  root->SetActive(false);
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  // A scene change during the advert would otherwise take the panel away.
  GameObject::DontDestroyOnLoad(root);

  AddRect("Shade", root, {0.0f, 0.0f}, {1.0f, 1.0f})->gameObject()->AddComponent<Image>()->color = kShade;
  const Words& words = DeviceWords();
  AddText("Title", root, words.title, UiStyle::kTitleSize, {0.1f, 0.58f}, {0.9f, 0.66f});
  countDown_ = AddText("CountDown", root, "", UiStyle::kTitleSize * 2, {0.3f, 0.42f}, {0.7f, 0.56f});
  // Track and progress share these anchors, so the bar fills exactly over its track.
  glm::vec2 barMin{0.2f, 0.395f}, barMax{0.8f, 0.41f};
  Image* track = AddRect("Track", root, barMin, barMax)->gameObject()->AddComponent<Image>();
  // A corner radius of half the height, 28 / 2 = 14, gives fully round ends.
  track->sprite = SpriteFactory::RoundedRect(kBarSprite.x, kBarSprite.y, kBarSprite.y / 2.0f, kTrack, kTrack);
  Image* bar = AddRect("Progress", root, barMin, barMax)->gameObject()->AddComponent<Image>();
  bar->sprite = SpriteFactory::RoundedRect(kBarSprite.x, kBarSprite.y, kBarSprite.y / 2.0f, UiStyle::kProgress.top,
                                           UiStyle::kProgress.bottom);
  bar->type = Image::Type::Filled;
  progress_ = bar;
  AddText("Hint", root, words.hint, UiStyle::kSmallSize, {0.1f, 0.33f}, {0.9f, 0.38f});

  glm::vec4 area = SkipArea();
  // Turns position and size into corners: 0.72 + 0.24 and 0.90 + 0.06 put the top right corner at
  // (0.96, 0.96).
  RectTransform* skip = AddRect("Skip", root, {area.x, area.y}, {area.x + area.z, area.y + area.w});
  Image* face = skip->gameObject()->AddComponent<Image>();
  face->sprite = SpriteFactory::Button(kSkipSprite.x, kSkipSprite.y, UiStyle::kSecondary);
  face->type = Image::Type::Sliced;
  AddText("Label", skip->gameObject(), words.skip, UiStyle::kButtonSize, {0.0f, 0.0f}, {1.0f, 1.0f});

  root->SetActive(true);
  view_ = root;
  RefreshView();
}

// May be called with no view, as BuildView does before a first show. Resetting the handles makes
// RefreshView skip the label and bar.
void HostStandInOverlay::CloseView() {
  if (GameObject* view = view_.get()) GameObject::Destroy(view);
  view_.reset();
  countDown_.reset();
  progress_.reset();
}

}  // namespace engine
