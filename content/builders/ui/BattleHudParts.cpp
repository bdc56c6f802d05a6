/*
 * Makes the battle panel's objects in code and stores them in a BattleHud component, with the
 * gauge's fill and the hud itself kept in MainLayer. The helpers run one after another on the same
 * panel; the touch area has to come first, because it creates the BattleHud that the others fill.
 * Pieces that show up for a moment are made inactive, and the pop-ups, banners and score text get
 * animator states to be played by name. The pictures have raycastTarget off, so a press on them
 * goes on to the touch area at the back.
 */
#include "content/builders/ui/BattleHudParts.h"

#include <string>

#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "content/builders/ui/MainLayerParts.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/BattleHud.h"
#include "game/ui/MainLayer.h"
#include "game/ui/UIRedKnifeScale.h"

namespace {

using engine::GameObject;
using engine::HexColor;
using engine::UiStyle;

// Sets the row's width, the centring of the slots and which slot is the boss, so a change here
// moves all three together.
constexpr int kMarkerSlots = 6;
constexpr int kKnifeMarks = 5;
constexpr float kMarkersY = 545.0f;
constexpr float kMarkerSize = 56.0f;
// Measured from centre to centre: with markers 56 wide, 40 stay free between neighbours.
constexpr float kMarkerGap = 96.0f;
constexpr float kKnifeMarksY = 480.0f;
constexpr float kKnifeMarkGap = 84.0f;
constexpr glm::vec2 kKnifeMarkSize{60.0f, 60.0f};
constexpr glm::vec2 kGaugeAt{0.0f, -700.0f};
constexpr glm::vec2 kGaugeSize{620.0f, 54.0f};
constexpr glm::vec2 kPauseAt{-400.0f, -810.0f};
constexpr glm::vec2 kPauseSize{190.0f, 170.0f};
constexpr glm::vec2 kPopAt{0.0f, 260.0f};
// The boss and bonus banners: low, between the knife stand and the skill gauge, so they never hide the boss.
constexpr glm::vec2 kTipAt{0.0f, -590.0f};
// At 110 high around y -590 a banner reaches from -645 to -535, which stays above the gauge's
// track with its top edge at -673.
constexpr glm::vec2 kTipSize{640.0f, 110.0f};
constexpr glm::vec2 kCountdownAt{0.0f, 330.0f};
// Has to stay above 0.22, the time of the last bounce key in AddPop, or the keys would no longer
// be in time order. The same holds for kTipSeconds.
constexpr float kPopSeconds = 0.8f;
constexpr float kTipSeconds = 1.2f;

// The pop of a word picture: in with a bounce, a short hold, and out.
void AddPop(GameObject* object, const std::string& state, float seconds) {
  // The empty path means the animated object itself. The last Active key switches that object off
  // when the time is up, so it has to be made active again before the next pop.
  auto* animator = object->AddComponent<engine::Animator>();
  animator->AddState(state)
      .Scale("",
             {{0.0f, glm::vec3(0.4f)}, {0.12f, glm::vec3(1.15f)}, {0.22f, glm::vec3(1.0f)}, {seconds, glm::vec3(1.0f)}})
      .Active("", {{0.0f, true}, {seconds, false}});
}

// The catcher is an image with alpha 0: it draws nothing but still receives presses over the whole
// screen. Later helpers depend on the BattleHud that is added to the same object and stored in
// main here.
void TouchArea(MainLayer* main, GameObject* panel) {
  engine::RectTransform* area = LayerKit::FullScreen("BattleArea", panel);
  auto* catcher = area->gameObject()->AddComponent<engine::Image>();
  catcher->color = glm::vec4(0.0f);
  // Further back than its siblings, the full-screen catcher leaves the presses on the corner
  // buttons to them.
  area->gameObject()->SetAsFirstSibling();  // under every other part of the panel
  main->battleHud = area->gameObject()->AddComponent<BattleHud>();
}

// Six slots on a line; a level uses the last sumBatch of them. The first child of each lights up when the
// batch is reached; the last slot is the boss.
void BatchMarkers(BattleHud* hud, GameObject* panel) {
  // The row is only a holder; the slots are placed inside it by hand, from its centre.
  engine::RectTransform* row =
      DialogKit::Node("content", panel, {kMarkerGap * kMarkerSlots, kMarkerSize + 20.0f}, {0.0f, kMarkersY});
  hud->content = row->gameObject();
  auto dim = engine::SpriteFactory::Circle(int(kMarkerSize), HexColor(0x2b3a66, 0.85f), HexColor(0xffffff, 0.8f), 4.0f);
  auto lit = engine::SpriteFactory::Circle(int(kMarkerSize), HexColor(0x8be04e), HexColor(0xffffff), 4.0f);
  auto boss = engine::SpriteFactory::Circle(int(kMarkerSize), HexColor(0xff4040), HexColor(0xffffff), 4.0f);
  for (int i = 0; i < kMarkerSlots; ++i) {
    // Centres the row around 0: with six slots the middle index is 2.5, so slot 0 lands at -240,
    // slot 1 at -144 and slot 5 at 240.
    float x = (float(i) - (kMarkerSlots - 1) * 0.5f) * kMarkerGap;
    engine::Image* slot =
        DialogKit::Picture("Batch" + std::to_string(i), row->gameObject(), dim, glm::vec2(kMarkerSize), {x, 0.0f});
    slot->raycastTarget = false;
    bool last = i == kMarkerSlots - 1;
    // Has to remain the slot's first child, since that is the one that lights up. It is as large
    // as the dim circle and covers it fully when shown.
    engine::Image* cur = DialogKit::Picture("Cur", slot->gameObject(), last ? boss : lit, glm::vec2(kMarkerSize));
    cur->raycastTarget = false;
    cur->gameObject()->SetActive(false);
    // Pushed from left to right, so the index in batches is the slot number and the boss is the
    // last entry.
    hud->batches.emplace_back(slot->gameObject());
  }
}

// Five knives; each miss lights one red.
void KnifeMarks(BattleHud* hud, GameObject* panel) {
  engine::RectTransform* row =
      DialogKit::Node("knifes", panel, {kKnifeMarkGap * kKnifeMarks, 90.0f}, {0.0f, kKnifeMarksY});
  auto knife = engine::SpriteLibrary::Get("KnifeUI/Knife01");
  for (int i = 0; i < kKnifeMarks; ++i) {
    // The same centring as the batch markers: the middle index is 2, so the five knives stand at
    // -168, -84, 0, 84 and 168.
    float x = (float(i) - (kKnifeMarks - 1) * 0.5f) * kKnifeMarkGap;
    engine::Image* base =
        DialogKit::Picture("Knife" + std::to_string(i), row->gameObject(), knife, kKnifeMarkSize, {x, 0.0f});
    base->raycastTarget = false;
    base->preserveAspect = true;
    // The same sprite at the same size, tinted red and laid over the base knife, so showing it
    // turns the mark red without touching the base.
    engine::Image* red = DialogKit::Picture("Red", base->gameObject(), knife, kKnifeMarkSize);
    red->raycastTarget = false;
    red->preserveAspect = true;
    red->color = HexColor(0xff3030);
    // The hud keeps the component on the red copy, not the base knife, so its entries stand for
    // misses and start out hidden.
    hud->knifes.emplace_back(red->gameObject()->AddComponent<UIRedKnifeScale>());
    red->gameObject()->SetActive(false);
  }
}

// The gauge fills with the charge; the animator two levels above it glows when the skill is ready.
void SkillGauge(MainLayer* main, BattleHud* hud, GameObject* panel) {
  // The holder is 40 larger than the track each way and carries the animator, so the pulse scales
  // track, fill and label together.
  engine::RectTransform* holder = DialogKit::Node("SkillGauge", panel, kGaugeSize + glm::vec2(40.0f), kGaugeAt);
  auto track =
      engine::SpriteFactory::RoundedRect(int(kGaugeSize.x), int(kGaugeSize.y), kGaugeSize.y * 0.5f, HexColor(0x1d2a4e),
                                         HexColor(0x142040), HexColor(0xffffff, 0.7f), 4.0f);
  engine::Image* back = DialogKit::Picture("SkillTrack", holder->gameObject(), track, kGaugeSize);
  back->raycastTarget = false;
  auto fill = engine::SpriteFactory::RoundedRect(int(kGaugeSize.x), int(kGaugeSize.y), kGaugeSize.y * 0.5f,
                                                 HexColor(0xffe14a), HexColor(0xff8a1f));
  // 8 smaller than the track in both directions, which leaves a rim of 4 visible all round.
  engine::Image* gauge = DialogKit::Picture("skillRate", back->gameObject(), fill, kGaugeSize - glm::vec2(8.0f));
  gauge->raycastTarget = false;
  // A filled image is cut off at fillAmount instead of being squeezed, so the rounded end keeps
  // its shape while the charge grows. It starts at 0, an empty gauge.
  gauge->type = engine::Image::Type::Filled;
  gauge->fillMethod = engine::Image::FillMethod::Horizontal;
  gauge->fillAmount = 0.0f;
  main->skillRate = gauge;
  auto* animator = holder->gameObject()->AddComponent<engine::Animator>();
  // The pulse ends at the scale it began with, so a repeat shows no jump.
  animator->AddState("SkillTip", true)
      .Scale("", {{0.0f, glm::vec3(1.0f)}, {0.3f, glm::vec3(1.08f)}, {0.6f, glm::vec3(1.0f)}});
  // A single key at scale 1, which undoes whatever size the pulse had reached when it was left.
  animator->AddState("SkillTip_Idle").Scale("", {{0.0f, glm::vec3(1.0f)}});
  hud->skillTip = animator;
  DialogKit::Number("SkillLabel", holder->gameObject(), "#Skill#", {200.0f, 50.0f},
                    {-kGaugeSize.x * 0.5f - 10.0f, 50.0f}, UiStyle::kSmallSize);
}

// Three word pictures stacked 140 apart, with centres at y 260, 400 and 540. Each has its own
// animator, yet the state is called "Missed" on all of them, so that is the name to play for
// praise too.
void PopUps(BattleHud* hud, GameObject* panel) {
  engine::Image* missed =
      DialogKit::Picture("missed", panel, engine::SpriteLibrary::Get("UI/Missed"), {360.0f, 140.0f}, kPopAt);
  missed->raycastTarget = false;
  hud->missed = missed;
  // The image already starts with UI/Missed, so only the other picture has to be kept separately.
  hud->eMissed = engine::SpriteLibrary::Get("UI/eMissed");
  AddPop(missed->gameObject(), "Missed", kPopSeconds);
  missed->gameObject()->SetActive(false);

  engine::Image* praise = DialogKit::Picture("praise", panel, engine::SpriteLibrary::Get("UI/Praise0"),
                                             {460.0f, 150.0f}, kPopAt + glm::vec2(0.0f, 140.0f));
  praise->raycastTarget = false;
  hud->praise = praise;
  // Both lists are filled in step, so the same index gives the matching picture in either; a new
  // praise needs an entry in both.
  for (int i = 0; i < 4; ++i) {
    hud->praises.push_back(engine::SpriteLibrary::Get("UI/Praise" + std::to_string(i)));
    hud->ePraises.push_back(engine::SpriteLibrary::Get("UI/ePraise" + std::to_string(i)));
  }
  AddPop(praise->gameObject(), "Missed", kPopSeconds);
  praise->gameObject()->SetActive(false);

  engine::Image* skill = DialogKit::Picture("praiseSkill", panel, engine::SpriteLibrary::Get("UI/PraiseSkill0"),
                                            {460.0f, 150.0f}, kPopAt + glm::vec2(0.0f, 280.0f));
  skill->raycastTarget = false;
  hud->praiseSkill = skill;
  // Three pictures here against four for the plain praise, so an index into praises may be out of
  // range for praiseSkills.
  for (int i = 0; i < 3; ++i)
    hud->praiseSkills.push_back(engine::SpriteLibrary::Get("UI/PraiseSkill" + std::to_string(i)));
  for (int i = 0; i < 3; ++i)
    hud->ePraiseSkills.push_back(engine::SpriteLibrary::Get("UI/ePraiseSkill" + std::to_string(i)));
  AddPop(skill->gameObject(), "Missed", kPopSeconds);
  skill->gameObject()->SetActive(false);
}

// The floating score: a template copied at each hit into a full-screen layer, so its place is the root's.
void ScoreText(BattleHud* hud, GameObject* panel) {
  engine::RectTransform* layer = LayerKit::FullScreen("ScorePoint", panel);
  // The lambda captures nothing and takes all it needs from its parent argument, so it can serve
  // as a template.
  engine::Resources::Template build = [](GameObject* parent) {
    GameObject* holder = DialogKit::Node("adScore", parent, {240.0f, 90.0f})->gameObject();
    LocalizationText* text = DialogKit::Number("Text", holder, "+1", {240.0f, 90.0f}, {}, UiStyle::kTitleSize);
    text->raycastTarget = false;
    // The animation moves the child "Text" and leaves the holder alone, so the holder can be put
    // at the hit without the keys overwriting its place. The text rises 140 in one second, stays
    // opaque until 0.7 and has faded out at 1.2, so it still fades for 0.2 after it stops.
    auto* animator = holder->AddComponent<engine::Animator>();
    animator->AddState("AdScore")
        .Position("Text", {{0.0f, glm::vec3(0.0f)}, {1.0f, glm::vec3(0.0f, 140.0f, 0.0f)}}, engine::Ease::OutQuad)
        .Alpha("Text", {{0.0f, 1.0f}, {0.7f, 1.0f}, {1.2f, 0.0f}});
    // The template itself stays hidden, so a copy has to be made active before it can be seen.
    holder->SetActive(false);
    return holder;
  };
  GameObject* score = engine::Prefab::Instantiate(build, layer->gameObject());
  hud->adScore = score;
}

// AddPop gives the banner its animator, so callers can fetch that component from the returned
// object. The object comes back inactive.
GameObject* Banner(const std::string& name, GameObject* panel, const std::string& text, glm::vec4 top,
                   glm::vec4 bottom) {
  auto sprite = engine::SpriteFactory::RoundedRect(int(kTipSize.x), int(kTipSize.y), 36.0f, top, bottom,
                                                   HexColor(0xffffff), 6.0f);
  engine::Image* banner = DialogKit::Picture(name, panel, sprite, kTipSize, kTipAt);
  banner->raycastTarget = false;
  DialogKit::Number("Text", banner->gameObject(), text, kTipSize - glm::vec2(40.0f, 20.0f), {}, UiStyle::kButtonSize);
  AddPop(banner->gameObject(), "BossTip", kTipSeconds);
  banner->gameObject()->SetActive(false);
  return banner->gameObject();
}

// Both banners use the state "BossTip" and the same place; the award banner is made second and
// would cover the boss banner if both were shown.
void Tips(BattleHud* hud, GameObject* panel) {
  hud->bossTip = Banner("bossTip", panel, "#Boss Coming#", HexColor(0xff5a3d), HexColor(0xb8241c))
                     ->GetComponent<engine::Animator>();
  hud->superAwardTip = Banner("superAwardTip", panel, "#Super Award#", HexColor(0xffd24a), HexColor(0xff8a1f))
                           ->GetComponent<engine::Animator>();
}

// The coin level: its 15-second count-down with the last seconds' ring, the hints and the finger's marker.
void CoinLevel(BattleHud* hud, GameObject* panel) {
  // The pill holds both the number and the ring, so hiding it hides them too, while the ring also
  // has its own switch for the last seconds.
  GameObject* point = MainLayerParts::Pill("coinTimeBackPoint", panel, {220.0f, 110.0f}, kCountdownAt);
  hud->coinTimeBackPoint = point;
  hud->coinTimeBack = DialogKit::Number("coinTimeBack", point, "15", {200.0f, 100.0f}, {}, UiStyle::kTitleSize);
  auto ring = engine::SpriteFactory::Circle(150, glm::vec4(0.0f), HexColor(0xff4040), 8.0f);
  engine::Image* anim = DialogKit::Picture("timeBackAnim", point, ring, glm::vec2(150.0f));
  anim->raycastTarget = false;
  auto* pulse = anim->gameObject()->AddComponent<engine::Animator>();
  pulse->AddState("Pulse", true).Scale("", {{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(1.3f)}, {1.0f, glm::vec3(1.0f)}});
  // As the default state the pulse needs no call to play: showing the ring is enough.
  pulse->SetDefaultState("Pulse");
  hud->timeBackAnim = anim->gameObject();
  anim->gameObject()->SetActive(false);
  point->SetActive(false);

  engine::RectTransform* guide = DialogKit::Node("guideArea", panel, {1000.0f, 300.0f}, {0.0f, -420.0f});
  hud->guideArea = guide->gameObject();
  DialogKit::Number("Caption", guide->gameObject(), "#Swipe Shoot#", {800.0f, 80.0f}, {0.0f, 110.0f});
  DialogKit::Number("Left", guide->gameObject(), "<<<", {300.0f, 100.0f}, {-300.0f, 0.0f}, UiStyle::kTitleSize);
  DialogKit::Number("Right", guide->gameObject(), ">>>", {300.0f, 100.0f}, {300.0f, 0.0f}, UiStyle::kTitleSize);
  // Children count in the order they were made: 0 is the caption, 1 and 2 are the arrows. Only the
  // arrows are hidden, so a new child must be added after them or these numbers changed.
  for (int i = 1; i <= 2; ++i) guide->gameObject()->GetChild(i)->SetActive(false);
  guide->gameObject()->SetActive(false);  // shown by the coin level of the tutorial

  LocalizationText* tip = DialogKit::Number("coinlevelTip", panel, "#Swipe Shoot#", {800.0f, 90.0f}, {0.0f, -520.0f});
  hud->coinlevelTip = tip->gameObject();
  tip->gameObject()->SetActive(false);

  auto marker = engine::SpriteFactory::Circle(90, HexColor(0xffffff, 0.35f), HexColor(0xffd24a), 6.0f);
  // Its parent fills the screen, so the marker's position counts from the screen's centre,
  // wherever the finger is.
  engine::Image* effect = DialogKit::Picture("effectPoint", LayerKit::FullScreen("TouchPoint", panel)->gameObject(),
                                             marker, glm::vec2(90.0f));
  effect->raycastTarget = false;
  hud->effectPoint = effect->gameObject();
  effect->gameObject()->SetActive(false);
}

// The relive count-down of the panel itself (the dialog has its own).
void ReliveCountdown(BattleHud* hud, GameObject* panel) {
  GameObject* relive = MainLayerParts::Pill("relive", panel, {240.0f, 120.0f}, {0.0f, 0.0f});
  hud->relive = relive;
  // The "4" is just the text it starts with; the hud keeps the label so that the number can be
  // changed.
  hud->timeBack = DialogKit::Number("timeBack", relive, "4", {220.0f, 110.0f}, {}, UiStyle::kTitleSize);
  relive->SetActive(false);
}

}  // namespace

