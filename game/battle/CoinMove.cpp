#include "game/battle/CoinMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/assets/SoundManager.h"
#include "game/battle/BattleView.h"
#include "game/battle/HitScore.h"
#include "game/battle/Knife.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/core/DynamicData.h"
#include "game/sdk/SDKTool.h"

namespace {

constexpr int kVibrateMs = 50;

}  // namespace

void CoinMove::Start() {
  if (!pigCollider) pigCollider = GetComponent<engine::Collider>();
  StartCoroutine(IVanish());
  DoMoveY();
}

engine::Routine CoinMove::IVanish() {
  co_await engine::WaitForSeconds{kLifeSeconds};
  engine::GameObject::Destroy(gameObject());
}

void CoinMove::DoMoveY() {
  moveY = engine::Random::Range(0.0f, 0.8f);
  ran = engine::Random::Range(-1.0f, 1.0f);
  const float bob = engine::Random::Range(1.0f, 3.0f);
  engine::Tween::LocalMoveY(transform(), moveY * ran, bob).SetLoops(-1, engine::LoopType::Yoyo);
  const float cross = engine::Random::Range(8.0f, 14.0f);
  engine::Tween::LocalMoveX(transform(), kCrossTo, cross);
}

void CoinMove::Update() {
  if (DynamicData::Instance().pigShowTime <= kPanicSeconds && !isPig) {
    isPig = true;
    if (anim) anim->Play(kPanicState);
  }
  const TargetManager* level = TargetManager::Instance();
  Knife* flying = level ? level->GetKnife() : nullptr;
  if (!flying || isTrigger) return;
  knife = flying;
  if (Touches(flying) && flying->_isLaunching()) HitBy(flying);
}

// A knife in flight broke the pig: it flies on, and the hit counts for the streak and the skill.
void CoinMove::HitBy(Knife* flying) {
  flying->DesTarget();
  Break();
  DynamicData& run = DynamicData::Instance();
  BattleView* view = BattleView::Instance();
  if (view) view->ShowPraise();
  if (SDKTool* sdk = SDKTool::Instance()) sdk->Vibrations(kVibrateMs, AppData::Instance().isShock);
  run.skillRate += kSkillCharge;
  run.hitFire += 1;
  if (view) view->ShowPraise();
  SoundManager::PlaySound(HitPig);
  AddIncome();
  if (view) view->ShowAdScore(run.hitFire, flying->transform()->position());
}

// The knife's tip or its handle end lies on (in practice inside) the pig's collider.
bool CoinMove::Touches(Knife* flying) {
  if (!pigCollider) return false;
  const glm::vec3 tip = flying->topKnife ? flying->topKnife->position() : flying->transform()->position();
  const glm::vec3 end = flying->bottomKnife ? flying->bottomKnife->position() : tip;
  pos = pigCollider->ClosestPoint(tip);
  pos2 = pigCollider->ClosestPoint(end);
  return glm::distance(pos, tip) <= kReach || glm::distance(pos2, end) <= kReach;
}

// The pig bursts into coins; what is left of it stays with the stage's leftovers.
void CoinMove::Break() {
  isTrigger = true;
  if (coinObj) coinObj->SetActive(false);
  const TargetManager* level = TargetManager::Instance();
  engine::GameObject* kills = level ? level->CurrentKills() : nullptr;
  if (boom) {
    boom->SetActive(true);
    if (kills) boom->SetParent(kills, true);
  }
  if (pigCollider) pigCollider->SetEnabled(false);
  if (kills) gameObject()->SetParent(kills, true);
}

// The player's income per second, added without wrapping however large it grows.
void CoinMove::AddIncome() const {
  HitScore::AddTo(DynamicData::Instance().hitCount, double(AppData::Instance().averageProfit));
}

// The blade of a thrown knife carries the tag "Player": the knife that touched (it has left the stand, so the
// frame's test, which looks at the stand's knife, cannot see it) hits as a knife does. Any other "Player"
// object breaks the pig as the rule has it, the last knife seen flying on.
void CoinMove::OnTriggerEnter(engine::Collider* other) {
  if (isTrigger || !other) return;
  const std::string& tag = other->gameObject()->tag;
  if (tag != "Skill" && tag != "Player") return;
  const bool player = tag == "Player";
  if (player)
    if (Knife* thrown = other->gameObject()->GetComponentInParent<Knife>(); thrown && thrown->_isLaunching())
      return HitBy(thrown);
  if (player && knife) knife->DesTarget();
  Break();
  if (player)
    if (BattleView* view = BattleView::Instance()) view->ShowPraise();
  SoundManager::PlaySound(HitPig);
  AddIncome();
  if (knife)
    if (BattleView* view = BattleView::Instance())
      view->ShowAdScore(DynamicData::Instance().hitFire, knife->transform()->position());
}
