#pragma once

// The boss's hit points and the rule that one knife, or one fan of skill knives (they share the id of the
// knife that fired them), takes one point at most. Only a lower value counts as a hit, and only the step
// from alive to 0 or below counts as the death, so a late contact can never kill a boss twice.
class BossHitPoints {
 public:
  enum class Change { None, Hurt, Killed };
  static constexpr int kFull = 3;
  static constexpr int kNoKnife = -1;

  int hp = kFull;
  int lastHitKnifeId = kNoKnife;

  // Stores v; a value that is not below the old one changes nothing else.
  Change Set(int v);
  // One point from the knife (or the fan) with that id, unless it already took one.
  Change TakeFrom(int knifeId);
  bool alive() const { return hp > 0; }
};
