/*
 * Describes a rectangle of a shared texture and builds such descriptions from an existing texture,
 * raw pixels or a file, all ending in the Create that takes a rectangle.
 */
#include "engine/ui/Sprite.h"

#include <filesystem>

namespace engine {

Rect Sprite::uvRect() const {
  // Falls back to the full texture range, which also avoids dividing by zero.
  if (!texture || texture->width() == 0 || texture->height() == 0) return {glm::vec2(0.0f), glm::vec2(1.0f)};
  glm::vec2 size(texture->width(), texture->height());
  // A rectangle starting at pixel 64 of a texture 256 wide gives 0.25.
  return {rect.min / size, rect.size / size};
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture) {
  // The size must be read before the texture is moved away below; a null texture gives an empty
  // rectangle.
  Rect whole{glm::vec2(0.0f), texture ? glm::vec2(texture->width(), texture->height()) : glm::vec2(0.0f)};
  return Create(std::move(name), std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                       glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->border = border;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba,
                                           glm::vec4 border) {
  auto texture = std::make_shared<Texture>(width, height, std::move(rgba));
  Rect whole{glm::vec2(0.0f), glm::vec2(texture->width(), texture->height())};
  return Create(std::move(name), std::move(texture), whole, border);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  auto texture = Texture::Load(path);
  if (!texture) return nullptr;
  // The stem of "ui/knife.png" is "knife".
  return Create(std::filesystem::path(path).stem().string(), std::move(texture));
}

}  // namespace engine
