#include <gtest/gtest.h>

#include "content/builders/tutorial/GuideParts.h"
#include "content/builders/ui/DialogKit.h"
#include "engine/ui/EventTrigger.h"
#include "game/core/DynamicData.h"
#include "game/tutorial/GuidePointRwo.h"
#include "game/tutorial/GuideRecord.h"
#include "game/tutorial/GuideSkill.h"
#include "game/tutorial/GuideStartBtn.h"
#include "game/tutorial/GuideSynthesisPlane.h"
#include "game/ui/GuideTipDlg.h"
#include "tests/game/rewards/DlgFixture.h"

namespace {

using engine::GameObject;

// The steps built on a small stand-in of the main screen: its start and buy buttons in a panel, the grid.
class GuideStepsTest : public DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    DynamicData& run = DynamicData::Instance();
    run.isGuideSkilling = false;
    run.isGuideTip = false;
    run.skillRate = 0.0f;
    layer = DialogKit::Node("MainLayer", root, {1080.0f, 1920.0f})->gameObject();
    // The layer is built switched off, so a test can still change the record or a step's settings
    // before activation sets the steps going.
    layer->SetActive(false);
    panel = DialogKit::Node("airportManager", layer, {1080.0f, 1920.0f})->gameObject();
    // This filler takes index 0, which puts the start button at 1 and the buy button at 2. A
    // button put back at the front or the end of the panel, not in its old place, is thereby
    // noticed.
    DialogKit::Node("Before", panel, {10.0f, 10.0f});
    start = DialogKit::PrimaryButton("StartBtn", panel, "", {300.0f, -800.0f})->gameObject();
    buy = DialogKit::PrimaryButton("PlaneBtn", panel, "", {0.0f, -800.0f})->gameObject();
    DialogKit::Node("Grid", panel, {600.0f, 600.0f});
    GuideParts::Steps(nullptr, layer);
  }
  template <class Step>
  Step* StepOf(const std::string& name) {
    // The search includes inactive objects, so a step can be fetched before the layer is switched
    // on.
    return layer->FindDeep(name, true)->GetComponent<Step>();
  }
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const auto& e : host->events())
      if (e.event == "gt_guide") out.push_back(e.attribute);
    return out;
  }
  static std::string Report(int number, const std::string& name) {
    // The reports are compared as whole strings, so the order of the keys and the spacing matter
    // as much as the values.
    return R"({"guide_type":"新手引导","guide_id":)" + std::to_string(number) + R"(,"guide_name":")" + name + R"("})";
  }
  void Raise(EventKey key) { EventManager::Instance()->TriggerEvent(key); }
  // Sends only the pointer-down, with no release or click after it, so the controls tapped this
  // way must react to the press itself.
  static void Tap(GameObject* control) {
    engine::PointerEventData press;
    control->GetComponent<engine::EventTrigger>()->OnPointerDown(press);
  }

  GameObject* layer = nullptr;
  GameObject* panel = nullptr;
  GameObject* start = nullptr;
  GameObject* buy = nullptr;
};

