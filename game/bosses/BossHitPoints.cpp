/*
 * Turns each change of the hit points into one verdict: from 1 to 0 is Killed, from 0 to -1 None.
 */
#include "game/bosses/BossHitPoints.h"

BossHitPoints::Change BossHitPoints::Set(int v) {
  const int old = hp;
  hp = v;
  if (v >= old) return Change::None;
  if (hp > 0) return Change::Hurt;
  return old > 0 ? Change::Killed : Change::None;
}

BossHitPoints::Change BossHitPoints::TakeFrom(int knifeId) {
  if (knifeId == lastHitKnifeId) return Change::None;
  lastHitKnifeId = knifeId;
  return Set(hp - 1);
}
