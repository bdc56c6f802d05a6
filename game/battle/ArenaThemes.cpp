/*
 * Scans kRows for the id; 0 or 7 gives null.
 */
#include "game/battle/ArenaThemes.h"

const ArenaThemeRow* ArenaThemes::Of(int id) {
  for (const ArenaThemeRow& row : kRows)
    if (row.id == id) return &row;
  return nullptr;
}
