#include "game/ui/BattleHud.h"

#include "game/ui/UIRedKnifeScale.h"

BattleHud* BattleHud::Get() { return nullptr; }
void BattleHud::Awake() {}
void BattleHud::Update() {}
void BattleHud::StartBtn() {}
void BattleHud::PauseBtn() {}
void BattleHud::Settment() {}
void BattleHud::CreateKnife() {}
void BattleHud::BatchesShow() {}
void BattleHud::ShowCurBatch() {}
void BattleHud::ShowCurKnife() {}
void BattleHud::HideRedKnife() {}
void BattleHud::ShowMissed() {}
void BattleHud::ShowPraise() {}
void BattleHud::ShowPraise(int) {}
void BattleHud::ShowPraiseSkill() {}
void BattleHud::ShowAdScore(int, const glm::vec3&) {}
void BattleHud::ShowBossTip() {}
void BattleHud::ShowSuperAwardTip() {}
void BattleHud::CoinTimeBackPoint() {}
void BattleHud::ChangeMainSound() {}
void BattleHud::Relive() {}
void BattleHud::OverGame() {}
void BattleHud::ShowGameOver() {}
void BattleHud::GuidePlayGame() {}
void BattleHud::Refresh() {}
void BattleHud::OnPointerDown(const glm::vec2&) {}
void BattleHud::OnDrag(const glm::vec2&) {}
void BattleHud::OnPointerUp() {}
void BattleHud::OnKey(int, bool) {}
std::string BattleHud::ThemeMusic(int) { return {}; }
