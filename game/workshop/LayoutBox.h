#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/workshop/Box.h"

// Holds the grid's slots in grid order (the order of AppData.scabbardIds) and lays the open ones out in
// centred rows going down from its origin. Open: the slot's object is active; empty: it holds nothing.
class LayoutBox : public engine::Component {
 public:
  std::vector<engine::Ref<Box>> boxes;
  int maxCol = 0;
  int maxRow = 0;
  float w = kCellSize;
  float h = kCellSize;
  int row = 0;
  int col = 0;
  float x = 0.0f;
  float y = 0.0f;

  void Awake() override;
  void Start() override;
  void RefreshLayout();
  // An open, empty slot: the first one during the merge tutorial, any one at random after it.
  Box* GetEmptyBox() const;
  // The open, filled slots in grid order; empty when there are none.
  std::vector<Box*> GetNotEmptyBox() const;
  std::vector<Box*> OpenBoxes() const;

 private:
  static constexpr float kCellSize = 170.0f;
  static constexpr int kRowsWanted = 3;
};
