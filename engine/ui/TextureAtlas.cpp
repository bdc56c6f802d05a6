/*
 * Packs pictures into shared pages and tells the caller where each one lies. Place first tries the
 * slot remembered in the texture, which holds only while its page still carries the same stamp;
 * otherwise PageFor finds room, Upload writes the pixels and a new slot goes into the texture.
 * Emptying a page gives it a new stamp, which voids all older slots without visiting their
 * textures. Reclaim hands the places of destroyed textures back to their pages, where Fits tries
 * them before opening new space.
 */
#include "engine/ui/TextureAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/ui/Texture.h"

namespace engine {
namespace {

constexpr int kRim = 1;        // pixels copied from the edge around each picture
constexpr int kWhiteSide = 4;  // the plain-colour block in each page's corner
constexpr int kChannels = 4;
constexpr float kShelfSlack = 1.25f;  // a picture may take a shelf up to this much taller than itself
constexpr int kFreeSlack = 2;         // and a given-back place up to this many times its own size

// Counts from 1, so 0 stays free for "not placed". The count never restarts, so a slot kept from
// before Forget cannot match a later page with the same index.
uint64_t NextStamp() {
  static uint64_t stamp = 0;
  return ++stamp;
}

// Premultiplied, rows bottom first (texture coordinates have v up), with the rim around it.
void Prepare(const Texture& texture, std::vector<uint8_t>& out) {
  const int w = texture.width(), h = texture.height();
  const int outW = w + 2 * kRim, outH = h + 2 * kRim;
  out.resize(size_t(outW) * size_t(outH) * kChannels);
  const std::vector<uint8_t>& rgba = texture.pixels();
  for (int y = 0; y < outH; ++y) {
    // Turns the rows over and repeats the edge rows for the rim. With h = 4, output rows 0 and 1
    // both take source row 3, and rows 4 and 5 both take row 0.
    int srcRow = h - 1 - std::clamp(y - kRim, 0, h - 1);
    uint8_t* dst = &out[size_t(y) * size_t(outW) * kChannels];
    for (int x = 0; x < outW; ++x, dst += kChannels) {
      const uint8_t* src = &rgba[(size_t(srcRow) * size_t(w) + size_t(std::clamp(x - kRim, 0, w - 1))) * kChannels];
      unsigned a = src[3];
      // Adding 127 rounds to nearest: 100 at alpha 130 gives 13127 / 255 = 51, where plain
      // division would give 50.
      for (int k = 0; k < 3; ++k) dst[k] = uint8_t((src[k] * a + 127) / 255);
      dst[3] = uint8_t(a);
    }
  }
}

}  // namespace

bool TextureAtlas::TakeFree(Page& page, int width, int height, glm::ivec4& area) {
  auto best = page.free.end();
  for (auto it = page.free.begin(); it != page.free.end(); ++it) {
    // Limits the waste, as the whole place is handed out: a 20 by 20 request (400 pixels) accepts
    // places up to 800.
    bool fits = it->z >= width && it->w >= height && it->z * it->w <= kFreeSlack * width * height;
    if (fits && (best == page.free.end() || it->z * it->w < best->z * best->w)) best = it;
  }
  if (best == page.free.end()) return false;
  // The caller gets the full place, not just the part asked for, so it comes back later at its
  // full size. The last entry fills the gap, as the list's order does not matter.
  area = *best;
  *best = page.free.back();
  page.free.pop_back();
  return true;
}

bool TextureAtlas::Fits(Page& page, int width, int height, glm::ivec4& area) {
  if (TakeFree(page, width, height, area)) return true;
  for (Shelf& shelf : page.shelves) {
    // A request 20 high accepts shelves of 20 to 27 rows (20 * 1.25 + 2). The added 2 gives very
    // low pictures some choice too.
    if (shelf.height < height || float(shelf.height) > float(height) * kShelfSlack + 2.0f) continue;
    if (shelf.used + width > kPageSize) continue;
    // Records the shelf's full height, so the rows above a lower picture are not lost when the
    // place is given back.
    area = {shelf.used, shelf.y, width, shelf.height};
    shelf.used += width;
    return true;
  }
  if (page.top + height > kPageSize || width > kPageSize) return false;
  page.shelves.push_back({page.top, height, width});
  area = {0, page.top, width, height};
  page.top += height;
  return true;
}

void TextureAtlas::Empty(Page& page) {
  page.stamp = NextStamp();
  page.shelves.clear();
  page.free.clear();
  page.top = 0;
  glm::ivec4 at;
  // On a page with no shelves this lands at 0, 0, where White looks for the block, so it must come
  // before any picture.
  Fits(page, kWhiteSide, kWhiteSide, at);
  scratch_.assign(size_t(kWhiteSide) * kWhiteSide * kChannels, 255);
  glBindTexture(GL_TEXTURE_2D, page.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, kWhiteSide, kWhiteSide, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
}

// Null once kMaxPages exist. Adding to pages_ may move the pages, so Page pointers taken before
// this call must not be used after it.
TextureAtlas::Page* TextureAtlas::AddPage() {
  if (int(pages_.size()) >= kMaxPages) return nullptr;
  Page page;
  glGenTextures(1, &page.name);
  glBindTexture(GL_TEXTURE_2D, page.name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  pages_.push_back(std::move(page));
  Empty(pages_.back());
  return &pages_.back();
}

// A page used in this frame is passed over because vertices already collected point into it, and
// they are drawn only after all placing is done.
TextureAtlas::Page* TextureAtlas::OldestPage(uint64_t frame) {
  Page* oldest = nullptr;
  for (Page& page : pages_)
    if (page.lastUsed < frame && (!oldest || page.lastUsed < oldest->lastUsed)) oldest = &page;
  return oldest;  // none when every page is drawn from in this very frame
}

void TextureAtlas::Upload(const Page& page, glm::ivec2 at, const Texture& texture) {
  Prepare(texture, scratch_);
  glBindTexture(GL_TEXTURE_2D, page.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, texture.width() + 2 * kRim, texture.height() + 2 * kRim, GL_RGBA,
                  GL_UNSIGNED_BYTE, scratch_.data());
}

// Skips the rim, so the coordinates cover the picture alone: placed at 0, 4 it starts at texel 1,
// 5, and a width of 64 scales by 64 / 2048.
TextureAtlas::Placement TextureAtlas::PlacementOf(const Page& page, glm::ivec2 at, int width, int height) const {
  const float size = float(kPageSize);
  return {page.name, glm::vec2(at + kRim) / size, glm::vec2(width, height) / size};
}

TextureAtlas::Placement TextureAtlas::Place(Texture& texture, uint64_t frame) {
  const int w = texture.width(), h = texture.height();
  if (w > kMaxSide || h > kMaxSide || w <= 0 || h <= 0) return {};
  const Texture::AtlasSlot& slot = texture.atlasSlot();
  // The index is checked first because after Forget a slot may name a page that does not exist.
  if (slot.stamp && slot.page < int(pages_.size()) && pages_[size_t(slot.page)].stamp == slot.stamp) {
    Page& page = pages_[size_t(slot.page)];
    page.lastUsed = frame;
    return {page.name, slot.offset, slot.scale};
  }
  glm::ivec4 area;
  Page* page = PageFor(w + 2 * kRim, h + 2 * kRim, frame, area);
  if (!page) return {};
  glm::ivec2 at(area.x, area.y);
  Upload(*page, at, texture);
  page->lastUsed = frame;
  Placement placement = PlacementOf(*page, at, w, h);
  // Stores the page's index, not its address, since pages_ can move. The area is what Reclaim
  // later gives back.
  texture.SetAtlasSlot({page->stamp, int(page - pages_.data()), placement.offset, placement.scale, area});
  return placement;
}

// A place of that size: given back or free on a page, else on a new page, else on the page drawn from
// longest ago, emptied.
TextureAtlas::Page* TextureAtlas::PageFor(int width, int height, uint64_t frame, glm::ivec4& area) {
  for (Page& page : pages_)
    if (Fits(page, width, height, area)) return &page;
  if (Page* page = AddPage(); page && Fits(*page, width, height, area)) return page;
  if (Page* page = OldestPage(frame)) {
    Empty(*page);
    if (Fits(*page, width, height, area)) return page;
  }
  return nullptr;
}

// A slot with an old stamp is dropped: its page was emptied since, and the same pixels may now
// belong to another picture.
void TextureAtlas::Reclaim() {
  for (const Texture::AtlasSlot& slot : Texture::TakeReleasedSlots())
    if (slot.page < int(pages_.size()) && pages_[size_t(slot.page)].stamp == slot.stamp)
      pages_[size_t(slot.page)].free.push_back(slot.area);
}

// The scale of zero brings all texture coordinates to one white point. Marking the page as used
// keeps it from being emptied later in this frame.
TextureAtlas::Placement TextureAtlas::White(unsigned pageName, uint64_t frame) {
  if (pages_.empty() && !AddPage()) return {};
  auto page = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.name == pageName; });
  if (page == pages_.end()) page = pages_.begin();
  page->lastUsed = frame;
  // The block's middle: filtering there sees only white.
  return {page->name, glm::vec2(kWhiteSide * 0.5f) / float(kPageSize), glm::vec2(0.0f)};
}

void TextureAtlas::Forget() { pages_.clear(); }

}  // namespace engine
