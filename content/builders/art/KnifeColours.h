#pragma once
#include <glm/vec4.hpp>

#include "content/builders/art/KnifeTier.h"

namespace art {

// The colours of one knife tier: each pair runs from the lit side to the shaded side.
struct KnifeColours {
  glm::vec4 bladeLight, bladeDark;
  glm::vec4 bevelLight, bevelDark;  // the bright band along the cutting edge
  glm::vec4 fullerLight, fullerDark;
  glm::vec4 metalLight, metalDark;  // guard, collars, pommel
  glm::vec4 gripLight, gripDark;
  glm::vec4 wrapLight, wrapDark;
  glm::vec4 gemLight, gemDark;
  glm::vec4 toothLight, toothDark;
  glm::vec4 outline;  // the dark line round the whole knife
  glm::vec4 glow;

  static KnifeColours Of(KnifeTier tier);
};

}  // namespace art
