/*
 * Plays the run session by session: Run plays one, turns it into a row, leaves the game and comes
 * back for the next, then writes the rows out. Time inside a session is counted in engine frames,
 * 60 to the second; time between sessions is a jump of the device clock made by Leave. The
 * readings in books_ and spent_ turn the ledger's running totals into amounts per row, and
 * inBackground_ carries how a session was left over to the next Return. A stop request ends the
 * loop early, and the rows gathered so far are still written.
 */
#include "app/sim/Simulation.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "app/StopSignal.h"
#include "app/sim/AimingBot.h"
#include "app/sim/BotHands.h"
#include "app/sim/SimSummary.h"
#include "app/sim/WorkshopBot.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/Knife.h"
#include "game/bosses/LevelWin.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/core/Economy.h"
#include "game/core/Utils.h"
#include "game/ui/App.h"
#include "game/ui/MainLayer.h"

extern char** environ;

namespace {

constexpr int kFps = 60;
constexpr int kLookFrames = 30;                // the player looks at the workshop twice a second
constexpr int kBattleAfterFrames = 60 * kFps;  // a session's battle starts after its first minute
constexpr int kBattleMaxFrames = 240 * kFps;
constexpr int kBattleLevels = 2;
constexpr int kSettleFrames = 5 * kFps;  // the last seconds: coins in flight land before the row
constexpr int kLoadingMaxFrames = 20 * kFps;
constexpr int kProgressWidth = 30;
constexpr const char* kChartScript = KW_SCRIPTS_DIR "/sim-charts";

int SessionFrames() { return int(SimPlayer::kSessionSeconds * kFps); }

int OpenSlots(const AppData& data) { return int(data.scabbardIds.size()); }

}  // namespace

// The purse and the ledger are read before the loading frames run, so coins credited while the
// first workshop comes up count towards the first row.
bool Simulation::Run() {
  engine::Log::SetEcho(false);
  const double startCoins = AppData::Instance().coinCount;
  TakeBooks();
  WaitForWorkshop();
  for (int day = 1; day <= days_ && !StopSignal::Requested(); ++day)
    for (int session = 1; session <= SimPlayer::kSessionsPerDay && !StopSignal::Requested(); ++session) {
      ShowProgress(day);
      if (day > 1 || session > 1) Return();
      PlaySession();
      // The row must be taken before Leave, which overwrites inBackground_ and moves the clock;
      // what is credited from then on falls into the next row.
      rows_.push_back(EndOfSession(day, session));
      Leave(session);
    }
  ShowProgress(days_);
  std::cerr << "\n";
  engine::Log::SetEcho(true);
  if (StopSignal::Requested()) engine::Log::Info("simulator: stopped early; writing the sessions played");
  // A failed CSV skips the summary and the charts. Trouble with the charts alone leaves the result
  // true.
  const bool written = WriteCsv() && WriteSummary(startCoins);
  if (written) DrawCharts();
  return written;
}

// Both bots write into the same counts_ and share one DialogHand, so the counts are cleared here,
// before either bot can act.
void Simulation::PlaySession() {
  counts_ = SessionCounts();
  DialogHand dialogs(player_.watchesAdverts());
  WorkshopBot workshop(dialogs, counts_);
  AimingBot battle(dialogs, counts_);
  const int64_t start = engine::Time::frameCount;
  const int64_t end = start + SessionFrames() - kSettleFrames;
  bool battled = false;
  while (engine::Time::frameCount < end && !StopSignal::Requested()) {
    const int left = int(end - engine::Time::frameCount);
    // One battle a session, from frame 3600 on. An open dialog holds it back: the look below gets
    // to answer it, and a later pass starts the battle.
    if (!battled && engine::Time::frameCount - start >= kBattleAfterFrames && DialogHand::TopDialog().empty()) {
      battled = true;
      // At most 14400 frames, or fewer when the session has less left. The battle moves the frame
      // count, so the loop starts over to work out left again.
      battle.Play(kBattleLevels, std::min(kBattleMaxFrames, left));
      continue;
    }
    workshop.Look();
    BotHands::Frames(std::min(kLookFrames, left));
  }
  // Counted from start, not as a fixed 300 frames: if the last action ran 40 frames past end, 260
  // are left to settle and the session keeps its length.
  BotHands::Frames(int(start + SessionFrames() - engine::Time::frameCount));
}

