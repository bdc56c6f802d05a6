/*
 * Raises the id by one and then calls the virtual Refresh, so a subclass can redraw itself with
 * the new id.
 */
#include "game/workshop/BaseImage.h"

void BaseImage::UpdateId() {
  ++id;
  Refresh();
}
