// The tutorial battle's tips do not crowd each other: the skill step's "charged" tip shows with the gauge
// full and alone, the tap-to-shoot tip standing aside while it does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

constexpr const char* kSkillTip = "Skill charged: tap to release it!";
constexpr const char* kShootTip = "Tap when the knife aims at a target";

// True only when a text on screen equals the words exactly; a label that merely contains them does
// not count.
bool Shows(const Json& screen, const std::string& words) {
  for (const Json& shown : screen["texts"])
    if (shown["text"] == words) return true;
  return false;
}

TEST(TutorialTipsTest, TheSkillTipShowsWithAFullGaugeAndAlone) {
  TempFolder folder;
  GameSession game(folder.path(), {"--lang", "en", "--seed", "5"}, GameSession::Tutorial::NotStarted);
  game.Advance(3.5);
  game.Tap("StartBtn");
  bool seen = false;
  // The bound counts turns, not frames: a turn that dismisses the dialog goes round again without
  // asking for a frame.
  for (int frame = 0; frame < 6000 && !seen; ++frame) {
    // State and texts are read with no frame asked for between them, so the gauge is compared with
    // the tip of the same moment.
    const Json state = game.State();
    const Json screen = game.Send({{"cmd", "texts"}});
    if (Shows(screen, kSkillTip)) {
      seen = true;
      EXPECT_GE(state["dynamic"]["skillRate"].get<double>(), 1.0) << "the tip says the gauge is full";
      EXPECT_FALSE(Shows(screen, kShootTip)) << "two tips on one another";
      break;
    }
    // Only the last dialog in the list is answered, before any throw is tried.
    const Json& dialogs = state["dialogs"];
    if (!dialogs.empty() && dialogs.back() == "GuideTipDlg") {
      game.Tap("GuideTipDlg/HideBtn");
      continue;
    }
    const Json& battle = state["battle"];
    // The knife must be an object before its flying flag is read; without a resting knife and a
    // named aim, one frame passes instead.
    if (battle.is_object() && battle["knife"].is_object() && !battle["knife"]["flying"].get<bool>() &&
        battle["aim"].is_string())
      game.Send({{"cmd", "press"}});
    else
      game.Send({{"cmd", "frames"}, {"n", 1}});
  }
  EXPECT_TRUE(seen) << "the skill step never came";
}

}  // namespace
