#pragma once
#include <string>

#include "content/builders/art/Canvas.h"

namespace art {

// Writes a canvas as a PNG file, making the folders on the way. Returns false (and logs why) on failure.
class PngFile {
 public:
  static bool Write(const std::string& path, const Canvas& canvas);
};

}  // namespace art
