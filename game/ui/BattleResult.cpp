/*
 * Ends a battle by reporting its outcome and, when the player gives up, returning to the workshop
 * with scenery and level built anew. It also words the stage label.
 */
#include "game/ui/BattleResult.h"

#include "game/battle/BattleFlow.h"
#include "game/battle/MainCameraManager.h"
#include "game/battle/TargetManager.h"
#include "game/core/DynamicData.h"
#include "game/scenery/PlaneManager.h"
#include "game/sdk/Analytics.h"
#include "game/ui/MainLayer.h"

void BattleResult::SendEndPlay(const std::string& result) {
  DynamicData& run = DynamicData::Instance();
  Analytics::EndPlay(BattleFlow::Instance().ReportedBattle(), result, run.duration, run.hitCount, run.miss).Send();
  // Cleared only after the report has read them, so the next battle counts from zero; swapping the
  // order would report zeros.
  run.hitCount = 0;
  run.duration = 0.0f;
  run.miss = 0;
}

// The report goes first: it is about the stage lost, not the level built anew.
void BattleResult::GiveUp() {
  SendEndPlay(Analytics::kFail);
  BattleFlow::Instance().Lost();
  if (MainLayer* main = MainLayer::Instance()) main->ShowAirportManager();
  if (PlaneManager* planes = PlaneManager::Instance()) {
    planes->ClearOldPlane();
    planes->Init();
  }
  if (TargetManager* level = TargetManager::Instance()) level->Init();
  if (MainCameraManager* rig = MainCameraManager::Instance()) rig->ReSetPos();
}

std::string BattleResult::LevelLabel(int level) {
  // Stage 7 reads "第7关" in Simplified Chinese and "#Stage#7" in every other language.
  if (DynamicData::Instance().Lanauge == engine::SystemLanguage::ChineseSimplified)
    return "第" + std::to_string(level) + "关";
  return "#Stage#" + std::to_string(level);
}
