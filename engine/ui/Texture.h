#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// A picture in memory: RGBA bytes with straight alpha, rows from the top. The interface pass uploads it to
// the graphics card the first time it is drawn and frees that copy when the texture goes away.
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
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Colour at column x, row y from the top, 0..1.
  glm::vec4 PixelAt(int x, int y) const;

  // The graphics card's name for the uploaded copy (0: not uploaded); kept by the interface pass.
  unsigned glName() const { return glName_; }
  void SetGlName(unsigned name) { glName_ = name; }
  // Names of uploaded copies whose textures are gone, for the pass to free with its context current.
  static std::vector<unsigned> TakeReleasedNames();

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  unsigned glName_ = 0;
};

}  // namespace engine
