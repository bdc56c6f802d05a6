// The main layer ("Prefabs/UIs/Layers/MainLayer"): the workshop and battle panels under the top bar both
// share, and the money flights above them all.
#include "content/builders/tutorial/GuideParts.h"
#include "content/builders/ui/DialogKit.h"
#include "content/builders/ui/LayerKit.h"
#include "content/builders/ui/MainLayerParts.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "game/ui/MainLayer.h"

namespace {

using engine::GameObject;

constexpr glm::vec3 kTopBarShown{MainLayerParts::kTopBarAt, 0.0f};
constexpr glm::vec3 kTopBarHidden{0.0f, 1120.0f, 0.0f};
constexpr float kTopBarSlide = 0.3f;

// The camera director slides the top bar away while it flies and back after.
void AddTopBarSlides(GameObject* layer, MainLayer* main) {
  auto* animator = layer->AddComponent<engine::Animator>();
  animator->AddState("TopDown").Position("TopBar", {{0.0f, kTopBarHidden}, {kTopBarSlide, kTopBarShown}},
                                         engine::Ease::OutQuad);
  animator->AddState("TopUp").Position("TopBar", {{0.0f, kTopBarShown}, {kTopBarSlide, kTopBarHidden}},
                                       engine::Ease::InQuad);
  main->mainLayer = animator;
}

GameObject* BuildMainLayer(GameObject* parent) {
  GameObject* layer = LayerKit::FullScreen("MainLayer", parent)->gameObject();
  layer->SetActive(false);
  auto* main = layer->AddComponent<MainLayer>();
  main->id = LayerMain;
  MainLayerParts::TopBar(main, layer);
  MainLayerParts::Workshop(main, layer);
  MainLayerParts::Battle(main, layer);
  MainLayerParts::FlyLayer(main, layer);
  GuideParts::Steps(main, layer);
  AddTopBarSlides(layer, main);
  DialogKit::Listen(layer, main);
  layer->SetActive(true);
  return layer;
}

const engine::TemplateRegistration mainLayer("Prefabs/UIs/Layers/MainLayer", BuildMainLayer);

}  // namespace
