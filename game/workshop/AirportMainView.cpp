/*
 * Registers the knife display for scene-wide lookup on waking and withdraws it on destruction.
 */
#include "game/workshop/AirportMainView.h"

void AirportMainView::Awake() { Become(this, this); }

void AirportMainView::OnDestroy() { Leave(this); }
