/*
 * Decides which grid slots count as open and where they stand. A slot is open while its object is
 * active; Awake closes them all, so whoever opens one later must call RefreshLayout to have it
 * placed.
 */
#include "game/workshop/LayoutBox.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/AppData.h"
#include "game/tutorial/TutorialMode.h"

void LayoutBox::Awake() {
  for (const auto& box : boxes)
    if (box) box->gameObject()->SetActive(false);
}

void LayoutBox::Start() { RefreshLayout(); }

std::vector<Box*> LayoutBox::OpenBoxes() const {
  std::vector<Box*> open;
  for (const auto& box : boxes)
    if (box && box->gameObject()->activeSelf()) open.push_back(box.get());
  return open;
}

// Columns enough for at most three rows; every row centred on the origin, rows going down.
void LayoutBox::RefreshLayout() {
  const std::vector<Box*> open = OpenBoxes();
  const int n = int(open.size());
  // Rounded up: 7 open slots give 3 columns and 3 rows. With none open maxCol is 0, which the next
  // line tests before dividing.
  maxCol = n / kRowsWanted + (n % kRowsWanted != 0 ? 1 : 0);
  maxRow = maxCol == 0 ? 0 : n / maxCol + (n % maxCol != 0 ? 1 : 0);
  for (int i = 0; i < n; ++i) {
    row = i / maxCol;
    col = i % maxCol;
    const int inRow = row + 1 == maxRow && n % maxCol != 0 ? n % maxCol : maxCol;
    // Centres the row by its own length: with cells 170 wide, three slots stand at -170, 0 and
    // 170, a lone last one at 0.
    x = w * 0.5f + (w * float(col) - w * 0.5f * float(inRow));
    y = -h * float(row);
    open[i]->transform()->localPosition = {x, y, 0.0f};
  }
}

Box* LayoutBox::GetEmptyBox() const {
  std::vector<Box*> empty;
  for (Box* box : OpenBoxes())
    if (box->IsEmpty()) empty.push_back(box);
  if (empty.empty()) return nullptr;
  return !TutorialMode::FirstMergeDue() ? empty[engine::Random::Range(0, int(empty.size()))] : empty.front();
}

std::vector<Box*> LayoutBox::GetNotEmptyBox() const {
  std::vector<Box*> filled;
  for (Box* box : OpenBoxes())
    if (box->IsNotEmpty()) filled.push_back(box);
  return filled;
}
