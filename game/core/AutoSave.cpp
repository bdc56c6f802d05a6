#include "game/core/AutoSave.h"

#include "game/core/AppData.h"

AutoSave::Owned AutoSave::Of(const AppData& data) {
  return {data.scabbardIds, data.knifesIds, data.completeGuids, data.shopDeliveries,
          data.diamonds,    data.curLevel,  data.playerLevel,   data.lastDailyDay};
}

bool AutoSave::Due(const AppData& data, double seconds) {
  Owned now = Of(data);
  // Coins spent are a purchase; coins gained come from the grid every few seconds and are left to the timer.
  if (seen_ && (!(now == owned_) || data.coinCount < coins_)) requested_ = true;
  owned_ = std::move(now);
  coins_ = data.coinCount;
  seen_ = true;
  sinceSave_ += seconds;
  return sinceSave_ >= kMaxPlaySeconds || (requested_ && sinceSave_ >= kCoalesceSeconds);
}

void AutoSave::Saved() {
  sinceSave_ = 0;
  requested_ = false;
}

void AutoSave::Reset() { *this = AutoSave(); }
