#pragma once
#include <string>
#include <vector>

#include "app/sim/SessionRow.h"
#include "app/sim/SimPlayer.h"

// The balance simulator: plays the real game headless, in this process, as a bot player for a number of
// game days. Frames run only while the player is in the game; the time away is a jump of the device clock,
// which the game pays as it always does (the offline dialog after a quit, the return from the background).
// Writes sessions.csv and summary.json into the results folder, and the charts when the chart script and
// its plotting library are there.
class Simulation {
 public:
  Simulation(SimPlayer player, int days, std::string outDir) : player_(player), days_(days), out_(std::move(outDir)) {}

  // The game has been set up and its first scene loaded; true when every file was written.
  bool Run();

  static constexpr const char* kCsvFile = "sessions.csv";
  static constexpr const char* kSummaryFile = "summary.json";

 private:
  void PlaySession();
  SessionRow EndOfSession(int day, int session);
  void TakeBooks();
  void Leave(int session);
  void Return();
  static void Relaunch();
  static void WaitForWorkshop();
  bool WriteCsv() const;
  bool WriteSummary(double startCoins) const;
  void DrawCharts() const;
  // The sessions played so far as a bar, on standard error.
  void ShowProgress(int day) const;

  SimPlayer player_;
  int days_;
  std::string out_;
  std::vector<SessionRow> rows_;
  SessionCounts counts_;
  bool inBackground_ = false;                         // the player left the last session in the background
  std::array<double, CoinLedger::kSources> books_{};  // the ledger when the last session ended
  double spent_ = 0;
};
