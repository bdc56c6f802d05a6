/*
 * Keeps a list of the enabled canvases and fits the root ones to the screen. A canvas is fitted
 * when it is enabled, and UpdateCanvases fits the roots again before the layout groups run, so
 * those work with the current sizes. The scale stored by Fit is also what the point conversions
 * use, so their results hold for the latest fit.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {

struct CanvasRegistry {
  std::vector<Canvas*> enabled;
  uint64_t nextOrder = 1;
  bool layoutInstalled = false;
};

// Never destroyed: canvases still alive when the program ends leave it in their destructors.
CanvasRegistry& Registry() {
  static auto* registry = new CanvasRegistry;
  return *registry;
}

float ScaleFor(glm::vec2 screen, float match) {
  // Blending the logarithms lets opposite ratios cancel out: a 2160 x 960 screen is twice the
  // reference width and half its height, so at match 0.5 the logs 1 and -1 give a scale of 1,
  // where a plain average would give 1.25.
  float byWidth = std::log2(screen.x / Canvas::kReferenceResolution.x);
  float byHeight = std::log2(screen.y / Canvas::kReferenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * std::clamp(match, 0.0f, 1.0f));
}

}  // namespace

bool Canvas::isRootCanvas() const {
  // The search starts at the parent so that this canvas cannot find itself.
  GameObject* p = gameObject()->parent();
  return !p || !p->GetComponentInParent<Canvas>();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

glm::vec2 Canvas::size() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().size : glm::vec2(0.0f);
}

// Scales first, then moves the origin from the corner to the centre. On a 540 x 960 screen the
// scale is 0.5 and the size 1080 x 1920, so pixel (540, 960) becomes (540, 960) from the centre,
// the top right corner.
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor_ - size() * 0.5f; }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasPoint) const { return (canvasPoint + size() * 0.5f) * scaleFactor_; }

glm::vec2 Canvas::WorldToScreen(const glm::vec3& world) const {
  return CanvasToScreen(glm::vec2(transform()->InverseTransformPoint(world)));
}

void Canvas::Awake() {
  if (!rectTransform())
    Log::Error("the canvas on " + gameObject()->name + " needs an object made with a RectTransform");
  // The first canvas brings the interface's steps of the frame. The layout step at render time keeps
  // what the scripted driver and tests read current in headless runs too.
  EventSystem::Install();
  UiRenderer::Install();
  if (!Registry().layoutInstalled) {
    Registry().layoutInstalled = true;
    Engine::AddSystem(EnginePhase::Layout, &Canvas::UpdateCanvases);
  }
}

void Canvas::OnEnable() {
  // A canvas enabled again gets a higher number, so it now comes after the others with the same
  // sortingOrder.
  enabledOrder_ = Registry().nextOrder++;
  Registry().enabled.push_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(Registry().enabled, this); }

// Erasing a canvas that is not in the list does nothing, so this may follow OnDisable; it keeps a
// dead pointer out of the list.
Canvas::~Canvas() { std::erase(Registry().enabled, this); }

void Canvas::Fit() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  // At least one pixel each way, since a size of 0 would put log2(0) into the scale that the size
  // is divided by below.
  glm::vec2 screen(std::max(1, Screen::width()), std::max(1, Screen::height()));
  scaleFactor_ = ScaleFor(screen, matchWidthOrHeight);
  rt->localPosition = glm::vec3(0.0f);
  rt->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  rt->localScale = glm::vec3(1.0f / kPixelsPerUnit);
  rt->SetPivot(glm::vec2(0.5f));
  rt->SetSizeDelta(screen / scaleFactor_);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> roots;
  RootCanvases(roots);
  return roots;
}

void Canvas::RootCanvases(std::vector<Canvas*>& into) {
  into.clear();
  for (Canvas* c : Registry().enabled)
    if (c->isRootCanvas() && !c->isDestroying()) into.push_back(c);
  std::sort(into.begin(), into.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->enabledOrder_ < b->enabledOrder_;
  });
}

void Canvas::UpdateCanvases() {
  static std::vector<Canvas*> roots;  // kept between frames
  RootCanvases(roots);
  for (Canvas* c : roots) c->Fit();
  LayoutGroup::LayoutAll();
}

}  // namespace engine
