#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite (or, without one, a plain colour) in the object's rectangle, tinted by color.
//   Simple  stretched over the rectangle (or fitted into it keeping its shape, with preserveAspect)
//   Sliced  corners kept at their size and edges stretched, by the sprite's border (panels of any size)
//   Filled  only fillAmount of it shown: from one edge (Horizontal, Vertical) or swept around the centre
//           (Radial360), for gauges and timers
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right; Vertical: Bottom, Top; Radial360: Bottom, Right, Top, Left.
  enum FillOrigin {
    Left = 0,
    Right = 1,
    Bottom = 0,
    Top = 1,
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3
  };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;  // 0..1
  bool preserveAspect = false;

  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();
  void BuildMesh(UiMesh& mesh, float pixelScale) const override;

 private:
  Rect DrawRect() const;
  void BuildSliced(UiMesh& mesh, const Rect& r, const Rect& uv) const;
  void BuildLinearFill(UiMesh& mesh, const Rect& r, const Rect& uv, float amount) const;
  void BuildRadialFill(UiMesh& mesh, const Rect& r, const Rect& uv, float amount) const;
};

}  // namespace engine
