#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Transform;
}

// Makes and removes the arenas (planes) of the battle and gives each its look: the three colours of the
// gradient sky and the colour and end of the distance fog. Arenas stand in a row along x, one per level.
class PlaneManager : public MonoSingleton<PlaneManager> {
 public:
  static constexpr int kThemes = 5;
  static constexpr int kMaxPlanes = 2;
  static constexpr float kSpacing = 50.0f;  // between the arenas of two levels, along x
  static constexpr float kBlendSeconds = 1.0f;
  static constexpr glm::vec3 kPlaceOffset{0.0f, -1.0f, 8.0f};
  enum SkyColumn { SkyTop = 0, SkyMiddle = 1, SkyBottom = 2 };
  using SkyColors = std::array<glm::vec4, 3>;

  std::vector<engine::Resources::Template> planes;
  engine::Resources::Template planeGuide;
  engine::Ref<engine::GameObject> _plane;
  std::array<SkyColors, 6> colors = DefaultColors();
  std::array<glm::vec4, 6> fogColor = DefaultFogColors();
  std::array<float, kThemes> fogDis = {52.0f, 36.0f, 35.0f, 45.0f, 50.0f};
  std::vector<std::shared_ptr<engine::Material>> hemispheres;
  engine::RoutineHandle changColor;

  // The tutorial arena's look, set at once.
  static constexpr SkyColors kGuideSky = {glm::vec4{0.105f, 0.2207f, 0.3773f, 1.0f},
                                          glm::vec4{0.5094f, 0.3916f, 0.4309f, 1.0f},
                                          glm::vec4{1.0f, 0.4666f, 0.6549f, 1.0f}};
  static constexpr glm::vec4 kGuideFogColor{0.7225f, 0.6f, 0.745f, 1.0f};
  static constexpr float kGuideFogDis = 36.0f;

  engine::Transform* plane() const;

  // Removes every arena, then makes the arena of the current level (the tutorial arena while the battle
  // tutorial is not done).
  void Init();
  void CreatPlane(int id);
  void ClearPlane();
  void ClearOldPlane();
  void ChangeSkyBox(int id);
  engine::Routine IChangeColor(int id);
  // The theme of the oldest arena still present; 0 when there is none.
  int GetPlaneID() const;

 private:
  static std::array<SkyColors, 6> DefaultColors();
  static std::array<glm::vec4, 6> DefaultFogColors();
  static int ThemeIndex(int id);
  static void SetSky(const SkyColors& sky);
  static SkyColors CurrentSky();
  void MakeGuidePlane();
  void KeepRoomForOne();
  engine::GameObject* OldestPlane() const;
};
