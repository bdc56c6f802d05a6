/*
 * Positions the children of layout groups. Enabled groups register in a shared list, and LayoutAll
 * arranges the active ones from the deepest up. Arrange first computes each child's offset within
 * a block and the block's size, then optionally resizes the group to fit, and only then places the
 * block by alignment. Offsets run right and down from the top-left corner until PlaceAt converts
 * them to anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Never destroyed: groups still alive when the program ends leave it in their destructors.
std::vector<LayoutGroup*>& Groups() {
  static auto* groups = new std::vector<LayoutGroup*>;
  return *groups;
}

// Counts the object itself, so a root has depth 1.
int Depth(const GameObject* o) {
  int depth = 0;
  for (; o; o = o->parent()) ++depth;
  return depth;
}

std::vector<RectTransform*> LaidOutChildren(const GameObject* object) {
  std::vector<RectTransform*> out;
  for (const auto& child : object->children())
    if (auto* rt = dynamic_cast<RectTransform*>(child->transform());
        rt && child->activeSelf() && !child->isDestroying())
      out.push_back(rt);
  return out;
}

// Puts a child's top-left corner at offset (x right, y down) from its parent's top-left corner.
void PlaceAt(RectTransform* child, glm::vec2 offset) {
  constexpr glm::vec2 kTopLeft(0.0f, 1.0f);
  if (child->anchorMin() != kTopLeft || child->anchorMax() != kTopLeft) child->SetAnchors(kTopLeft, kTopLeft);
  glm::vec2 size = child->rect().size;
  glm::vec2 pivot = child->pivot();
  // The anchored position locates the pivot, with y up. A 100x40 child with a centred pivot at
  // offset (10, 20) goes to (60, -40).
  child->SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace

void LayoutGroup::OnEnable() { Groups().push_back(this); }
void LayoutGroup::OnDisable() { std::erase(Groups(), this); }
// Covers a group destroyed without OnDisable; erasing an absent pointer does nothing.
LayoutGroup::~LayoutGroup() { std::erase(Groups(), this); }

int LayoutGroup::Columns(float innerWidth, int count) const {
  if (constraintCount > 0) return constraintCount;
  // One spacing is added because the last column needs no gap after it: width 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3 columns.
  int fit = int(std::floor((innerWidth + spacing.x) / std::max(1.0f, cellSize.x + spacing.x)));
  // At least one column, even for an empty group, since Arrange divides by the result.
  return std::clamp(fit, 1, std::max(1, count));
}

void LayoutGroup::Arrange() {
  auto* own = dynamic_cast<RectTransform*>(transform());
  if (!own) return;
  std::vector<RectTransform*> children = LaidOutChildren(gameObject());
  int n = int(children.size());
  glm::vec2 pad(padding.left + padding.right, padding.top + padding.bottom);

  // Offsets of each child's top-left corner within the block, and the block's size.
  std::vector<glm::vec2> offsets(size_t(n), glm::vec2(0.0f));
  glm::vec2 block(0.0f);
  if (kind == Kind::Grid) {
    int columns = Columns(own->rect().size.x - pad.x, n);
    for (int i = 0; i < n; ++i) {
      children[size_t(i)]->SetSizeDelta(cellSize);
      offsets[size_t(i)] = glm::vec2(float(i % columns), float(i / columns)) * (cellSize + spacing);
    }
    // Rounds up: 7 children in 3 columns take 3 rows.
    int rows = (n + columns - 1) / columns;
    glm::vec2 cells(float(std::min(n, columns)), float(rows));
    // Without children the gap count is -1, so the size is held at zero.
    block = glm::max(glm::vec2(0.0f), cells * cellSize + (cells - 1.0f) * spacing);
  } else {
    int along = kind == Kind::Horizontal ? 0 : 1;
    int across = 1 - along;
    float cursor = 0.0f;
    for (int i = 0; i < n; ++i) {
      glm::vec2 size = children[size_t(i)]->rect().size;
      offsets[size_t(i)][along] = cursor;
      cursor += size[along] + spacing[along];
      block[across] = std::max(block[across], size[across]);
    }
    // Takes off the gap added after the last child; an empty group would otherwise go negative.
    block[along] = std::max(0.0f, cursor - spacing[along]);
    // Children narrower than the row sit in it by the alignment.
    float alignAcross = across == 0 ? AnchorAcross(childAlignment) : AnchorDown(childAlignment);
    for (int i = 0; i < n; ++i)
      offsets[size_t(i)][across] = (block[across] - children[size_t(i)]->rect().size[across]) * alignAcross;
  }

  if (fitToContent) {
    if (kind == Kind::Horizontal)
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, block.x + pad.x);
    else
      own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, block.y + pad.y);
  }
  // Read after the fit, so it uses the new size. It is negative when the block is larger than the
  // padded area, and the alignment then shares out the overflow.
  glm::vec2 free = own->rect().size - pad - block;
  glm::vec2 start(padding.left + free.x * AnchorAcross(childAlignment),
                  padding.top + free.y * AnchorDown(childAlignment));
  for (int i = 0; i < n; ++i) PlaceAt(children[size_t(i)], start + offsets[size_t(i)]);
}

void LayoutGroup::LayoutAll() {
  std::vector<std::pair<int, LayoutGroup*>> order;
  for (LayoutGroup* g : Groups())
    if (g->isActiveAndEnabled() && !g->isDestroying()) order.emplace_back(-Depth(g->gameObject()), g);
  // Negated depths put the deepest first, so a parent measures child groups after they have fitted
  // their content. Equal depths keep registration order.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, group] : order) group->Arrange();
}

}  // namespace engine
