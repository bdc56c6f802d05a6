/*
 * Registers for the cue by name and answers it with nothing.
 */
#include "game/bosses/LavaEffect.h"

void LavaEffect::Awake() {
  RegisterMessage("OnDownPlane", [this](const std::string&) { OnDownPlane(); });
}
