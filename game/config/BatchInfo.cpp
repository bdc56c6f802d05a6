/*
 * Copies a batch field by field, so a column added to BatchInfo must be added here too or clones
 * carry its default.
 */
#include "game/config/BatchInfo.h"

BatchInfo BatchInfo::Clone() const {
  BatchInfo copy;
  copy.index = index;
  copy.targetCount = targetCount;
  copy.propProbability = propProbability;
  copy.intervalTime = intervalTime.Clone();
  copy.enemySpeed = enemySpeed.Clone();
  copy.sizeProbability = sizeProbability;
  return copy;
}
