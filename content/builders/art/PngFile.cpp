/*
 * Encodes a canvas as an 8-bit RGBA PNG, creating the parent folders first so that the encoder can
 * open the file.
 */
#include "content/builders/art/PngFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace art {

bool PngFile::Write(const std::string& path, const Canvas& canvas) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent, so no folder is made and error stays clear for the check
  // below.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (error) {
    engine::Log::Error("art: cannot make the folder " + parent.string() + ": " + error.message());
    return false;
  }
  // Quicker packing for a few percent more bytes keeps the art build short.
  stbi_write_png_compression_level = 4;
  const std::vector<std::uint8_t> bytes = canvas.Rgba8();
  // The last argument is the row stride in bytes: four per pixel, with no padding between rows.
  if (!stbi_write_png(path.c_str(), canvas.Width(), canvas.Height(), 4, bytes.data(), canvas.Width() * 4)) {
    engine::Log::Error("art: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace art
