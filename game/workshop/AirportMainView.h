#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/SceneLookup.h"
#include "game/workshop/AirPortRotate.h"

// The workshop's knife display: the battle knife turning above the grid. Dropping a knife on it (its
// object is tagged "AirportMain") makes that level the battle knife.
class AirportMainView : public engine::Component, public SceneLookup<AirportMainView> {
 public:
  engine::Ref<AirPortRotate> airPortRotate;
  engine::Ref<engine::GameObject> stage;

  void Awake() override;
  void OnDestroy() override;
};
