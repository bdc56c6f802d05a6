#pragma once
#include <string>

#include "game/battle/ArenaThemes.h"

namespace engine {
class GameObject;
}
struct ArenaTheme;

// The arena templates "Prefabs/Planes/Plane{1..5}" (theme ids 1 to 5) and the tutorial's
// "Prefabs/Planes/PlaneGuide" (theme 6). Each is a ring of six stages around its centre:
//
//   Plane            TargetManager (id = theme), the scenery (ArenaScenery), the ground tagged "Plane"
//     Stage{i}       the stage node, facing the centre
//       Batch{i}     BatchItem at vector3s[i]: its children are the standing targets
//       KnifeStand{i}  KnifeManager at the same place, turned so a knife at 90 degrees points up
//       KnifeStage{i}  the visible stand;  Flag{i} (hidden), Effect{i} (confetti), Floor{i} (trigger "Floor")
//       Kills{i}     targetKills[i]
//     targetPoint, boss (the holder, with "Prefabs/Bosses/Boss{id}" in it), weather (hidden)
class ArenaBuilder {
 public:
  static constexpr int kGuideTheme = ArenaThemes::kTutorialTheme;

  static std::string Path(int theme);
  static std::string GuidePath();
  static std::string BossPath(int theme);
  static engine::GameObject* Build(int theme, engine::GameObject* parent);

 private:
  static void AddStage(int index, const ArenaTheme& theme, engine::GameObject* root);
  static void AddGround(engine::GameObject* root);
  static void AddBoss(int theme, engine::GameObject* root);
};
