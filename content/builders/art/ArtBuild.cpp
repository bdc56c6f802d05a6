/*
 * Renders each catalogue sprite once, writes it to its own PNG and keeps the canvas in memory, so
 * that both contact sheets can be composed without painting again. The name prefix decides which
 * of the two sheets a sprite goes on. Failures are gathered into one result, and the remaining
 * files are still attempted.
 */
#include "content/builders/art/ArtBuild.h"

#include <algorithm>
#include <vector>

#include "content/builders/art/KnifeArt.h"
#include "content/builders/art/KnifeDesign.h"
#include "content/builders/art/Palette.h"
#include "content/builders/art/PngFile.h"
#include "content/builders/art/SpriteCatalog.h"

namespace art {
namespace {

constexpr int kSheetColumns = 6;
constexpr int kSheetGap = 8;
constexpr int kUiSheetWidth = 2048;

// The entry is not owned and has to outlive the writing of both sheets.
struct Painted {
  const SpriteEntry* entry;
  Canvas canvas;
};

// A sheet on the workshop's own background, so the art is judged where the player sees it.
Canvas Backdrop(int width, int height) {
  Canvas sheet(width, height);
  Painter painter(sheet);
  painter.Fill(Shape::Rect({0, 0}, {float(width), float(height)}),
               Painter::Vertical(0, float(height), Palette::WorkshopTop(), Palette::WorkshopBottom()));
  return sheet;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
bool IsKnife(const SpriteEntry& entry) { return entry.name.rfind("KnifeUI/", 0) == 0; }

bool WriteKnifeSheet(const std::string& folder, const std::vector<Painted>& painted) {
  constexpr int tile = KnifeArt::kIconSize;
  // Rounds up so a partly filled last row still gets space: 13 knives would need (13 + 5) / 6 = 3
  // rows.
  const int rows = (KnifeDesign::kLevels + kSheetColumns - 1) / kSheetColumns;
  Canvas sheet = Backdrop(kSheetColumns * tile, rows * tile);
  int i = 0;
  for (const Painted& p : painted) {
    if (!IsKnife(*p.entry)) continue;
    sheet.Draw(p.canvas, {(i % kSheetColumns) * tile, (i / kSheetColumns) * tile});
    ++i;
  }
  return PngFile::Write(folder + "/_sheet.png", sheet);
}

// Everything but the knives, laid out in rows like books on shelves.
bool WriteUiSheet(const std::string& folder, const std::vector<Painted>& painted) {
  // Positions are worked out before drawing because the sheet's height is known only after the
  // last shelf.
  std::vector<glm::ivec2> at;
  glm::ivec2 cursor(kSheetGap);
  int shelf = 0;
  for (const Painted& p : painted) {
    if (IsKnife(*p.entry)) continue;
    // Wraps when the sprite plus its right gap would pass the sheet's width. With 256-pixel
    // sprites the seventh sits at x = 1592; the eighth would start at 1856, so it opens a new
    // shelf.
    if (cursor.x + p.canvas.Width() + kSheetGap > kUiSheetWidth)
      cursor = {kSheetGap, cursor.y + shelf + kSheetGap}, shelf = 0;
    at.push_back(cursor);
    cursor.x += p.canvas.Width() + kSheetGap;
    shelf = std::max(shelf, p.canvas.Height());
  }
  Canvas sheet = Backdrop(kUiSheetWidth, cursor.y + shelf + kSheetGap);
  size_t i = 0;
  // Must filter and iterate exactly as the first pass did, since positions are matched by order
  // alone.
  for (const Painted& p : painted)
    if (!IsKnife(*p.entry)) sheet.Draw(p.canvas, at[i++]);
  return PngFile::Write(folder + "/_sheet_ui.png", sheet);
}

}  // namespace

std::string ArtBuild::PathOf(const std::string& folder, const std::string& name) {
  return folder + "/" + name + ".png";
}

bool ArtBuild::WriteSprite(const std::string& folder, const SpriteEntry& entry) {
  return PngFile::Write(PathOf(folder, entry.name), SpriteCatalog::Render(entry));
}

bool ArtBuild::WriteAll(const std::string& folder) {
  std::vector<Painted> painted;
  bool ok = true;
  for (const SpriteEntry& entry : SpriteCatalog::All()) {
    painted.push_back({&entry, SpriteCatalog::Render(entry)});
    // The write stands before the && so that an earlier failure cannot short-circuit it.
    ok = PngFile::Write(PathOf(folder, entry.name), painted.back().canvas) && ok;
  }
  ok = WriteKnifeSheet(folder, painted) && ok;
  return WriteUiSheet(folder, painted) && ok;
}

}  // namespace art
