// The start of the game through the real binary: the loading screen, the main layer, dialogs opened from it
// and closed with the back key.
#include <gtest/gtest.h>

#include "GameSession.h"

namespace {

using Json = GameSession::Json;

Json Advance(GameSession& game, double seconds) { return game.Send({{"cmd", "advance"}, {"seconds", seconds}}); }
Json State(GameSession& game) { return game.Send({{"cmd", "state"}}); }
Json Find(GameSession& game, const std::string& name) { return game.Send({{"cmd", "find"}, {"name", name}}); }
Json Tap(GameSession& game, const std::string& name) { return game.Send({{"cmd", "tap"}, {"name", name}}); }
Json Back(GameSession& game) { return game.Send({{"cmd", "key"}, {"key", "back"}}); }
Json Dialogs(std::initializer_list<const char*> names) {
  Json list = Json::array();
  for (const char* name : names) list.push_back(name);
  return list;
}

TEST(StartupFlow, LoadingScreenThenMainLayerAndTheBackKeyClosesDialogs) {
  GameSession game(GameSession::TempDir(), {"--lang", "en"});

  Advance(game, 0.5);
  EXPECT_EQ(State(game)["layer"], "SplashLayer");
  EXPECT_EQ(Find(game, "logo")["active"], false) << "the logo waits a second";
  Advance(game, 1.0);
  EXPECT_EQ(Find(game, "logo")["active"], true);
  EXPECT_EQ(Find(game, "loadSliderText")["text"], "100%");
  EXPECT_EQ(State(game)["layer"], "SplashLayer") << "the loading screen stays at least two seconds";

  Advance(game, 1.0);
  Json state = State(game);
  ASSERT_EQ(state["layer"], "MainLayer");
  EXPECT_EQ(state["dialogs"], Json::array());

  EXPECT_EQ(Tap(game, "ShopBtn")["hit"], "ShopBtn");
  EXPECT_EQ(State(game)["dialogs"], Dialogs({"KnifeShopDlg"}));
  EXPECT_NE(Tap(game, "RankBtn")["hit"], "RankBtn") << "an open dialog takes the finger";
  EXPECT_EQ(State(game)["dialogs"], Dialogs({"KnifeShopDlg"}));
  Back(game);
  EXPECT_EQ(State(game)["dialogs"], Json::array());

  Tap(game, "RankBtn");
  EXPECT_EQ(State(game)["dialogs"], Dialogs({"RankDlg"}));
  Back(game);
  Back(game);  // nothing open: the desktop asks before the game is left
  state = State(game);
  EXPECT_EQ(state["dialogs"], Dialogs({"ExitDlg"}));
  EXPECT_EQ(state["layer"], "MainLayer");
  Back(game);  // the back key closes that question too
  EXPECT_EQ(State(game)["dialogs"], Json::array());

  Tap(game, "ListingBtn");
  EXPECT_EQ(State(game)["dialogs"], Dialogs({"ListingDlg"}));
  EXPECT_EQ(Find(game, "RedDot")["active"], false) << "opening the listing clears its red dot";
  Advance(game, 0.3);  // the menu slides in
  EXPECT_TRUE(Tap(game, "ListingDlg/HideBtn").contains("ok"));
  Advance(game, 0.3);  // the menu slides out before it closes
  EXPECT_EQ(State(game)["dialogs"], Json::array());
  EXPECT_EQ(game.Quit(), 0);
}

TEST(StartupFlow, DriverNamesWhatItCannotFind) {
  GameSession game(GameSession::TempDir());
  Advance(game, 3.0);
  for (const char* bad : {R"({"cmd":"tap","name":"NoSuchBtn"})", R"({"cmd":"find"})", R"({"cmd":"key","key":"home"})",
                          R"({"cmd":"drag","from":"ShopBtn"})", R"({"cmd":"swipe"})"})
    EXPECT_TRUE(game.Send(Json::parse(bad)).contains("error")) << bad;
  EXPECT_EQ(State(game)["layer"], "MainLayer");
  EXPECT_EQ(game.Quit(), 0);
}

}  // namespace
