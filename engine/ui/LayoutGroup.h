#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places its active children in a row, a column or a grid, in sibling order, inside its padding, the
// block placed by childAlignment (a row's children are also aligned across it). Children keep their own
// size, except that grid cells are cellSize. With fitToContent the group's own length along its stacking
// direction follows what it holds (the content of a scrolled list). Groups are laid out before each
// frame's pointer routing and drawing, deepest first.
class LayoutGroup : public Component {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  };

  Kind kind = Kind::Vertical;
  Padding padding;
  glm::vec2 spacing{0.0f};
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  glm::vec2 cellSize{100.0f};
  int constraintCount = 0;  // grid columns; 0: as many as the width holds
  bool fitToContent = false;

  void Arrange();
  static void LayoutAll();

  void OnEnable() override;
  void OnDisable() override;
  ~LayoutGroup() override;

 private:
  int Columns(float innerWidth, int count) const;
};

}  // namespace engine
