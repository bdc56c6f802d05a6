/*
 * Registers the view as the shared instance on Awake and gives that up on destruction, unless
 * another view has taken over.
 */
#include "game/workshop/AirportMainView.h"

void AirportMainView::Awake() { instance_ = this; }

void AirportMainView::OnDestroy() {
  if (instance_ == this) instance_.reset();
}
