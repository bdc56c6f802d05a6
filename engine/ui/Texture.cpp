/*
 * Turns PNG files or bytes into RGBA pictures through stb_image and lets the bytes of file
 * pictures be dropped and decoded again on demand. A destructor makes no graphics call: it queues
 * the uploaded name and atlas slot in two lists, which TakeReleased and TakeReleasedSlots hand
 * over and empty.
 */
#include "engine/ui/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

// The one place stb_image's implementation is compiled into the program.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace engine {
namespace {

constexpr int kChannels = 4;

// Never destroyed: textures still alive when the program ends add to it in their destructors.
std::vector<Texture::Released>& ReleasedCopies() {
  static auto* copies = new std::vector<Texture::Released>;
  return *copies;
}

std::shared_ptr<Texture> FromStb(stbi_uc* data, int w, int h, const std::string& what) {
  if (!data) {
    Log::Error("cannot read the picture " + what + ": " + stbi_failure_reason());
    return nullptr;
  }
  std::vector<uint8_t> rgba(data, data + size_t(w) * size_t(h) * kChannels);
  stbi_image_free(data);
  return std::make_shared<Texture>(w, h, std::move(rgba));
}

// Never destroyed, as ReleasedCopies.
std::vector<Texture::AtlasSlot>& ReleasedSlots() {
  static auto* slots = new std::vector<Texture::AtlasSlot>;
  return *slots;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(rgba)) {
  // Indexing by width and height relies on this exact size: a 2 by 2 picture given 10 bytes is
  // padded with zeros to 16, and a longer input is cut.
  pixels_.resize(size_t(width_) * size_t(height_) * kChannels);
}

Texture::~Texture() {
  if (glName_) ReleasedCopies().push_back({glName_, glContext_});
  if (atlasSlot_.stamp) ReleasedSlots().push_back(atlasSlot_);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  int w = 0, h = 0, n = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, kChannels);
  auto texture = FromStb(data, w, h, path);
  if (texture) texture->source_ = path;
  return texture;
}

const std::vector<uint8_t>& Texture::pixels() const {
  if (!released_) return pixels_;
  // Cleared before the read, so a file that fails is not tried again on each call; the resize
  // below then fills the emptied vector with zeros.
  released_ = false;
  auto again = Load(source_);
  if (again && again->width_ == width_ && again->height_ == height_)
    pixels_ = std::move(again->pixels_);
  else
    Log::Error("the picture " + source_ + " changed or went since it was read; drawn clear");
  pixels_.resize(size_t(width_) * size_t(height_) * kChannels);
  return pixels_;
}

bool Texture::ReleasePixels() {
  if (source_.empty() || released_) return released_;
  // Assigning a new vector gives the memory back, where clear() would keep its capacity.
  pixels_ = std::vector<uint8_t>();
  released_ = true;
  return true;
}

// Leaves source_ empty, so ReleasePixels answers false and the bytes stay.
std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& fileBytes, const std::string& what) {
  int w = 0, h = 0, n = 0;
  stbi_uc* data = stbi_load_from_memory(fileBytes.data(), int(fileBytes.size()), &w, &h, &n, kChannels);
  return FromStb(data, w, h, what);
}

glm::vec4 Texture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
  // In a picture 4 wide, column 1 of row 2 starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &pixels()[(size_t(y) * size_t(width_) + size_t(x)) * kChannels];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

std::vector<Texture::AtlasSlot> Texture::TakeReleasedSlots() {
  std::vector<AtlasSlot> slots;
  slots.swap(ReleasedSlots());
  return slots;
}

std::vector<Texture::Released> Texture::TakeReleased() {
  std::vector<Released> copies;
  copies.swap(ReleasedCopies());
  return copies;
}

}  // namespace engine
