#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/Texture.h"

namespace engine {

// A named part of a texture that an Image shows. One texture pixel is one reference pixel at native size.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;               // texture pixels it covers, origin at the texture's bottom left
  glm::vec4 border{0.0f};  // left, bottom, right, top: edges a sliced image keeps unstretched

  glm::vec2 nativeSize() const { return rect.size; }
  // rect in texture coordinates (0..1, v up).
  Rect uvRect() const;

  // The whole texture unless a rect is given.
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture);
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                        glm::vec4 border = glm::vec4(0.0f));
  // From RGBA bytes, straight alpha, rows from the top.
  static std::shared_ptr<Sprite> FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                            glm::vec4 border = glm::vec4(0.0f));
  // From a PNG file, named after the file without its folder and extension; null when unreadable.
  static std::shared_ptr<Sprite> Load(const std::string& path);
};

}  // namespace engine
