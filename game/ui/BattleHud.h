#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/assets/SoundId.h"
#include "game/battle/BattleView.h"
#include "game/core/SceneLookup.h"

class UIRedKnifeScale;

// The battle half of the main screen: starting, pausing and resuming a battle, the heads-up display (batch
// markers, knife marks, skill gauge), the press and swipe input of the battle area, the short pop-ups
// (missed, praise, score), the boss and super-award tips, the coin level's count-down and hints, the relive
// and game-over count-downs and the music change between themes. MainLayer forwards its battle operations
// here, and the battle reaches the screen through it (BattleView). The component sits on the battle panel's
// full-screen touch area "BattleArea", under its buttons.
class BattleHud : public engine::Component,
                  public BattleView,
                  public SceneLookup<BattleHud>,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IInitializePotentialDragHandler,
                  public engine::IDragHandler {
 public:
  // The main screen's battle half (the last one made), or null before the main screen exists.
  using SceneLookup<BattleHud>::Instance;
  using SceneLookup<BattleHud>::Required;

  // Scene references (set by the battle panel's template).
  std::vector<engine::Ref<engine::GameObject>> batches;
  engine::Ref<engine::GameObject> content;
  std::vector<engine::Ref<engine::GameObject>> tempBarch;
  std::vector<engine::Ref<UIRedKnifeScale>> knifes;
  engine::Ref<engine::Image> missed;
  // The English picture of "missed".
  std::shared_ptr<engine::Sprite> eMissed;
  engine::Ref<engine::Image> praise;
  std::vector<std::shared_ptr<engine::Sprite>> praises;
  engine::Ref<engine::Image> praiseSkill;
  std::vector<std::shared_ptr<engine::Sprite>> praiseSkills;
  // The English pictures of the two lists, used as eMissed is.
  std::vector<std::shared_ptr<engine::Sprite>> ePraises;
  std::vector<std::shared_ptr<engine::Sprite>> ePraiseSkills;
  engine::Ref<engine::GameObject> adScore;
  engine::Ref<engine::Animator> bossTip;
  engine::Ref<engine::Animator> superAwardTip;
  engine::Ref<engine::GameObject> relive;
  engine::Ref<engine::Text> timeBack;
  engine::Ref<engine::GameObject> coinTimeBackPoint;
  engine::Ref<engine::Text> coinTimeBack;
  engine::Ref<engine::GameObject> timeBackAnim;
  engine::Ref<engine::GameObject> guideArea;
  engine::Ref<engine::GameObject> coinlevelTip;
  engine::Ref<engine::GameObject> pauseBtn;
  engine::Ref<engine::GameObject> synthesisBtn;
  engine::Ref<engine::GameObject> coinPoint;
  engine::Ref<engine::GameObject> effectPoint;
  // The animator two levels above the skill gauge.
  engine::Ref<engine::Animator> skillTip;

  glm::vec2 touchFirst{0.0f};
  glm::vec2 touchSecond{0.0f};
  float timer = 0.0f;
  float offsetTime = 0.05f;
  float coinTime = 0.0f;
  bool isTouching = false;
  // From the start button until the workshop is shown other than by the pause: the pause button shows then,
  // the way back to the workshop otherwise.
  bool inBattle = false;

  void Awake() override;
  void Update() override;

  // "StartBtn": starts a battle, or resumes a paused one.
  void StartBtn();
  // "PauseBtn".
  void PauseBtn();
  // "ReStartBtn": the run state reset.
  void Settment();
  // 0.1 s after a start: the first knife on the stage.
  void CreateKnife();

  void BatchesShow();
  void ShowCurBatch() override;
  void ShowCurKnife();
  void HideRedKnife() override;
  void ShowMissed() override;
  void ShowPraise() override;
  void ShowPraise(int i) override;
  void ShowPraiseSkill();
  void ShowAdScore(int score, const glm::vec3& worldPos) override;
  void ShowBossTip() override;
  void ShowSuperAwardTip() override;
  void CoinTimeBackPoint() override;
  void Refresh() override;
  void HideTopUI(int value) override;
  void ShowSwipeGuide(bool shown) override;
  void HideCoinLevelHints() override;
  engine::GameObject* TouchMarker() override;
  void OfferRevive(bool firstTime) override;
  void ShowGuideTip() override;
  bool GuideTipShown() const override;
  void ShowWin() override;
  void ChangeMainSound();
  void Relive();
  void OverGame();
  void ShowGameOver();
  void GuidePlayGame();

  // Battle-area input: a press launches (outside the coin level); a drag sets moveDis.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

  // A finger (or an arrow key) sweeps the stand in the coin level now.
  static bool IsSweeping() { return BattleView::IsSweeping(); }

  // The music that follows a theme id; none keeps the current music.
  static std::optional<SoundId> ThemeMusic(int themeId);

 private:
  static constexpr float kKnifeDelay = 0.1f;
  static constexpr int kMarkerSlots = 6;
  static constexpr int kKnifeMarks = 5;
  static constexpr float kCoinIdleSeconds = 2.0f;
  static constexpr int kCoinCountdown = 15;
  static constexpr float kReliveSeconds = 4.0f;
  static constexpr float kOverSeconds = 2.0f;
  static constexpr float kScoreSeconds = 1.5f;
  static constexpr float kKeySweepPixels = 600.0f;  // per second, while an arrow is held

  void StartBattle();
  void ResumeBattle();
  void SkillTip();
  void ShowPraiseSprite(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int count);
  // The English pictures when the game speaks English and a full list of them exists.
  static const std::vector<std::shared_ptr<engine::Sprite>>& InLanguage(
      const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
      const std::vector<std::shared_ptr<engine::Sprite>>& english);
  void Press(const glm::vec2& screen);
  void DragTo(const glm::vec2& screen);
  void UpdateCoinHints();
  void ReadKeys();
  engine::Routine ICreateKnife();
  engine::Routine ICoinTimeBackPoint();
  engine::Routine Timer(float seconds, bool ending);
  engine::Routine IShowGameOver();
  engine::Routine SoundMainChange();
  engine::Routine IDestroyAfter(engine::Ref<engine::GameObject> object, float seconds);
  bool KeySweeping() const override { return keySweeping_; }

  engine::RoutineHandle createKnife_;
  engine::RoutineHandle coinTimeBackCor_;
  engine::RoutineHandle reliveCor_;
  engine::RoutineHandle overGameCor_;
  engine::RoutineHandle gameOverCor_;
  engine::RoutineHandle mainSoundCor_;
  std::shared_ptr<engine::Sprite> missedSprite_;
  bool keySweeping_ = false;
  float keyX_ = 0.0f;
};
