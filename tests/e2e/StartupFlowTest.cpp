// The start of the game through the real binary: the loading screen, the main layer, dialogs opened from it
// and closed with the back key.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

// Where no display can be reached SDL falls back to its offscreen driver, unasked: that is no display, said
// once, and the game runs headless (a counted run then ends by itself) without keeping any window place.
TEST(StartupFlow, WithNoDisplayTheGameSaysSoInOneLineAndRunsHeadless) {
  TempFolder dir;
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 120 " +
                              std::string(KW_GAME_BINARY) + " --data-dir " + dir.path() + " --frames 30 2>&1";
  FILE* game = popen(command.c_str(), "r");
  ASSERT_NE(game, nullptr);
  std::string output;
  char chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, game)) > 0;) output.append(chunk, n);
  int status = pclose(game);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  int saying = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.find("no display") != std::string::npos) ++saying;
  EXPECT_EQ(saying, 1) << output;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/window.json"));
}

TEST(StartupFlow, AnOffscreenWindowNeverKeepsItsPlace) {
  TempFolder dir;
  // Off the offscreen display, so a window that kept its place would write another one.
  const std::string kept = R"({"fullscreen":false,"height":960,"samples":0,"width":540,"x":5000,"y":80})";
  std::ofstream(dir.path() + "/window.json") << kept << "\n";
  GameSession game(dir.path(), {}, GameSession::Tutorial::Played, GameSession::Screen::Offscreen);
  game.Send({{"cmd", "frames"}, {"n", 5}});
  EXPECT_EQ(game.Quit(), 0);
  std::ifstream file(dir.path() + "/window.json");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, kept + "\n") << "the player's own window place stays as it was";
}

}  // namespace
