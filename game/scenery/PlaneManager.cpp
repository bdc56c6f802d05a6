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
#include "game/battle/TargetManager.h"
#include "game/core/AppData.h"
#include "game/tutorial/TutorialMode.h"

namespace {

using engine::SkyMaterial;

constexpr const char* kSkyNames[3] = {SkyMaterial::kTopColor, SkyMaterial::kMiddleColor, SkyMaterial::kBottomColor};

}  // namespace

std::array<PlaneManager::SkyColors, 6> PlaneManager::DefaultColors() {
  const SkyColors last = {glm::vec4{0.2747f, 0.5232f, 0.9245f, 1.0f}, glm::vec4{0.7783f, 0.9522f, 1.0f, 1.0f},
                          glm::vec4{0.0f, 0.9375f, 1.0f, 1.0f}};
  return {SkyColors{glm::vec4{0.0f, 0.3529f, 0.4745f, 1.0f}, glm::vec4{1.0f, 0.7764f, 0.9215f, 1.0f},
                    glm::vec4{1.0f, 0.4666f, 0.6549f, 1.0f}},
          SkyColors{glm::vec4{0.0f, 0.3491f, 0.4905f, 1.0f}, glm::vec4{0.9716f, 0.5815f, 0.5637f, 1.0f},
                    glm::vec4{1.0f, 0.5675f, 0.4666f, 1.0f}},
          SkyColors{glm::vec4{0.1585f, 0.0516f, 0.2547f, 1.0f}, glm::vec4{1.0f, 0.7339f, 0.6084f, 1.0f},
                    glm::vec4{0.1953f, 0.3188f, 0.5377f, 1.0f}},
          SkyColors{glm::vec4{0.0f, 0.5094f, 0.5094f, 1.0f}, glm::vec4{0.9528f, 0.6876f, 0.7196f, 1.0f},
                    glm::vec4{0.1953f, 0.3188f, 0.5377f, 1.0f}},
          last,
          last};
}

std::array<glm::vec4, 6> PlaneManager::DefaultFogColors() {
  const glm::vec4 last{0.759f, 0.7411f, 0.8666f, 1.0f};
  return {glm::vec4{0.8679f, 0.741f, 0.8306f, 1.0f},
          glm::vec4{0.9905f, 0.7148f, 0.8062f, 1.0f},
          glm::vec4{0.8666f, 0.7411f, 0.8448f, 1.0f},
          glm::vec4{0.7554f, 0.486f, 0.8113f, 1.0f},
          last,
          last};
}

int PlaneManager::ThemeIndex(int id) { return ((id % kThemes) + kThemes) % kThemes; }

engine::Transform* PlaneManager::plane() const { return _plane ? _plane->transform() : nullptr; }

void PlaneManager::Init() {
  const bool done = !TutorialMode::BattleOn();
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
  KeepRoomForOne();
  engine::GameObject* made = engine::Prefab::Instantiate(planes[index], gameObject());
  made->name = "Plane" + std::to_string(id);
  made->transform()->SetPosition(glm::vec3(float(id) * kSpacing, 0.0f, 0.0f) + kPlaceOffset);
  _plane = made;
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
  StopCoroutine(changColor);
  changColor = StartCoroutine(IChangeColor(id));
}

engine::Routine PlaneManager::IChangeColor(int id) {
  co_await engine::NextFrame{};
  const SkyColors from = CurrentSky();
  const SkyColors& to = colors[ThemeIndex(id)];
  float timer = 0.0f;
  while (timer < kBlendSeconds) {
    timer += engine::Time::deltaTime;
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
