#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

// The thrown knives "KnifePrefabs/Knife0{n}" (n = 1..30) and their skill knives: the workshop's extruded
// knife of that level hung point-down from the stand's pivot, about kLength long once the visual knife has
// popped to its scale of 2.
//
//   Knife0{n}      Knife, rigid body, box collider round the handle (a trigger until thrown)
//     KnifeObj     the visual knife: KnifeObj
//       knife      the blade: mesh, trigger collider, kinematic body, KnifeShock
//         Line     the aiming line
//       topKnife, bottomKnife   the point and the end of the handle
//       skillPoint, KnifeSkill  the fan's origin and its (hidden) skill knife template
//     topTrail, bottomTrail, gas, chopping, fire   effects
class KnifeTemplate {
 public:
  static constexpr int kLevels = 30;
  static constexpr float kLength = 1.0f;  // world units, point to handle end
  static constexpr float kVisualScale = 2.0f;

  static std::string Path(int level);
  // The level's knife mesh, point towards -y and the end of its handle at the origin, kLength / 2 long.
  static std::shared_ptr<engine::Mesh> HangingMesh(int level);
};
