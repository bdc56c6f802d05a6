#pragma once
#include <cstddef>
#include <cstdint>
#include <set>

// How many different colours a picture shows, looking at every step-th pixel each way; rgbAt(x, y) gives
// the pixel as 0xRRGGBB. A frame that drew nothing has one or two. A count alone passes for any busy
// frame, so the picture tests also check a colour where the thing must be.
template <class RgbAt>
size_t DistinctColours(int width, int height, RgbAt rgbAt, int step = 1) {
  std::set<uint32_t> colours;
  for (int y = 0; y < height; y += step)
    for (int x = 0; x < width; x += step) colours.insert(uint32_t(rgbAt(x, y)));
  return colours.size();
}

// Whether two 0xRRGGBB colours differ by at most tolerance in each channel.
inline bool CloseColour(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}
