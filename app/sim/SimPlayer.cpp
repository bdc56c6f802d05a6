/*
 * Translates between player kinds and their names, which must match exactly; a new kind needs an
 * entry in both directions.
 */
#include "app/sim/SimPlayer.h"

std::optional<SimPlayer> SimPlayer::Named(const std::string& name) {
  if (name == "casual") return SimPlayer{Kind::Casual};
  if (name == "background") return SimPlayer{Kind::Background};
  if (name == "adverts") return SimPlayer{Kind::Adverts};
  return std::nullopt;
}

std::string SimPlayer::name() const {
  switch (kind) {
    case Kind::Casual: return "casual";
    case Kind::Background: return "background";
    case Kind::Adverts: return "adverts";
  }
  return "casual";
}
