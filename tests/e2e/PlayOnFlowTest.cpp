// Going straight on to the next level after a win: the win dialog goes as the claim's icons land and the
// camera sets off, and the next knife comes as soon as the camera has arrived, not a fixed while later.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleBot.h"
#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

constexpr int kFps = 60;

bool Shown(const Json& state, const std::string& dialog) {
  for (const Json& name : state["dialogs"])
    if (name == dialog) return true;
  return false;
}

TEST(PlayOnFlowTest, AfterTheClaimTheFlightStartsAtOnceAndTheKnifeComesOnArrival) {
  TempFolder folder;
  GameSession game(folder.path(), {"--lang", "en", "--seed", "3", "--clock", "2026-12-24T09:00:00"});
  game.Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,7]"));
  game.Set("appData.curLevel", 2);  // won, the level becomes 3: played straight on
  game.Advance(3.0);
  BattleBot bot(game);
  ASSERT_EQ(bot.PlayLevel().endDialog, "FigerUpDlg");
  game.Advance(1.0);
  game.Tap("FigerUpDlg/HideBtn");
  int gone = -1, arrived = -1, knife = -1;
  for (int frame = 0; frame < 10 * kFps && knife < 0; ++frame) {
    const Json state = game.State();
    const Json& battle = state["battle"];
    if (gone < 0 && !Shown(state, "FigerUpDlg")) gone = frame;
    if (gone >= 0 && arrived < 0 && battle.is_object() && !battle["isRotaing"].get<bool>()) arrived = frame;
    if (arrived >= 0 && battle["knife"].is_object() && state["dynamic"]["isBegain"].get<bool>()) knife = frame;
    game.Send({{"cmd", "frames"}, {"n", 1}});
  }
  ASSERT_GE(knife, 0) << "no knife on the next level";
  EXPECT_LE(gone, 2 * kFps) << "the dialog stays while the camera flies";
  EXPECT_LE(knife - arrived, 2) << "the knife waits after the camera has arrived";
  EXPECT_EQ(game.Record()["curLevel"], 3);
}

}  // namespace
