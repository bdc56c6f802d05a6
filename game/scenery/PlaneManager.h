#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/battle/ArenaThemes.h"
#include "game/core/MonoSingleton.h"

namespace engine {
class Transform;
}

// Makes and removes the arenas (planes) of the battle and gives each its look: the three colours of the
// gradient sky and the colour and end of the distance fog. Arenas stand in a row along x, one per level.
class PlaneManager : public MonoSingleton<PlaneManager> {
 public:
  static constexpr int kThemes = ArenaThemes::kLevelThemes;
  static constexpr int kMaxPlanes = 2;
  static constexpr float kSpacing = 50.0f;  // between the arenas of two levels, along x
  // The row of arenas starts again after this many places, so a far level's arena stands where positions
  // keep the precision a throw needs (a million units out, knives miss what they aim at).
  static constexpr int kPlaces = 100;
  static constexpr float kBlendSeconds = 1.0f;
  static constexpr glm::vec3 kPlaceOffset{0.0f, -1.0f, 8.0f};
  enum SkyColumn { SkyTop = 0, SkyMiddle = 1, SkyBottom = 2 };
  using SkyColors = std::array<glm::vec4, 3>;

  std::vector<engine::Resources::Template> planes;
  engine::Resources::Template planeGuide;
  engine::Ref<engine::GameObject> _plane;
  // By ThemeIndex.
  std::array<SkyColors, kThemes> colors = DefaultColors();
  std::array<glm::vec4, kThemes> fogColor = DefaultFogColors();
  std::array<float, kThemes> fogDis = DefaultFogDistances();
  std::vector<std::shared_ptr<engine::Material>> hemispheres;
  engine::RoutineHandle changColor;

  // The tutorial arena's look, set at once.
  static constexpr SkyColors kGuideSky = ArenaThemes::kRows[ArenaThemes::kTutorialTheme - 1].sky;
  static constexpr glm::vec4 kGuideFogColor = ArenaThemes::kRows[ArenaThemes::kTutorialTheme - 1].fog;
  static constexpr float kGuideFogDis = ArenaThemes::kRows[ArenaThemes::kTutorialTheme - 1].fogDistance;

  engine::Transform* plane() const;

  // Removes every arena, then makes the arena of the current level (the tutorial arena while the battle
  // tutorial is not done).
  void Init();
  void CreatPlane(int id);
  // x of the arena of level index id (the level number less one): the index times kSpacing up to the end of
  // the row. The row starts again at a level whose number is a multiple of kPlaces, an even one, which the
  // game reaches from the workshop and never by flying on from the last arena.
  static float PlaceX(int id);
  void ClearPlane();
  void ClearOldPlane();
  void ChangeSkyBox(int id);
  engine::Routine IChangeColor(int id);
  // The theme of the oldest arena still present; 0 when there is none.
  int GetPlaneID() const;

 private:
  static std::array<SkyColors, kThemes> DefaultColors();
  static std::array<glm::vec4, kThemes> DefaultFogColors();
  static std::array<float, kThemes> DefaultFogDistances();
  static int ThemeIndex(int id);
  static void SetSky(const SkyColors& sky);
  static SkyColors CurrentSky();
  void MakeGuidePlane();
  void KeepRoomForOne();
  engine::GameObject* OldestPlane() const;
};