// The books since the last session ended, so a session's row holds the time away that came before it.
SessionRow Simulation::EndOfSession(int day, int session) {
  const AppData& data = AppData::Instance();
  SessionRow row;
  row.day = day;
  row.session = session;
  row.coins = data.coinCount;
  row.diamonds = data.diamonds;
  row.bestKnife = data.curMaxKnifeLevel;
  row.playerLevel = data.playerLevel;
  row.openSlots = OpenSlots(data);
  row.incomeShown = Economy::ShownIncome(data.scabbardIds, data.planeProfitRate).value_or(0);
  row.battleLevel = data.curLevel;
  row.counts = counts_;
  // A source that stood at 1000 when the last row was made and stands at 1600 now gives 600. The
  // differences must be taken before TakeBooks below, which would turn them into zeros.
  for (size_t i = 0; i < row.coinsBySource.size(); ++i)
    row.coinsBySource[i] = CoinLedger::credited(CoinSource(i)) - books_[i];
  row.coinsSpent = CoinLedger::spent() - spent_;
  row.incomePaid = row.coinsBySource[size_t(CoinSource::Slots)] / SimPlayer::kSessionSeconds;
  // Still the value set by the previous Leave, so it describes the absence before this session; it
  // is false in the first row.
  row.awayInBackground = inBackground_;
  TakeBooks();
  return row;
}

void Simulation::TakeBooks() {
  for (size_t i = 0; i < books_.size(); ++i) books_[i] = CoinLedger::credited(CoinSource(i));
  spent_ = CoinLedger::spent();
}

// Into the background (the game keeps its state, no frame runs) or quit (saved as on quit); then the clock
// jumps over the time away.
void Simulation::Leave(int session) {
  inBackground_ = player_.staysInBackgroundAfter(session);
  if (inBackground_)
    BotHands::Do({{"cmd", "focus"}, {"value", false}});
  else
    engine::Engine::Quit();
  // The jump follows the focus loss or the quit, so a time the game notes on leaving lies before
  // the absence.
  engine::DeviceClock::Set(engine::DeviceClock::Now().AddSeconds(SimPlayer::kAwaySeconds));
}

void Simulation::Return() {
  if (inBackground_) {
    BotHands::Do({{"cmd", "focus"}, {"value", true}});
    return;
  }
  Relaunch();
  WaitForWorkshop();
}

// A new start of the game, as a new process makes it: the world, the clocks and the run state from scratch,
// the record read again from the store.
void Simulation::Relaunch() {
  // The process lives on, so statics that a real start would initialise are put back by hand. The
  // scene load and App::Initialize come after that, or new objects could meet the last session's
  // state.
  engine::World::Get().Clear();
  engine::Engine::Reset();
  AppData::ResetForTests();
  DynamicData::Instance() = DynamicData();
  LevelWin::Instance().Reset();
  Knife::knifeIdMax = 1;
  Utils::propIndex = 1;
  Utils::ResetToday();
  engine::SceneManager::LoadScene(App::kLoadScene);
  engine::SceneManager::ApplyPendingLoad();
  App::Initialize();
}

void Simulation::WaitForWorkshop() {
  // The check comes before each frame, so a workshop already standing costs none. After 1200
  // frames the wait gives up with a logged error and the run goes on.
  for (int frame = 0; frame < kLoadingMaxFrames && !MainLayer::Instance(); ++frame) BotHands::Frames(1);
  if (!MainLayer::Instance()) engine::Log::Error("simulator: the workshop did not come up after loading");
}

bool Simulation::WriteCsv() const {
  const std::string path = out_ + "/" + kCsvFile;
  std::ofstream csv(path, std::ios::trunc);
  csv << SessionRow::CsvHeader() << "\n";
  for (const SessionRow& row : rows_) csv << row.CsvLine() << "\n";
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // at the end.
  csv.close();
  if (!csv) engine::Log::Error("simulator: cannot write " + path);
  return bool(csv);
}

bool Simulation::WriteSummary(double startCoins) const {
  const std::string path = out_ + "/" + kSummaryFile;
  std::ofstream out(path, std::ios::trunc);
  out << SimSummary::Of(rows_, player_.name(), startCoins).dump(2) << "\n";
  out.close();
  if (!out) engine::Log::Error("simulator: cannot write " + path);
  return bool(out);
}

// The charts are drawn by a script with its plotting library; without them the CSV stands alone.
void Simulation::DrawCharts() const {
  if (access(kChartScript, X_OK) != 0) {
    engine::Log::Info(std::string("simulator: no chart script at ") + kChartScript + "; the CSV is written");
    return;
  }
  std::vector<std::string> args = {kChartScript, out_};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay alive and unchanged until the
  // spawn; the null pointer ends the list.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  // The order matters: the wait needs a pid from a successful spawn, and status means something
  // only after the wait. A script ended by a signal counts as failed too.
  if (posix_spawn(&pid, kChartScript, nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) < 0 ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    engine::Log::Info("simulator: the charts were not drawn (see the chart script's message); the CSV is written");
}

void Simulation::ShowProgress(int day) const {
  const int done = int(rows_.size());
  const int all = days_ * SimPlayer::kSessionsPerDay;
  // Whole-number division rounds down: 5 of 20 sessions give 5 * 30 / 20 = 7 marks and 23 dots.
  // The divisor needs days_ above zero.
  const int filled = done * kProgressWidth / all;
  std::cerr << "\rsimulating " << player_.name() << " [" << std::string(size_t(filled), '#')
            << std::string(size_t(kProgressWidth - filled), '.') << "] day " << day << "/" << days_ << std::flush;
}
