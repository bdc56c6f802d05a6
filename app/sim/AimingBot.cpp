#include "app/sim/AimingBot.h"

#include <algorithm>
#include <string>

#include "app/sim/BotHands.h"
#include "engine/core/Time.h"
#include "game/battle/Knife.h"
#include "game/battle/KnifeShock.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"

namespace {

constexpr int kFirstSweepFrames = 24;  // from the middle to one side
constexpr int kSweepFrames = 48;       // from one side to the other
constexpr int kFrameSeconds = 60;
constexpr const char* kWinDialog = "FigerUpDlg";

bool Aimable(const std::string& aim) { return aim == "Target" || aim == "Boss" || aim == "core"; }

const Knife* ReadyKnife() {
  TargetManager* level = TargetManager::Instance();
  const Knife* knife = level ? level->GetKnife() : nullptr;
  return knife && !knife->isLaunching && knife->knifeShock ? knife : nullptr;
}

}  // namespace

int AimingBot::Play(int maxLevels, int maxFrames) {
  frames_ = 0;
  if (!BotHands::Tap("StartBtn")) return 0;
  BotHands::Frames(1);
  frames_ += 3;
  int won = 0;
  while (frames_ < maxFrames && !InWorkshop()) {
    const std::string dialog = DialogHand::TopDialog();
    if (!dialog.empty()) {
      if (dialog == kWinDialog && !wasWinning_) {
        ++won;
        ++counts_.battleLevels;
        NoteScore();
      }
      wasWinning_ = dialog == kWinDialog;
      if (dialog == "FailDlg") ++counts_.battleLevels;
      // A dialog whose button is still to come (the revive offer's) is waited for a frame at a time; without
      // frames it would never come, and the bot sat out the battle's whole time budget under it.
      const int64_t before = engine::Time::frameCount;
      dialogs_.Answer(counts_);
      if (engine::Time::frameCount == before) BotHands::Frames(1);
      frames_ += int(engine::Time::frameCount - before);
      readySince_ = -1;
      continue;
    }
    wasWinning_ = false;
    if (won >= maxLevels && DynamicData::Instance().isBegain) {
      BotHands::Tap("PauseBtn");
      frames_ += 2;
      continue;
    }
    if (DynamicData::Instance().isCoinLevel)
      Sweep();
    else
      Aim();
  }
  if (!InWorkshop()) BotHands::Tap("PauseBtn");  // out of time: home, the level kept for later
  return frames_;
}

bool AimingBot::InWorkshop() const { return DynamicData::Instance().isAirportManager; }

// A press once the aim has rested on a target for a frame, but never sooner than a reaction time after the
// knife came onto the stand: the player times the swing well, and cannot act on what has not been seen yet.
// A press on the first frame the swing touches a target's edge flies past it (the boss's especially).
void AimingBot::Aim() {
  sweeps_ = 0;
  const Knife* knife = ReadyKnife();
  const bool aimed = knife && Aimable(knife->knifeShock->AimName());
  if (!knife) {
    readySince_ = -1;
  } else if (readySince_ < 0) {
    readySince_ = frames_;
  } else if (frames_ - readySince_ >= kReactionFrames && aimed && wasAimed_) {
    BotHands::Press();
    frames_ += 2;
    readySince_ = -1;
    wasAimed_ = false;
    return;
  }
  wasAimed_ = aimed;
  BotHands::Frames(1);
  ++frames_;
}

void AimingBot::Sweep() {
  readySince_ = -1;
  const int frames = sweeps_ == 0 ? kFirstSweepFrames : kSweepFrames;
  BotHands::Sweep(sweeps_ % 2 == 0, double(frames) / kFrameSeconds);
  ++sweeps_;
  frames_ += frames;
}

void AimingBot::NoteScore() {
  counts_.battleScore = std::max<long long>(counts_.battleScore, DynamicData::Instance().hitCount);
}
