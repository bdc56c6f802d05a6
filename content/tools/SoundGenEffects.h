#pragma once
#include <string>
#include <vector>

#include "content/tools/SoundGenSynth.h"

namespace soundgen {

// The layers of the effect of that sound name (short, bright, dry, under half a second), or null when the
// generator has no recipe for it.
const std::vector<Layer>* EffectRecipe(const std::string& name);

}  // namespace soundgen
