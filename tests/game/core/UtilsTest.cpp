/*
 * Covers the shared helpers: record times, the cached current day, hex and digest texts, shortened
 * numbers, picture names, the growing random chance and the projection from world to interface.
 * Most of them are plain functions, but some lean on global state, namely the device clock, the
 * cached day, propIndex and the screen size. Tests that change such state put it back, partly
 * through their fixtures, so the order of the tests does not matter. The projection tests need an
 * engine scene with a main camera.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;

// Collects the error lines logged while it lives.
class ErrorLines {
 public:
  ErrorLines()
      : id_(engine::Log::AddSink([this](engine::Log::Level level, const std::string& line) {
          // Keeps error lines only, so other output cannot upset the line counts the tests check.
          if (level == engine::Log::Level::Error) lines.push_back(line);
        })) {}
  // The sink captured this object, so it has to be removed before the object is gone.
  ~ErrorLines() { engine::Log::RemoveSink(id_); }
  std::vector<std::string> lines;

 private:
  int id_;
};

// Tests that touch the device clock or "today" leave both as they found them.
class UtilsClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The clock goes back first, so a day taken after the reset comes from the system clock.
    engine::DeviceClock::UseSystem();
    Utils::ResetToday();
  }
};

TEST(UtilsTest, RecordSecondsCountFromEightInTheMorningOfNewYear1970) {
  EXPECT_EQ(Utils::GetDateTime(DateTime::FromCivil(1970, 1, 1, 8)), 0u);
  // 20811 whole days after the base plus one hour: 20811 x 86400 + 3600 = 1798074000.
  EXPECT_EQ(Utils::GetDateTime(DateTime::FromCivil(2026, 12, 24, 9)), 1798074000u);
  EXPECT_EQ(Utils::GetDateTime(DateTime::FromCivil(1970, 1, 1, 8, 0, 1, 999)), 1u);  // the fraction is dropped
}

TEST(UtilsTest, RecordSecondsBeforeTheBaseAreZeroWithALogLine) {
  ErrorLines errors;
  // One second early would be -1, which an unsigned result cannot hold. The 0 equals that of the
  // base itself, so only the log line tells them apart.
  EXPECT_EQ(Utils::GetDateTime(DateTime::FromCivil(1970, 1, 1, 7, 59, 59)), 0u);
  ASSERT_EQ(errors.lines.size(), 1u);
  // rfind with position 0 tests for a prefix; the rest of the line is left open.
  EXPECT_EQ(errors.lines[0].rfind("时间转换成秒数-Exception:", 0), 0u) << errors.lines[0];
}

TEST(UtilsTest, RecordSecondsTurnBackIntoTheDateTime) {
  const DateTime t = DateTime::FromCivil(2026, 12, 24, 9, 30, 15);
  EXPECT_EQ(Utils::dtVal2Bcd(Utils::GetDateTime(t)), t);
  EXPECT_EQ(Utils::dtVal2Bcd(0), DateTime::FromCivil(1970, 1, 1, 8));
}

TEST(UtilsTest, ACorruptHugeRecordTimeIsHeldAtTheLastDateWithALogLine) {
  ErrorLines errors;
  // The largest 64-bit count lies far past year 9999, so the result stops at the last second of
  // that year.
  EXPECT_EQ(Utils::dtVal2Bcd(std::numeric_limits<uint64_t>::max()), DateTime::FromCivil(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(UtilsTest, DateEqualComparesTheCalendarDayOnly) {
  EXPECT_TRUE(Utils::DateEqual(DateTime::FromCivil(2026, 12, 24, 0), DateTime::FromCivil(2026, 12, 24, 23, 59, 59)));
  // One second apart but on different days, while the line below has the same day and month in
  // another year; neither pair is equal.
  EXPECT_FALSE(Utils::DateEqual(DateTime::FromCivil(2026, 12, 24, 23, 59, 59), DateTime::FromCivil(2026, 12, 25)));
  EXPECT_FALSE(Utils::DateEqual(DateTime::FromCivil(2026, 12, 24), DateTime::FromCivil(2025, 12, 24)));
}

TEST_F(UtilsClockTest, TodayIsTakenOnceUntilReset) {
  engine::DeviceClock::Set(DateTime::FromCivil(2026, 12, 24, 23, 0));
  Utils::ResetToday();
  EXPECT_EQ(Utils::today(), DateTime::FromCivil(2026, 12, 24, 23, 0));
  // Two hours past 23:00 cross midnight. The cached day stays on the 24th while Now already reads
  // 01:00 on the 25th.
  engine::DeviceClock::Advance(7200);
  EXPECT_EQ(Utils::today(), DateTime::FromCivil(2026, 12, 24, 23, 0));
  EXPECT_EQ(Utils::Now(), Utils::GetDateTime(DateTime::FromCivil(2026, 12, 25, 1, 0)));
  Utils::ResetToday();
  EXPECT_EQ(Utils::today(), DateTime::FromCivil(2026, 12, 25, 1, 0));
}

TEST(UtilsTest, HexTextsOfBytesAndMd5) {
  // Two digits per byte with leading zeros, in lower case; GetMD5 gives upper case.
  EXPECT_EQ(Utils::GetbyteToString({0x00, 0x0f, 0xa5, 0xff}), "000fa5ff");
  EXPECT_EQ(Utils::GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Utils::GetMD5("玩家小刀"), "8EA36CF4D054668EA262E9820E890897");  // UTF-8 bytes
}

struct NumCase {
  double num;
  const char* text;
};

TEST(UtilsTest, BigNumberText) {
  // Decimals are cut, not rounded: 999999 / 1000 = 999.999 shows as 999.9K. An exact multiple
  // drops its decimal, as in 2K, and the bounds are single-precision values, so 1e12 is not an
  // exact multiple. Positive amounts under one show 1, while negative ones lose their fraction and
  // get no suffix.
  const NumCase cases[] = {
      {1500, "1.5K"},
      {1000, "1K"},
      {2000, "2K"},
      {999999, "999.9K"},
      {123456789, "123.4M"},
      {999999999999, "999.9B"},
      {1e12, "1.0T"},  // 1e12 / 999999995904 = 1.000000004096
      {2.5e15, "2.5P"},
      {3e27, "3.0S"},
      {0, "0"},
      {0.3, "1"},
      {1.4, "1"},
      {1.6, "1"},
      {999.9, "999"},
      {-5.5, "-5"},
      {-0.5, "0"},
      {-1500, "-1500"},
      // The last bound is 1e30 in single precision, a little above the double 1e30.
      {1e30, "1000.0S"},
      {double(1e30f), "1000000015047466219876688855040"},  // past the last row: the integer part
      {std::nan(""), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const NumCase& c : cases) EXPECT_EQ(Utils::SetNumGUI(c.num), c.text) << c.num;
}

TEST(UtilsTest, SlotNumberTextHasNoOneForSmallAmounts) {
  const NumCase cases[] = {{0.3, "0"}, {1.4, "1"}, {12.5, "12"}, {1500, "1.5K"}, {123456789, "123.4M"}};
  for (const NumCase& c : cases) EXPECT_EQ(Utils::SetNumSlotGUI(c.num), c.text) << c.num;
}

TEST(UtilsTest, KnifePictureNamesPutTheLevelAfterTheZero) {
  EXPECT_EQ(Utils::KnifeSpriteName(7), "KnifeUI/Knife07");
  // The zero is a fixed part of the name, not padding, so 12 becomes 012.
  EXPECT_EQ(Utils::KnifeSpriteName(12), "KnifeUI/Knife012");
}

TEST(UtilsTest, ProcConstantForAThreePercentChance) {
  const float c = Utils::PRDRandom::CfromP(0.032f);
  // The constant is the chance of the first attempt and grows with each failure, so about 0.16 %
  // at the start averages 3.2 %.
  EXPECT_NEAR(c, 0.001575f, 0.000005f);
  EXPECT_NEAR(Utils::PRDRandom::PfromC(c), 0.032f, 0.0001f);
  EXPECT_FLOAT_EQ(Utils::PRDRandom::PfromC(1.0f), 1.0f);
  EXPECT_EQ(Utils::PRDRandom::CfromP(0.0f), 0.0f);
}

TEST(UtilsTest, ProcChanceGrowsWithEachFailureAndResetsOnAProc) {
  engine::Random::Seed(7);
  // propIndex is shared by all callers and counts the attempts since the last proc, starting at 1;
  // the test sets it at both ends.
  Utils::propIndex = 1;
  // 3000 draws at 0.032 mean 96 procs on average; the tolerance of 0.008 accepts about 72 to 120.
  constexpr int kDraws = 3000;
  int procs = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int before = Utils::propIndex;
    bool isProp = false;
    // The result comes back both as the return value and through the reference, and the two have
    // to agree.
    EXPECT_EQ(Utils::GetPseudoRandom(0.032f, isProp), isProp);
    EXPECT_EQ(Utils::propIndex, isProp ? 1 : before + 1);
    procs += isProp;
  }
  // Over many attempts the procs come at the asked chance.
  EXPECT_NEAR(double(procs) / kDraws, 0.032, 0.008);
  Utils::propIndex = 1;
}

}  // namespace

namespace {

// A main camera at the battle's eye height looking down the z axis, and a game view of the given size.
class UtilsProjectionTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    // The helpers are not handed a camera and have to find this one themselves; the tag marks it
    // as the main one.
    object->tag = "MainCamera";
    object->transform()->localPosition = {0.0f, 1.26f, -7.0f};
    camera = object->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    // The screen size is global, so the usual size is restored for the tests that follow.
    engine::Screen::SetSize(1080, 1920);
    EngineFixture::TearDown();
  }
  engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(UtilsProjectionTest, ScreenPositionIsFromTheRootCentreInReferencePixels) {
  // The second screen is half as large, yet the results stay in 1080 x 1920 reference pixels.
  for (glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(540, 960)}) {
    engine::Screen::SetSize(screen.x, screen.y);
    SCOPED_TRACE(screen.x);
    glm::vec3 centre = camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f});
    glm::vec3 rightQuarter = camera->ViewportToWorldPoint({0.75f, 0.25f, 10.0f});
    glm::vec3 a = Utils::WorldToUGUIPosition(centre), b = Utils::WorldToUGUIPosition(rightQuarter);
    EXPECT_NEAR(a.x, 0.0f, 1e-2f);
    EXPECT_NEAR(a.y, 0.0f, 1e-2f);
    // (0.75 - 0.5) x 1080 = 270 to the right and (0.25 - 0.5) x 1920 = -480, downwards.
    EXPECT_NEAR(b.x, 270.0f, 1e-2f);
    EXPECT_NEAR(b.y, -480.0f, 1e-2f);
    EXPECT_EQ(b.z, 0.0f);
  }
}

TEST_F(UtilsProjectionTest, ScreenPositionFollowsTheInterfaceRoot) {
  engine::Screen::SetSize(1080, 1080);  // a square view fits the reference canvas as 1440 x 1440
  engine::GameObject::Create<engine::RectTransform>("Canvas")->AddComponent<engine::Canvas>();
  // 1440 is the square root of 1080 x 1920, so the fit lies between matching the width and
  // matching the height. A quarter of it gives the 360 below.
  ASSERT_EQ(Utils::UIRootSize(), glm::vec2(1440.0f, 1440.0f));
  glm::vec3 p = Utils::WorldToUGUIPosition(camera->ViewportToWorldPoint({0.75f, 0.25f, 10.0f}));
  EXPECT_NEAR(p.x, 360.0f, 1e-2f);
  EXPECT_NEAR(p.y, -360.0f, 1e-2f);
}

TEST_F(UtilsProjectionTest, InViewNeedsTheViewportAndTheFront) {
  struct Case {
    glm::vec3 viewport;
    bool inView;
  };
  // The borders count as inside, as the corner (0, 1) shows.
  const Case cases[] = {
      {{0.5f, 0.5f, 10.0f}, true},   {{0.0f, 1.0f, 3.0f}, true},    {{1.02f, 0.5f, 10.0f}, false},
      {{0.5f, -0.1f, 10.0f}, false}, {{0.5f, 0.5f, -10.0f}, false},  // behind: its projection lands mid-view
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::IsInView(camera->ViewportToWorldPoint(c.viewport)), c.inView)
        << c.viewport.x << "," << c.viewport.y;
}

TEST_F(UtilsProjectionTest, WithoutACameraNothingIsInViewAndPopUpsGoToTheCentre) {
  camera->SetEnabled(false);
  EXPECT_FALSE(Utils::IsInView({0.0f, 0.0f, 5.0f}));
  // Zero is the centre of the interface root, so a pop-up still lands on the screen.
  EXPECT_EQ(Utils::WorldToUGUIPosition({3.0f, 1.0f, 5.0f}), glm::vec3(0.0f));
}
