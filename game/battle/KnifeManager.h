#pragma once
#include "engine/core/Component.h"
#include "game/core/SceneLookup.h"

class Knife;

// The knife stand of one stage. Its children are the knives on it: one in normal batches; in the coin level
// a new one waits behind the one being thrown. Only the current stage's stand is enabled.
class KnifeManager : public engine::Component, public SceneLookup<KnifeManager> {
 public:
  // Instance(): the stand last enabled (the current stage's), or null.

  float knifeTimer = 0.0f;

  void OnEnable() override;
  void FixedUpdate() override;

  // A fresh knife when one is due; out of knives in a running battle, the revive or the fail dialog.
  void Init();
  // A new knife, only while the batch has targets, the stand is empty and the camera is still.
  void CreatKnife();
  // Replaces whatever is on the stand with a new knife.
  void ChangeKnife();
  // A new knife pointing straight ahead (the coin level).
  void CreateCoinKnife();
  void ClearKnife();
  // The knife of the stand's first child; null on an empty stand.
  Knife* GetKnife() const;
  // The coin level's fire without the touch test.
  void CoinKnife();

  // The template path of knife model n: "KnifePrefabs/Knife0{n}".
  static std::string KnifePath(int model);

 private:
  static constexpr float kCoinFirePeriod = 0.2f;
  static constexpr float kCoinAngle = 90.0f;

  // Model number of the next knife (the tutorial and revive knife 30 otherwise the chosen knife).
  int NextModel();
  Knife* Create(float angle);
  void FireCoinKnife();
};
