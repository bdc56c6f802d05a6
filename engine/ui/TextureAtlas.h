#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Texture;

// The interface's pictures packed into a few large textures, so that graphics showing different pictures
// (sprites, texts, plain colours) draw in one call. A picture is placed the first time it is drawn, on
// shelves of similar height, with a one-pixel rim copied from its edge so filtering never bleeds in from a
// neighbour. Each page keeps a white block for plain colours. A picture larger than kMaxSide is not packed.
// The place of a picture that is gone goes to the next one that fits it, so texts that change (a counter)
// keep reusing the same few places.
// When every page is full, the page drawn from longest ago is emptied: its pictures are placed again
// when next drawn. Used by the interface pass with its graphics context current.
class TextureAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 4;
  static constexpr int kMaxSide = 1024;

  // Where a picture is drawn from: the texture's name and its texture coordinates' offset and scale.
  struct Placement {
    unsigned name = 0;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    bool placed() const { return name != 0; }
  };

  TextureAtlas() = default;
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // The picture's place on a page, uploaded if it is new there; not placed when it is too large or no page
  // has room even after emptying one. frame is the drawing frame's number, for emptying the oldest page.
  Placement Place(Texture& texture, uint64_t frame);
  // A white point on the page with that name, else on the first page.
  Placement White(unsigned pageName, uint64_t frame);
  // Takes back the places of pictures that are gone; once a frame, before placing.
  void Reclaim();
  // The graphics context went: its pages went with it.
  void Forget();

  int pageCount() const { return int(pages_.size()); }

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };
  struct Page {
    unsigned name = 0;
    uint64_t stamp = 0;  // new whenever the page is made or emptied; placements name it
    uint64_t lastUsed = 0;
    std::vector<Shelf> shelves;
    int top = 0;                   // first row above the shelves
    std::vector<glm::ivec4> free;  // places given back: x, y, width, height
  };

  bool Fits(Page& page, int width, int height, glm::ivec4& area);
  static bool TakeFree(Page& page, int width, int height, glm::ivec4& area);
  void Empty(Page& page);
  Page* AddPage();
  Page* OldestPage(uint64_t frame);
  void Upload(const Page& page, glm::ivec2 at, const Texture& texture);
  Placement PlacementOf(const Page& page, glm::ivec2 at, int width, int height) const;
  Page* PageFor(int width, int height, uint64_t frame, glm::ivec4& area);

  std::vector<Page> pages_;
  std::vector<uint8_t> scratch_;  // kept, so a new placement does not allocate
};

}  // namespace engine
