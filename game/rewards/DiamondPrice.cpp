/*
 * Compares the balance with the price on every update, so the colour follows spending; a balance
 * equal to the price is enough.
 */
#include "game/rewards/DiamondPrice.h"

#include "game/core/AppData.h"

void DiamondPrice::Update() {
  label_.Bind(GetComponent<engine::Text>());
  label_.Show(AppData::Instance().diamonds >= price);
}