TEST_F(GuideStepsTest, TheStartStepLiftsTheButtonAndGivesItBackOnceDone) {
  layer->SetActive(true);
  Frames(40);  // one frame, the half-second fade
  auto* step = StepOf<GuideStartBtn>("GuideStartBtn");
  EXPECT_TRUE(step->backGround->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(step->backGround->color.a, 0.6f);
  EXPECT_EQ(start->parent(), step->backGround->gameObject()) << "lifted above the darkening";
  EXPECT_TRUE(step->GuideFinger->activeSelf());
  EXPECT_TRUE(LoggedContaining("教学"));

  start->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(GuideRecord::IsDone(GuideId::StartBtn));
  EXPECT_EQ(Reports(), std::vector<std::string>{Report(1, "开始游戏")});
  EXPECT_EQ(start->parent(), panel);
  EXPECT_EQ(start->GetSiblingIndex(), 1) << "back in its own place";
  EXPECT_FALSE(step->backGround->gameObject()->activeSelf());

  // Neither another press nor a fresh activation of the screen may bring the finished step back or
  // send its report twice.
  start->GetComponent<engine::Button>()->Press();
  layer->SetActive(false);
  layer->SetActive(true);
  Frames(40);
  EXPECT_FALSE(step->isShowing()) << "a done step never shows again";
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(GuideStepsTest, TheStartStepWaitsForTheStepItFollows) {
  // The record holds no Skill step, so the start step must stay hidden even though nothing else
  // holds it back.
  StepOf<GuideStartBtn>("GuideStartBtn")->lastId = GuideId::Skill;
  layer->SetActive(true);
  Frames(40);
  EXPECT_FALSE(StepOf<GuideStartBtn>("GuideStartBtn")->isShowing());
  EXPECT_EQ(start->parent(), panel);
}

TEST_F(GuideStepsTest, AStepInterruptedByItsScreenGoingAwayPutsEverythingBack) {
  // With the start step recorded as done, it does not show on activation and leaves the screen to
  // the step under test. The later tests do the same.
  data().completeGuids.push_back(GuideId::StartBtn);
  layer->SetActive(true);
  Frames(1);
  Raise(EventKey::GuideSynthesisBtn);
  Frames(40);
  EXPECT_NE(buy->parent(), panel);
  // The screen goes away while the buy button is lifted. The button must return to index 2, and
  // the step must be neither recorded nor reported, since the player never finished it.
  layer->SetActive(false);
  EXPECT_EQ(buy->parent(), panel);
  EXPECT_EQ(buy->GetSiblingIndex(), 2);
  EXPECT_FALSE(GuideRecord::IsDone(GuideId::SynthesisBtn));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(GuideStepsTest, TapToShootReportsTwoThenFourOnTheSecondStageOnly) {
  struct Case {
    bool done;
    int batch;
    int report;
  };
  // An unfinished step reports 2 on either of the first two stages. Once done, it reports 4 on
  // stage index 1 and gives 0, meaning no report, on indexes 0 and 2.
  for (const Case& c : {Case{false, 0, 2}, Case{false, 1, 2}, Case{true, 1, 4}, Case{true, 0, 0}, Case{true, 2, 0}})
    EXPECT_EQ(GuideRecord::PointerTwoReport(c.done, c.batch), c.report) << c.done << " " << c.batch;
}

TEST_F(GuideStepsTest, TapToShootShowsEachTimeAndThePressEndsIt) {
  data().completeGuids.push_back(GuideId::StartBtn);
  layer->SetActive(true);
  auto* step = StepOf<GuidePointRwo>("GuidePointRwo");
  // The second round shows that this step, unlike the start step, comes back after being done;
  // only its report is held back.
  for (int round = 0; round < 2; ++round) {
    Raise(EventKey::EventPointTwo);
    GameObject* area = step->target.get();
    ASSERT_TRUE(area->activeInHierarchy());
    EXPECT_EQ(area->parent(), step->backGround->gameObject());
    Tap(area);
    EXPECT_FALSE(area->activeSelf());
    EXPECT_FALSE(step->backGround->gameObject()->activeSelf());
  }
  EXPECT_EQ(Reports(), std::vector<std::string>{Report(2, "点击射击")}) << "no stage counter: nothing reported again";
}

TEST_F(GuideStepsTest, TheSkillStepShowsOnceWhileItRuns) {
  data().completeGuids.push_back(GuideId::StartBtn);
  layer->SetActive(true);
  auto* step = StepOf<GuideSkill>("GuideSkill");
  Raise(EventKey::GuideSkill);
  Frames(2);
  ASSERT_TRUE(step->skillBtn->activeInHierarchy());
  // Raised again while the step is showing, the event must only be logged and dropped, so the
  // single tap below still yields exactly one report.
  Raise(EventKey::GuideSkill);
  EXPECT_TRUE(LoggedContaining("返回"));
  Tap(step->skillBtn.get());
  EXPECT_FALSE(step->skillBtn->activeSelf());
  EXPECT_GE(DynamicData::Instance().skillRate, 1.0f) << "the button charges the skill for the throw";
  EXPECT_EQ(Reports(), std::vector<std::string>{Report(5, "释放大招")});
}

TEST_F(GuideStepsTest, TheMergeStepEndsAsSoonAsTheBestKnifePassesOne) {
  data().completeGuids.push_back(GuideId::StartBtn);
  layer->SetActive(true);
  Raise(EventKey::EventSynthesis);
  Frames(40);
  // The grid is searched for from the layer because the running step has moved it out of its
  // panel.
  GameObject* grid = layer->FindDeep("Grid", true);
  EXPECT_NE(grid->parent(), panel);
  // No press or event ends this step. It has to notice the raised level by itself within three
  // frames, then return both the grid and the buy button.
  data().curMaxKnifeLevel = 2;
  Frames(3);
  EXPECT_EQ(grid->parent(), panel);
  EXPECT_EQ(buy->parent(), panel);
  EXPECT_EQ(Reports(), std::vector<std::string>{Report(8, "合成飞刀")});
}

TEST_F(GuideStepsTest, TheTipDialogLetsTheBattleGoOn) {
  auto* dlg = Open<GuideTipDlg>("GuideTipDlg");
  EXPECT_EQ(dlg->Tip->text, "Merge up to level 30 to own the Tyrannosaurus!");
  EXPECT_EQ(dlg->HideText->text, "Try It Now");
  Press(dlg, "HideBtn");
  // SetUp cleared this flag, so finding it set shows that closing the dialog is what did it.
  EXPECT_TRUE(DynamicData::Instance().isGuideTip);
  EXPECT_EQ(Reports(), std::vector<std::string>{Report(3, "立即体验")});
}

}  // namespace
