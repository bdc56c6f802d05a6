#pragma once

class BaseBoss;
class PlaneManager;
class TargetManager;

// The coin bonus level at its busiest, headless or in a window: level 1's boss stage with the coin level
// running for ten seconds (pigs live 10 s, so as many are about as ever), the stand sweeping left and right
// with a coin knife thrown every 0.2 s, and a fan of 30 skill knives going up every 3 s. Skill knives
// that have left the view are taken away (the game keeps them in the stage's leftovers until the next turn,
// drawing nothing), so the figure stays that of a frame with one fan in the air.
class CoinLevelScene {
 public:
  // sweeping: the stand sweeps the pigs' lane (pigs are broken as the game goes); otherwise it throws flat
  // to the right under the lane, so every pig made stays alive.
  explicit CoinLevelScene(bool sweeping);
  ~CoinLevelScene();
  CoinLevelScene(const CoinLevelScene&) = delete;
  CoinLevelScene& operator=(const CoinLevelScene&) = delete;

  // Readies the next busy frame: Tidy, then Play.
  void Prepare();
  // The scene's own upkeep, which the game does not do: the level kept running, spent skill knives taken away.
  void Tidy();
  // What the player does: the stand fires on its own rhythm and a new fan goes up every 3 s.
  void Play();
  // Whether the next Play sends a fan up.
  bool FanDue() const;
  // Prepare and one frame.
  void Busy();
  int Pigs() const;
  int Skills() const;

 private:
  static PlaneManager* Planes();
  static void Camera(PlaneManager* planes, int stage);

  TargetManager* level = nullptr;
  BaseBoss* boss = nullptr;
  bool sweeping_ = true;
  int frame_ = 0;
};
