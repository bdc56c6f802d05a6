/*
 * Activates the display model at place id - 1 and deactivates the others, starting with the knife
 * in AppData's curKnife.
 */
#include "game/workshop/AirPortRotate.h"

#include "game/core/AppData.h"

void AirPortRotate::Start() { SelectPlane(AppData::Instance().curKnife); }

void AirPortRotate::SelectPlane(int id) {
  // An id without a model, such as 0 or one past the end, leaves them all hidden and selected() at
  // 0.
  selected_ = 0;
  for (int i = 0; i < int(planes.size()); ++i) {
    if (!planes[i]) continue;
    const bool shown = i + 1 == id;
    planes[i]->SetActive(shown);
    if (shown) selected_ = id;
  }
}