// Expects main and panel to exist already and is meant to run once per panel, since each call adds
// a full new set of objects.
void BattleHudParts::Build(MainLayer* main, GameObject* panel) {
  TouchArea(main, panel);
  // Read only after TouchArea, which sets this field; before that there would be no hud to hand to
  // the helpers.
  BattleHud* hud = main->battleHud.get();
  BatchMarkers(hud, panel);
  KnifeMarks(hud, panel);
  SkillGauge(main, hud, panel);
  PopUps(hud, panel);
  ScoreText(hud, panel);
  Tips(hud, panel);
  CoinLevel(hud, panel);
  ReliveCountdown(hud, panel);
  // One corner, two buttons: back to the workshop before the battle starts, the pause while it runs.
  engine::Button* back = MainLayerParts::IconButton("SynthesisBtn", panel, UiStyle::kSecondary, kPauseSize, kPauseAt,
                                                    "KnifeUI/Knife05", "#Workshop#");
  hud->synthesisBtn = back->gameObject();
  // Made later at the same place and size, so it lies over the workshop button if both are active.
  // The hud keeps both objects so that one can be shown at a time.
  engine::Button* pause = MainLayerParts::IconButton("PauseBtn", panel, UiStyle::kSecondary, kPauseSize, kPauseAt,
                                                     "KnifeUI/Knife05", "#Workshop#");
  hud->pauseBtn = pause->gameObject();
}
