#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/bosses/BossHitPoints.h"

class BoomBoss;
class BossHp;
class Knife;

// What every boss shares: three hit points shown as hearts and a bar, the hit test against the flying knife
// (one point per knife, one per fan of skill knives), the death and the level's clearance: the coin level,
// the treasure box, the next arena and the win dialog. The boss sits on a child of the arena's boss holder.
// Variants replace the virtual steps (their table says which ones call the base first).
class BaseBoss : public engine::Component {
 public:
  static constexpr float kHitReach = 0.01f;
  static constexpr float kSkillCharge = 0.112f;
  static constexpr int kStickingStreak = 3;  // from this streak on a knife flies through the boss
  static constexpr float kNextKnifeDelay = 0.3f;
  static constexpr const char* kFinishedKnife = "刀已射中过目标，无法使用，或刀还在木桩上未发射";

  // Template values.
  int id = 0;
  engine::Ref<engine::GameObject> bossBody;
  std::vector<engine::Ref<engine::GameObject>> hearts;
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::Collider> bossCollider;
  engine::Ref<BoomBoss> boomBoss;
  engine::Ref<engine::GameObject> coinLevel;
  engine::Ref<engine::Transform> knifePoint;
  engine::Ref<BossHp> bossHp;

  // The hit points (_hp) and the id of the knife or fan that last took one (lastHitKnifeId).
  BossHitPoints hitPoints;
  engine::Ref<Knife> knife;
  engine::RoutineHandle nextLevel;
  glm::vec3 pos{0.0f};

  int hp() const { return hitPoints.hp; }
  // Writing hp: a lower value is a hit (a shake, a sound and a new knife) or the death.
  void SetHp(int v);

  void Start() override;
  // The knife hit test.
  void Update() override;
  // Skill fans.
  void OnTriggerEnter(engine::Collider* other) override;
  // A won level is settled before the record is saved.
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  virtual void ScaleBoss();
  virtual void HideBoss();
  virtual void ShowBoss();
  virtual void LossHp();

  void ShowHp();
  void ReliveHp();
  void ShowKnife();
  void Clearance();
  void HideGuide();
  // The clearance is under way (from the death to the win dialog).
  bool isClearing() const;

 protected:
  // The boss stage is the current one.
  static bool OnBossStage();
  static bool WorkshopShown();
  // A skill knife's fan id, when other is one.
  static bool SkillId(engine::Collider* other, int& id);
  // One point from the fan with that id (the pop included); the stand is cleared once the boss is dead.
  void TakeSkillHit(engine::Collider* other);
  // Leftovers holders of the current arena.
  static engine::GameObject* TargetPoint();
  static engine::GameObject* CurrentKills();
  // Moves object under holder, keeping where it stands.
  static void MoveInto(engine::GameObject* object, engine::GameObject* holder);
  // What a shelled boss leaves at its death: the shell hidden, its broken pieces shown, both the pieces and
  // the boss's holder into the arena's leftovers.
  void LeaveBrokenShell(engine::GameObject* shell, engine::GameObject* pieces);
  // A landing's sound: BossUp after a jump (which it ends), else BossDown.
  static void PlayLanding(bool& isJump);
  // Moves an object of the boss's holder (the coin level, the box) under holder, placed on the boss stage as
  // the template placed it in the holder: the holder itself may have gone into the leftovers at the death and
  // missed the stage's move back to the ring.
  static void PlaceOnStage(engine::GameObject* object, engine::GameObject* holder);

 private:
  void Apply(BossHitPoints::Change change);
  void HitTest();
  void Stick(Knife* hit);
  // The stage node (the parent of the batch container that holds the boss's holder), found before the death
  // moves the holder into the leftovers.
  engine::Transform* StageNode() const;
  void MoveStageBack();
  void StartCoinLevel();
  void EndCoinLevel();
  void TurnRigToBox();
  void ShowBox();
  engine::Routine IShowKnife();
  engine::Routine IClearance();

  engine::Ref<engine::Transform> stage_;
};
