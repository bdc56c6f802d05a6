/*
 * Masks a day tile by comparing its day with the count taken: 3 masks days 1 to 3, 0 masks none.
 */
#include "game/rewards/DailyItem.h"

void DailyItem::OnShow(const DailyInfo& info, int taken) {
  if (mask) mask->SetActive(info.index <= taken);
}
