/*
 * Tests the skill preview, which opens a fan of knives while the game time is frozen and then lets
 * them fly off. The number of knives follows the best level in the record. The fan turns on real
 * time, since game time stands at zero, whereas flight and lifetime run on game time. Finishing,
 * pausing or hiding the preview must give the frozen time back, or the game would stay stopped.
 */
#include "game/workshop/KnifeSkillShow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScale.h"
#include "engine/physics/Rigidbody.h"
#include "game/workshop/ShowKnifeSkillMove.h"
#include "support/RecordFixture.h"

using engine::GameObject;

namespace {

class KnifeSkillShowTest : public RecordFixture {
 protected:
  void SetUp() override {
    RecordFixture::SetUp();
    GameObject* view = GameObject::Create("KnifeSkillView");
    // The view stays inactive until its fields and the 30 knife makers are set, so the component
    // does not start half filled.
    view->SetActive(false);
    show = view->AddComponent<KnifeSkillShow>();
    show->_isDestory = true;
    show->skillPoint = GameObject::Create("skillPoint", view)->transform();
    for (int level = 1; level <= 30; ++level) show->knifes.push_back(PreviewKnife);
    view->SetActive(true);
  }
  void TearDown() override { RecordFixture::TearDown(); }
  // Two levels deep: the fan turns the root, and the knife below it flies on its own.
  static GameObject* PreviewKnife(GameObject* parent) {
    GameObject* root = GameObject::Create("SkillKnife", parent);
    GameObject* knife = GameObject::Create("Knife", root);
    knife->AddComponent<engine::Rigidbody>()->useGravity = false;
    knife->AddComponent<ShowKnifeSkillMove>();
    return root;
  }
  std::vector<float> FanAngles() const {
    std::vector<float> angles;
    for (const auto& knife : show->skillPoint->gameObject()->children())
      if (!knife->isDestroying()) {
        // Euler angles come back as 0 to 360, so a knife turned by -12 reads 348 and is mapped
        // back. Knives already being destroyed are left out of the fan.
        float z = std::round(knife->transform()->localEulerAngles().z);
        angles.push_back(z > 180 ? z - 360 : z);
      }
    return angles;
  }
  int Knives() const { return int(FanAngles().size()); }

  KnifeSkillShow* show = nullptr;
};

TEST_F(KnifeSkillShowTest, FanAnglesAlternateOutwardsByTwelveDegrees) {
  // Odd places turn to the negative side, even ones to the positive: place 3 is the second pair,
  // -2 * 12 = -24.
  const std::pair<int, float> cases[] = {{0, 0}, {1, -12}, {2, 12}, {3, -24}, {4, 24}, {28, 168}, {29, -180}};
  for (auto [i, angle] : cases) EXPECT_FLOAT_EQ(KnifeSkillShow::FanAngle(i), angle) << i;
}

TEST_F(KnifeSkillShowTest, FanOpensInHalfASecondWhileTheGameStandsStill) {
  AppData::Instance().curMaxKnifeLevel = 5;
  show->Skill();
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  EXPECT_EQ(Knives(), 5);

  Frames(20);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  Frames(15);  // the outer knives turn 24 degrees at 48 a second: open after 0.5 s, as the time runs again
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(FanAngles(), (std::vector<float>{0, -12, 12, -24, 24}));
}

TEST_F(KnifeSkillShowTest, KnivesFlyTowardsTheirTipsAndGoAfterOneAndAHalfSeconds) {
  AppData::Instance().curMaxKnifeLevel = 1;
  show->Skill();
  // 40 frames are 0.67 s: half a second for the fan and about 0.17 s of flight, some 1.3 units at
  // speed 8.
  Frames(40);
  GameObject* knife = show->skillPoint->gameObject()->GetChild(0)->GetChild(0);
  EXPECT_LT(knife->transform()->position().y, -0.5f) << "flies along its -up at 8 units a second";

  Frames(100);  // 1.5 s of game time after the fan, which froze the time for half a second
  EXPECT_EQ(Knives(), 0);
}

TEST_F(KnifeSkillShowTest, ShownPreviewRepeatsAndPausingLetsTimeRunAndClearsTheFan) {
  AppData::Instance().curMaxKnifeLevel = 3;
  show->isShow = true;
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the timer starts past its period: the first fan opens at once";
  EXPECT_EQ(Knives(), 3);

  show->PauseSkillShow();
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(Knives(), 0);
}

TEST_F(KnifeSkillShowTest, HidingTheDialogMidFanLetsTimeRun) {
  show->Skill();
  Frames(2);
  ASSERT_EQ(engine::Time::timeScale, 0.0f);
  // No frame runs between hiding and the check, so the time must be released by the hiding itself.
  show->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(KnifeSkillShowTest, TheFanGivesBackOnlyItsOwnFreeze) {
  // Two holders slow the time at once. While the fan is open its zero wins, and when it lets go
  // the time returns to 0.3, not to 1.
  engine::TimeScale::Request("slow motion", 0.3f);
  show->Skill();
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale, 0.0f);
  show->PauseSkillShow();
  EXPECT_EQ(engine::Time::timeScale, 0.3f) << "the slow motion still holds";
}

}  // namespace
