/*
 * Builds, places and clears the battle arenas and sets the sky and fog that go with them. Init
 * clears the old arenas, then makes either the current level's arena, whose sky blends in, or the
 * tutorial arena, whose look is set at once. Arenas are the children of this object: counting,
 * clearing and finding the oldest work on that child list, while _plane points to the last one
 * made. A level index counts from 0 and is wrapped separately, by ThemeIndex for the look and by
 * PlaceX for the position.
 */
#include "game/scenery/PlaneManager.h"

#include <algorithm>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterial.h"
#include "game/battle/ArenaThemes.h"
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

using engine::SkyMaterial;

// The order must follow SkyColumn, whose values index this array in SetSky and CurrentSky.
constexpr const char* kSkyNames[3] = {SkyMaterial::kTopColor, SkyMaterial::kMiddleColor, SkyMaterial::kBottomColor};

}  // namespace

// Both by ThemeIndex, from the theme table.
std::array<PlaneManager::SkyColors, PlaneManager::kThemes> PlaneManager::DefaultColors() {
  std::array<SkyColors, kThemes> colors{};
  // Row kThemes lands in slot 0, since kThemes % kThemes is 0; the other rows keep their number as
  // slot, so each slot is filled once.
  for (int id = 1; id <= kThemes; ++id) colors[size_t(ThemeIndex(id))] = ArenaThemes::Of(id)->sky;
  return colors;
}

std::array<glm::vec4, PlaneManager::kThemes> PlaneManager::DefaultFogColors() {
  std::array<glm::vec4, kThemes> fog{};
  for (int id = 1; id <= kThemes; ++id) fog[size_t(ThemeIndex(id))] = ArenaThemes::Of(id)->fog;
  return fog;
}

std::array<float, PlaneManager::kThemes> PlaneManager::DefaultFogDistances() {
  std::array<float, kThemes> distances{};
  for (int id = 1; id <= kThemes; ++id) distances[size_t(ThemeIndex(id))] = ArenaThemes::Of(id)->fogDistance;
  return distances;
}

// The remainder of a negative id is negative in C++; adding kThemes and wrapping again turns -1
// into kThemes - 1, a valid slot.
int PlaneManager::ThemeIndex(int id) { return ((id % kThemes) + kThemes) % kThemes; }

engine::Transform* PlaneManager::plane() const { return _plane ? _plane->transform() : nullptr; }

void PlaneManager::Init() {
  const bool done = !TutorialMode::BattleOn();
  // Clearing comes first: KeepRoomForOne skips arenas being destroyed, so CreatPlane then finds
  // the row empty.
  ClearPlane();
  if (done) {
    CreatPlane(AppData::Instance().curLevel - 1);
    ChangeSkyBox(AppData::Instance().curLevel - 1);
  } else {
    MakeGuidePlane();
  }
}

void PlaneManager::CreatPlane(int id) {
  const int index = ThemeIndex(id);
  if (index >= int(planes.size()) || !planes[index]) {
    engine::Log::Error("PlaneManager: no arena template " + std::to_string(index));
    return;
  }
  // Room is made after the template check, so a missing template costs no standing arena and
  // leaves _plane as it was.
  KeepRoomForOne();
  engine::GameObject* made = engine::Prefab::Instantiate(planes[index], gameObject());
  made->name = "Plane" + std::to_string(id);
  made->transform()->SetPosition(glm::vec3(PlaceX(id), 0.0f, 0.0f) + kPlaceOffset);
  _plane = made;
}

float PlaneManager::PlaceX(int id) {
  // Wrapping before adding 1 keeps the largest int from overflowing. Index 3 is level 4 and stands
  // at x = 150; index 98 stands at 4900; index 99 is level 100, whose remainder 0 gives -50; index
  // 100 is back at 0. Negative indices count as 0.
  const int level = std::max(id, 0) % kPlaces + 1;  // the level number within the row, without overflow
  return kSpacing * float(level % kPlaces - 1);
}

// The new arena is made before the old one goes, so two may stand for a while; never a third.
void PlaneManager::KeepRoomForOne() {
  int standing = 0;
  for (const auto& child : gameObject()->children()) standing += child->isDestroying() ? 0 : 1;
  if (standing < kMaxPlanes) return;
  engine::Log::Error("PlaneManager: two arenas stand already; the oldest goes before a new one is made");
  ClearOldPlane();
}

void PlaneManager::MakeGuidePlane() {
  if (!planeGuide) {
    engine::Log::Error("PlaneManager: no tutorial arena template");
    return;
  }
  engine::GameObject* made = engine::Prefab::Instantiate(planeGuide, gameObject());
  made->transform()->SetPosition(kPlaceOffset);
  _plane = made;
  SetSky(kGuideSky);
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = kGuideFogColor;
  engine::RenderSettings::fogEndDistance = kGuideFogDis;
}

void PlaneManager::ClearPlane() {
  // The loop needs Destroy to leave the child list unchanged while it runs.
  for (const auto& child : gameObject()->children()) engine::GameObject::Destroy(child.get());
}

void PlaneManager::ClearOldPlane() {
  if (engine::GameObject* oldest = OldestPlane()) engine::GameObject::Destroy(oldest);
}

void PlaneManager::ChangeSkyBox(int id) {
  const int index = ThemeIndex(id);
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogColor = fogColor[index];
  engine::RenderSettings::fogEndDistance = fogDis[index];
  // A blend still running is stopped first, or two routines would write the sky in the same
  // frames. The fog above does not blend; it jumps to the new theme.
  StopCoroutine(changColor);
  changColor = StartCoroutine(IChangeColor(id));
}

engine::Routine PlaneManager::IChangeColor(int id) {
  co_await engine::NextFrame{};
  // Read from the skybox itself, so a blend that was cut short carries on from the colours it had
  // reached, without a jump.
  const SkyColors from = CurrentSky();
  const SkyColors& to = colors[ThemeIndex(id)];
  float timer = 0.0f;
  while (timer < kBlendSeconds) {
    timer += engine::Time::deltaTime;
    // The cap makes the last step land exactly on the target: with frames of 0.3 s, t runs 0.3,
    // 0.6, 0.9 and then 1 instead of 1.2.
    const float t = std::min(timer / kBlendSeconds, 1.0f);
    SetSky({glm::mix(from[SkyTop], to[SkyTop], t), glm::mix(from[SkyMiddle], to[SkyMiddle], t),
            glm::mix(from[SkyBottom], to[SkyBottom], t)});
    co_await engine::NextFrame{};
  }
}

int PlaneManager::GetPlaneID() const {
  engine::GameObject* oldest = OldestPlane();
  TargetManager* level = oldest ? oldest->GetComponent<TargetManager>() : nullptr;
  return level ? level->id : 0;
}

// Arenas being destroyed this frame are gone as far as the game is concerned.
engine::GameObject* PlaneManager::OldestPlane() const {
  // The first live child counts as the oldest, which holds as long as new arenas are added at the
  // end of the list.
  for (const auto& child : gameObject()->children())
    if (!child->isDestroying()) return child.get();
  return nullptr;
}

void PlaneManager::SetSky(const SkyColors& sky) {
  for (int column = SkyTop; column <= SkyBottom; ++column)
    engine::RenderSettings::skybox->SetColor(kSkyNames[column], sky[column]);
}

PlaneManager::SkyColors PlaneManager::CurrentSky() {
  SkyColors sky;
  for (int column = SkyTop; column <= SkyBottom; ++column)
    sky[column] = engine::RenderSettings::skybox->GetColor(kSkyNames[column]);
  return sky;
}
