#pragma once
#include <string>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/assets/BasePool.h"
#include "game/assets/PoolManager.h"
#include "game/core/EventManager.h"
#include "game/ui/MainLayer.h"
#include "game/workshop/AirportManager.h"
#include "game/workshop/DragOnPic.h"
#include "support/ProgressionFixture.h"

// The main layer as the game shows it, with its grid, over the dialogs of ProgressionFixture, the event bus
// and the coin pool; a 1080 x 1920 game view and a finger that takes one frame per event. Set the record up,
// then Show().
class WorkshopFixture : public ProgressionFixture {
 protected:
  void SetUp() override {
    ProgressionFixture::SetUp();
    engine::Screen::SetSize(1080, 1920);
    engine::EventSystem::Reset();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    engine::GameObject* pools = engine::GameObject::Create("PoolManager");
    pools->SetActive(false);
    pools->AddComponent<PoolManager>()->infos.push_back(
        {PoolManager::CoinPool, engine::GameObject::Create("CoinPool", pools)->AddComponent<BasePool>()});
    pools->SetActive(true);
  }
  void TearDown() override {
    engine::EventSystem::Reset();
    ProgressionFixture::TearDown();
  }

  // The workshop's tests leave the tutorial's steps out (they darken a new player's screen); set
  // withTutorial before Show to keep them.
  void Show() {
    ui->ShowLayer(LayerMain);
    main = ui->GetLayer<MainLayer>(LayerMain);
    if (engine::GameObject* steps = main->gameObject()->FindDeep("Guides", true); steps && !withTutorial)
      steps->SetActive(false);
    grid = AirportManager::Instance();
    Frames(2);
  }
  Box* Slot(int index) const { return grid->layoutBoxes()->boxes[index].get(); }
  DragOnPic* Content(int index) const { return Slot(index)->airPort->GetComponentInChildren<DragOnPic>(); }
  engine::GameObject* LayerObject(const std::string& name) const { return main->gameObject()->FindDeep(name, true); }

  // The finger from the centre of one object to the centre of another, as the player drags.
  void Drag(engine::GameObject* from, engine::GameObject* to) {
    const glm::vec2 a = Centre(from), b = Centre(to);
    Pointer(engine::PointerEvent::Type::Down, a);
    for (int step = 1; step <= kSteps; ++step)
      Pointer(engine::PointerEvent::Type::Move, a + (b - a) * (float(step) / kSteps));
    Pointer(engine::PointerEvent::Type::Up, b);
  }
  void Tap(engine::GameObject* on) {
    Pointer(engine::PointerEvent::Type::Down, Centre(on));
    Pointer(engine::PointerEvent::Type::Up, Centre(on));
  }
  void Seconds(float seconds) { Frames(int(seconds * 60.0f + 0.5f)); }

  bool withTutorial = false;
  MainLayer* main = nullptr;
  AirportManager* grid = nullptr;

 private:
  static constexpr int kSteps = 6;
  static glm::vec2 Centre(engine::GameObject* object) {
    engine::Canvas::UpdateCanvases();
    return static_cast<engine::RectTransform*>(object->transform())->screenRect().center();
  }
  void Pointer(engine::PointerEvent::Type type, glm::vec2 at) {
    engine::Input::QueuePointer({type, at});
    Frames(1);
  }
};
