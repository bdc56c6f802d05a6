#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A picture in memory: RGBA bytes with straight alpha, rows from the top. The interface pass uploads it to
// the graphics card the first time it is drawn and frees that copy when the texture goes away. A picture
// read from a file lets its bytes go once they are uploaded and reads the file again should they be wanted
// (an atlas page emptied, a new graphics context), so a window does not keep every decoded sheet twice.
class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A PNG (or any picture stb_image reads) from a file or from its bytes; null, with a log line, when it
  // cannot be read.
  static std::shared_ptr<Texture> Load(const std::string& path);
  static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& fileBytes, const std::string& what);

  int width() const { return width_; }
  int height() const { return height_; }
  // Read again from the file when they were let go; a file gone since gives a clear picture, logged.
  const std::vector<uint8_t>& pixels() const;
  // Lets the bytes go when the file can give them again (after the upload); false when they are kept.
  bool ReleasePixels();
  bool pixelsReleased() const { return released_; }
  // Colour at column x, row y from the top, 0..1.
  glm::vec4 PixelAt(int x, int y) const;

  // The graphics card's name for the copy uploaded in that graphics context (0: none there yet); kept by
  // the interface pass. A copy made in a context that has gone is made again.
  unsigned glName(uint64_t context) const { return context == glContext_ ? glName_ : 0; }
  void SetGlName(unsigned name, uint64_t context) {
    glName_ = name;
    glContext_ = context;
  }
  // Uploaded copies whose textures are gone, for the pass to free in their context.
  struct Released {
    unsigned name;
    uint64_t context;
  };
  static std::vector<Released> TakeReleased();

  // Where the interface's atlas placed this picture: a page and the part of it, valid while that page
  // still carries the stamp (0: not placed).
  struct AtlasSlot {
    uint64_t stamp = 0;
    int page = 0;
    glm::vec2 offset{0.0f};
    glm::vec2 scale{1.0f};
    glm::ivec4 area{0};  // the page's pixels it takes, rim included: x, y, width, height
  };
  const AtlasSlot& atlasSlot() const { return atlasSlot_; }
  void SetAtlasSlot(const AtlasSlot& slot) { atlasSlot_ = slot; }
  // Atlas places of textures that are gone, for the atlas to give to new pictures.
  static std::vector<AtlasSlot> TakeReleasedSlots();

 private:
  int width_;
  int height_;
  std::string source_;  // the file read, empty for pictures made in memory
  mutable std::vector<uint8_t> pixels_;
  mutable bool released_ = false;
  unsigned glName_ = 0;
  uint64_t glContext_ = 0;
  AtlasSlot atlasSlot_;
};

}  // namespace engine
