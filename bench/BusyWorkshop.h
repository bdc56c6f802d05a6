#pragma once
#include <glm/vec2.hpp>

class AirportManager;
class MainLayer;

// The busy workshop: the real main layer with 12 filled slots (three of them gift boxes waiting to open), a
// knife being dragged over the grid and 40 coins flying to the counter. With the stage, the game scene's
// cameras and knife display are there too, as the player sees them.
class BusyWorkshop {
 public:
  explicit BusyWorkshop(bool withStage = false);
  ~BusyWorkshop();
  BusyWorkshop(const BusyWorkshop&) = delete;
  BusyWorkshop& operator=(const BusyWorkshop&) = delete;

  // Picks up the knife of slot 0 and holds it over the grid.
  void StartDrag();
  // Somewhere over the grid, a little further every call.
  glm::vec2 DragPoint(int step) const;
  // Boxes that opened are dropped in again, and coins that landed are sent again.
  void KeepBusy();
  // Readies the next busy frame: KeepBusy, and the drag one step on.
  void Prepare();

  MainLayer* main = nullptr;
  AirportManager* grid = nullptr;

 private:
  glm::vec2 from_{0.0f};
  int step_ = 0;
};
