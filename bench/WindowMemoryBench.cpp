// The real game in an offscreen window at 540x960, played by the aiming bot through the scripted driver:
// the game process's resident memory after ten battles and how much it still grows over five more.
// KW_BENCH_GAME names another game binary to measure (an older build, side by side); KW_BENCH_BATTLES plays
// fewer battles (a brief run that only checks the benchmark works).
#include <benchmark/benchmark.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BattleBot.h"
#include "Budget.h"
#include "GameSession.h"

namespace {

using Json = GameSession::Json;

constexpr int kBattles = 10;

int Battles() {
  const char* battles = std::getenv("KW_BENCH_BATTLES");
  return battles ? std::clamp(std::atoi(battles), 1, kBattles) : kBattles;
}
constexpr double kBattleSeconds = 240.0;

double ResidentMegabytes(pid_t pid) {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/statm").c_str(), "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Plays until that many battles have ended in a dialog, closing each dialog as a player in a hurry does.
void PlayBattles(GameSession& game, BattleBot& bot, int battles) {
  for (int ended = 0; ended < battles;) {
    const Json dialogs = game.Dialogs();
    if (!dialogs.empty()) {
      const std::string top = dialogs.back();
      if (top == "FigerUpDlg" || top == "FailDlg") ++ended;
      if (game.Shown("HideBtn"))
        game.Tap("HideBtn");
      else
        game.Back();
      game.Advance(2.0);
      continue;
    }
    if (game.Shown("StartBtn")) game.Tap("StartBtn");
    if (bot.Play(kBattleSeconds).endDialog.empty()) ++ended;  // a battle that stood still ends the wait too
  }
}

void BM_WindowMemoryTenBattles(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("kw_bench_memory_" + std::to_string(getpid()));
  double afterTen = 0.0, afterMore = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameSession game(dir.string(), {"--seed", "11"}, GameSession::Tutorial::Played, GameSession::Screen::Offscreen);
    game.Set("appData.completeGuids", Json::parse("[0,1,2,3,4,5,6,7]"));
    game.Advance(3.0);
    BattleBot bot(game);
    PlayBattles(game, bot, Battles());
    afterTen = ResidentMegabytes(game.pid());
    PlayBattles(game, bot, std::max(1, Battles() / 2));
    afterMore = ResidentMegabytes(game.pid());
    game.Quit();
  }
  std::filesystem::remove_all(dir);
  state.counters["rss_mb"] = afterTen;
  state.counters["rss_growth_pct"] = (afterMore - afterTen) / std::max(1.0, afterTen) * 100.0;
}
BENCHMARK(BM_WindowMemoryTenBattles)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
KW_BENCH_BUDGET(BM_WindowMemoryTenBattles, 600e9);  // five minutes on a quiet machine
KW_BENCH_COUNTER_BUDGET(BM_WindowMemoryTenBattles, rss_mb, 220.0);
KW_BENCH_COUNTER_BUDGET(BM_WindowMemoryTenBattles, rss_growth_pct, 3.0);

}  // namespace
