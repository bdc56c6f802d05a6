// The start of the game through the real binary: the loading screen, the main layer, dialogs opened from it
// and closed with the back key.
#include <gtest/gtest.h>

#include "GameSession.h"
#include "TempFolder.h"

namespace {

using Json = GameSession::Json;

TEST(StartupFlow, LoadingScreenThenMainLayerAndTheBackKeyClosesDialogs) {
  TempFolder dir;
  GameSession game(dir.path(), {"--lang", "en"});

  game.Advance(0.5);
  EXPECT_EQ(game.State()["layer"], "SplashLayer");
  EXPECT_EQ(game.Find("logo")["active"], false) << "the logo waits a second";
  game.Advance(1.0);
  EXPECT_EQ(game.Find("logo")["active"], true);
  EXPECT_EQ(game.Find("loadSliderText")["text"], "71%") << "the bar fills over the two seconds";
  EXPECT_EQ(game.State()["layer"], "SplashLayer") << "the loading screen stays at least two seconds";

  game.Advance(1.0);
  Json state = game.State();
  ASSERT_EQ(state["layer"], "MainLayer");
  EXPECT_EQ(state["dialogs"], Json::array());

  EXPECT_EQ(game.Tap("ShopBtn")["hit"], "ShopBtn");
  EXPECT_EQ(game.State()["dialogs"], GameSession::Names({"KnifeShopDlg"}));
  EXPECT_NE(game.Tap("RankBtn")["hit"], "RankBtn") << "an open dialog takes the finger";
  EXPECT_EQ(game.State()["dialogs"], GameSession::Names({"KnifeShopDlg"}));
  game.Back();
  EXPECT_EQ(game.State()["dialogs"], Json::array());

  game.Tap("RankBtn");
  EXPECT_EQ(game.State()["dialogs"], GameSession::Names({"RankDlg"}));
  game.Back();
  game.Back();  // nothing open: the desktop asks before the game is left
  state = game.State();
  EXPECT_EQ(state["dialogs"], GameSession::Names({"ExitDlg"}));
  EXPECT_EQ(state["layer"], "MainLayer");
  game.Back();  // the back key closes that question too
  EXPECT_EQ(game.State()["dialogs"], Json::array());

  game.Tap("ListingBtn");
  EXPECT_EQ(game.State()["dialogs"], GameSession::Names({"ListingDlg"}));
  EXPECT_EQ(game.Find("RedDot")["active"], false) << "opening the listing clears its red dot";
  game.Advance(0.3);  // the menu slides in
  EXPECT_TRUE(game.Tap("ListingDlg/HideBtn").contains("ok"));
  game.Advance(0.3);  // the menu slides out before it closes
  EXPECT_EQ(game.State()["dialogs"], Json::array());
  EXPECT_EQ(game.Quit(), 0);
}

TEST(StartupFlow, DriverNamesWhatItCannotFind) {
  TempFolder dir;
  GameSession game(dir.path());
  game.Advance(3.0);
  for (const char* bad : {R"({"cmd":"tap","name":"NoSuchBtn"})", R"({"cmd":"find"})", R"({"cmd":"key","key":"home"})",
                          R"({"cmd":"drag","from":"ShopBtn"})", R"({"cmd":"swipe"})",
                          R"({"cmd":"state","only":["layer","noSuchMember"]})", R"({"cmd":"state","only":"layer"})"})
    EXPECT_TRUE(game.Send(Json::parse(bad)).contains("error")) << bad;
  EXPECT_EQ(game.State()["layer"], "MainLayer");
  EXPECT_EQ(game.Quit(), 0);
}

TEST(StartupFlow, StateAnswersOnlyTheMembersAskedFor) {
  TempFolder dir;
  GameSession game(dir.path());
  game.Advance(3.0);
  const Json whole = game.State();
  const Json some = game.Send(Json::parse(R"({"cmd":"state","only":["dialogs","layer"]})"));
  EXPECT_EQ(some, (Json{{"dialogs", whole["dialogs"]}, {"layer", whole["layer"]}}));
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
