#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// The root of an interface tree, on an object made with a RectTransform. It lays its tree out in reference
// pixels (1080 x 1920) and scales that to the game view, blending between matching the width and matching
// the height (matchWidthOrHeight 0.5 by default; the letterboxed 9:16 view makes both agree).
//
// Where interface objects move in world units (coin bursts, the merge swing), 100 reference pixels make one
// world unit: a root canvas sits at the world origin with its centre there and a scale of 1/100. So the
// world position (0, 0) is the centre of the screen and (1, 0) is 100 reference pixels to its right.
//
// Several root canvases draw in rising sortingOrder (ties: in the order they were enabled); a canvas below
// another canvas is just part of that one's tree.
class Canvas : public Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};
  static constexpr float kPixelsPerUnit = 100.0f;

  int sortingOrder = 0;
  float matchWidthOrHeight = 0.5f;

  bool isRootCanvas() const;
  RectTransform* rectTransform() const;
  // Game-view pixels per reference pixel.
  float scaleFactor() const { return scaleFactor_; }
  // The root's rectangle in reference pixels (what UIMgr measures).
  glm::vec2 size() const;

  // Between game-view pixels (origin bottom left) and this canvas's plane (reference pixels, origin at the
  // centre), and from the world (see above) to the game view.
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
  glm::vec2 WorldToScreen(const glm::vec3& world) const;

  // Fits every root canvas to the game view and runs the layout groups. The frame's input step and the
  // interface pass call it; tests and the scripted driver may call it to see the layout of now.
  static void UpdateCanvases();
  // Enabled root canvases in draw order.
  static std::vector<Canvas*> RootCanvases();
  // The same into a list the caller keeps, so a frame need not allocate.
  static void RootCanvases(std::vector<Canvas*>& into);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~Canvas() override;

 private:
  void Fit();

  float scaleFactor_ = 1.0f;
  uint64_t enabledOrder_ = 0;
};

}  // namespace engine
