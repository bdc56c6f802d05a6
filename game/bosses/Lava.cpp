/*
 * Reveals the lava boss once the run asks for it and its stage is reached, starts its rise
 * animation, and shows the death effect when it is hidden.
 */
#include "game/bosses/Lava.h"

#include "game/battle/BattleFlow.h"
#include "game/core/DynamicData.h"

void Lava::Update() {
  if (DynamicData::Instance().isShowBoss && OnBossStage()) ShowBoss();
  BaseBoss::Update();
}

void Lava::ShowBoss() {
  BaseBoss::ShowBoss();
  if (bossObj) bossObj->SetActive(true);
  BattleFlow::Instance().BossEntered();
  if (bossAnim) bossAnim->Play(kRiseState);
  ReliveHp();
  isPlayAnim = true;
}

void Lava::HideBoss() {
  BaseBoss::HideBoss();
  if (deadEffect) {
    deadEffect->SetActive(true);
    MoveInto(deadEffect.get(), TargetPoint());
  }
}
