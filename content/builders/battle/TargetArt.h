#pragma once
#include <memory>

#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

// The look of each target kind: one chunky, readable thing per arena, its face towards the camera (-z)
// and a darker rim around it so the point where a knife goes in reads clearly. About kRadius across.
class TargetArt {
 public:
  enum Kind { WoodRound = 1, Barrel = 2, Pumpkin = 3, Crystal = 4, Melon = 5, Bullseye = 6 };
  static constexpr int kKinds = 6;
  static constexpr float kRadius = 0.265f;

  // One shared mesh per kind.
  static std::shared_ptr<engine::Mesh> Of(int kind);
  // The colours its chips fly out in.
  static glm::vec4 Light(int kind);
  static glm::vec4 Dark(int kind);
  // The tutorial's glow behind a target and its aim mark in front.
  static std::shared_ptr<engine::Mesh> Glow();
  static std::shared_ptr<engine::Mesh> AimMark();

 private:
  static engine::Mesh Build(int kind);
};
