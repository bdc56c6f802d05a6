/*
 * Gives interface tests canvases, rectangles and images in one call, and a pointer driven in
 * canvas coordinates. Down, Move and Up go through Pointer, which converts the point with Screen,
 * queues the event in Input and runs one frame, so that the event is handled before the call
 * returns. View size and event system are not tied to one test, so they are set both before and
 * after it.
 */
#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

// A fresh world with a 1080 x 1920 game view (one game-view pixel per reference pixel) and a pointer that
// takes one frame per event.
class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Screen::SetSize(1080, 1920);
    engine::EventSystem::Reset();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Screen::SetSize(1080, 1920);
    engine::EventSystem::Reset();
  }

  engine::Canvas* MakeCanvas(const std::string& name = "UIMgr", int sortingOrder = 0) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  static engine::RectTransform* MakeRect(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                         glm::vec2 position = glm::vec2(0.0f)) {
    engine::GameObject* o = engine::GameObject::Create<engine::RectTransform>(name, parent);
    // The cast holds because the object was created with RectTransform as its transform just
    // above.
    auto* rt = static_cast<engine::RectTransform*>(o->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
  }
  static engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                                  glm::vec2 position = glm::vec2(0.0f)) {
    return MakeRect(name, parent, size, position)->gameObject()->AddComponent<engine::Image>();
  }
  // A point of the root canvas's plane (origin at the centre) on the game view.
  static glm::vec2 Screen(glm::vec2 canvasPoint) { return canvasPoint + glm::vec2(540.0f, 960.0f); }

  // Canvas point (0, 0) becomes (540, 960) and (-540, -960) becomes (0, 0). This fits the view
  // size from SetUp; a test that changes the size can't use these helpers unchanged.
  void Pointer(engine::PointerEvent::Type type, glm::vec2 canvasPoint) {
    engine::Input::QueuePointer({type, Screen(canvasPoint)});
    Frames(1);
  }
  void Down(glm::vec2 p) { Pointer(engine::PointerEvent::Type::Down, p); }
  void Move(glm::vec2 p) { Pointer(engine::PointerEvent::Type::Move, p); }
  void Up(glm::vec2 p) { Pointer(engine::PointerEvent::Type::Up, p); }
};
