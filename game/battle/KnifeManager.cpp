#include "game/battle/KnifeManager.h"

#include "game/battle/Knife.h"

KnifeManager* KnifeManager::Instance() { return nullptr; }
void KnifeManager::OnEnable() {}
void KnifeManager::FixedUpdate() {}
void KnifeManager::Init() {}
void KnifeManager::CreatKnife() {}
void KnifeManager::ChangeKnife() {}
void KnifeManager::CreateCoinKnife() {}
void KnifeManager::ClearKnife() {}
Knife* KnifeManager::GetKnife() const { return nullptr; }
void KnifeManager::CoinKnife() {}
std::string KnifeManager::KnifePath(int model) { return "KnifePrefabs/Knife0" + std::to_string(model); }
