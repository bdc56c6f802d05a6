/*
 * Turns outlines into per-pixel coverage and offers the operations that combine and soften it.
 * Fill cuts a shape into directed edges, sorts them into pixel rows and sums the spans found on
 * eight sample rows per pixel, while Stroke measures the distance from pixel centres to segments.
 * Coverage lives in one row-major array, and the combining methods pair cells by index, so the
 * masks involved must share one width and height. Blurring works along rows only and transposes
 * the array to reach the columns.
 */
#include "content/builders/art/Mask.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace art {
namespace {

constexpr int kRowSamples = 8;

struct Edge {
  glm::vec2 top;  // the end with the smaller y
  glm::vec2 bottom;
  int winding;  // +1 going down, -1 going up
};

struct Crossing {
  float x;
  int winding;
};

// Outlines are treated as closed: the modulo joins the last point back to the first. The winding
// sign keeps the direction that is lost when the ends are ordered by y.
std::vector<Edge> EdgesOf(const Shape& shape) {
  std::vector<Edge> edges;
  for (const Outline& outline : shape.outlines) {
    for (size_t i = 0; i < outline.size(); ++i) {
      const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      if (a.y == b.y) continue;  // a level edge never crosses a sample row
      edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
    }
  }
  return edges;
}

// Adds the coverage of the span [from, to) on one sample row: whole pixels through a running sum,
// the two partial pixels at its ends directly.
void AddSpan(float from, float to, float weight, std::vector<float>& direct, std::vector<float>& steps) {
  // Clamping keeps the part of a span that lies inside the image; a span wholly to one side
  // collapses to zero length and is dropped.
  const float width = float(direct.size());
  from = std::clamp(from, 0.0f, width);
  to = std::clamp(to, 0.0f, width);
  if (to <= from) return;
  const int first = int(from), last = int(to);
  if (first == last) {
    direct[size_t(first)] += (to - from) * weight;
    return;
  }
  // For a span from 2.25 to 5.5, pixel 2 gets 0.75 of the weight and pixel 5 gets 0.5, while the
  // steps at 3 and 5 switch full weight on for pixels 3 and 4. A span ending at the right border
  // has last equal to the width, which is why steps has one entry more than direct.
  direct[size_t(first)] += (float(first + 1) - from) * weight;
  steps[size_t(first + 1)] += weight;
  steps[size_t(last)] -= weight;
  if (last < int(direct.size())) direct[size_t(last)] += (to - float(last)) * weight;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping t to the segment makes the ends measure from the end point, which gives strokes their
  // round caps and joins. A segment of zero length is treated as a point.
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + t * ab));
}

}  // namespace

Mask::Mask(int width, int height) : width_(width), height_(height), cover_(size_t(width) * size_t(height), 0.0f) {}

Mask Mask::Fill(int width, int height, const Shape& shape) {
  Mask mask(width, height);
  std::vector<Edge> edges = EdgesOf(shape);
  if (edges.empty()) return mask;
  // Each pixel row only looks at the edges that reach into it.
  std::vector<std::vector<int>> rows(static_cast<size_t>(height));
  for (size_t i = 0; i < edges.size(); ++i) {
    // Edges above or below the image get an empty range here. Those off to the left or right must
    // stay, because their winding still decides what is inside.
    const int from = std::max(0, int(std::floor(edges[i].top.y)));
    const int to = std::min(height - 1, int(std::floor(edges[i].bottom.y)));
    for (int y = from; y <= to; ++y) rows[size_t(y)].push_back(int(i));
  }
  std::vector<float> direct(static_cast<size_t>(width)), steps(static_cast<size_t>(width) + 1);
  std::vector<Crossing> crossings;
  const float weight = 1.0f / kRowSamples;
  for (int y = 0; y < height; ++y) {
    if (rows[size_t(y)].empty()) continue;
    std::fill(direct.begin(), direct.end(), 0.0f);
    std::fill(steps.begin(), steps.end(), 0.0f);
    for (int s = 0; s < kRowSamples; ++s) {
      const float sy = float(y) + (float(s) + 0.5f) * weight;
      crossings.clear();
      for (int i : rows[size_t(y)]) {
        const Edge& e = edges[size_t(i)];
        // The lower end is excluded so that a corner shared by two edges running the same way down
        // counts once; counting it twice would upset the winding for the rest of the row.
        if (sy < e.top.y || sy >= e.bottom.y) continue;
        const float t = (sy - e.top.y) / (e.bottom.y - e.top.y);
        crossings.push_back({e.top.x + t * (e.bottom.x - e.top.x), e.winding});
      }
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      float start = 0.0f;
      for (const Crossing& c : crossings) {
        const int before = winding;
        winding += c.winding;
        // A span opens when the winding leaves zero and closes when it returns. Two overlapping
        // outlines with the same direction give 1, 2, 1, 0 and one merged span; an inner outline
        // with the opposite direction gives 1, 0, 1, 0 and leaves a hole.
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) AddSpan(start, c.x, weight, direct, steps);
      }
    }
    float run = 0.0f;
    for (int x = 0; x < width; ++x) {
      run += steps[size_t(x)];
      // The running sum supplies the whole pixels and direct the partial ones; the cap absorbs
      // rounding at full coverage.
      mask.Cell(x, y) = std::min(1.0f, direct[size_t(x)] + run);
    }
  }
  return mask;
}

Mask Mask::Stroke(int width, int height, const Shape& shape, float halfWidth, bool closed) {
  Mask mask(width, height);
  const float reach = halfWidth + 1.0f;
  for (const Outline& outline : shape.outlines) {
    const size_t segments = closed ? outline.size() : outline.size() - 1;
    // The size test also guards an empty open outline, where the unsigned size() - 1 above wraps
    // to a huge number. A single point draws nothing.
    for (size_t i = 0; i < segments && outline.size() > 1; ++i) {
      const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach)));
      const int x1 = std::min(width - 1, int(std::ceil(std::max(a.x, b.x) + reach)));
      const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
      const int y1 = std::min(height - 1, int(std::ceil(std::max(a.y, b.y) + reach)));
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const float d = SegmentDistance({float(x) + 0.5f, float(y) + 0.5f}, a, b);
          // The edge ramps over one pixel: with a half width of 2, coverage is 1 up to a distance
          // of 1.5, 0.5 at 2 and 0 from 2.5 on. Taking the maximum below keeps overlapping
          // segments from adding up at the joins.
          const float cover = std::clamp(halfWidth + 0.5f - d, 0.0f, 1.0f);
          float& cell = mask.Cell(x, y);
          cell = std::max(cell, cover);
        }
      }
    }
  }
  return mask;
}

Mask Mask::Expanded(int width, int height, const Shape& shape, float by) {
  Mask mask = Fill(width, height, shape);
  return by > 0.0f ? mask.Union(Stroke(width, height, shape, by)) : mask;
}

Mask& Mask::Union(const Mask& other) {
  for (size_t i = 0; i < cover_.size(); ++i) cover_[i] = std::max(cover_[i], other.cover_[i]);
  return *this;
}

Mask& Mask::Intersect(const Mask& other) {
  // Multiplying keeps soft edges soft: two half-covered cells give 0.25.
  for (size_t i = 0; i < cover_.size(); ++i) cover_[i] *= other.cover_[i];
  return *this;
}

Mask& Mask::Subtract(const Mask& other) {
  for (size_t i = 0; i < cover_.size(); ++i) cover_[i] *= 1.0f - other.cover_[i];
  return *this;
}

Mask Mask::Inverted() const {
  Mask inverted(width_, height_);
  for (size_t i = 0; i < cover_.size(); ++i) inverted.cover_[i] = 1.0f - cover_[i];
  return inverted;
}

Mask Mask::Blurred(float radius) const {
  Mask blurred = *this;
  // Three box passes each way come close to a Gaussian; each box is a third of the requested width.
  const int box = std::max(1, int(std::lround(radius / 3.0f)));
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 3; ++i) blurred.BoxBlurRows(box);
    // The first transpose turns columns into rows for the second pass, and the second restores the
    // original orientation.
    blurred.Transpose();
  }
  return blurred;
}

// A sliding sum over 2 * radius + 1 cells. The divisor stays the same at the borders, so cells
// outside the image count as uncovered: with radius 3, a fully covered row has 4/7 in its first
// cell after one pass.
void Mask::BoxBlurRows(int radius) {
  std::vector<float> row(static_cast<size_t>(width_));
  const float scale = 1.0f / float(2 * radius + 1);
  for (int y = 0; y < height_; ++y) {
    float* cells = &cover_[size_t(y) * size_t(width_)];
    float sum = 0.0f;
    for (int x = 0; x <= std::min(radius, width_ - 1); ++x) sum += cells[x];
    for (int x = 0; x < width_; ++x) {
      // Results go to a separate row because the original cells are still needed when they leave
      // the sum.
      row[size_t(x)] = sum * scale;
      const int enter = x + radius + 1, leave = x - radius;
      if (enter < width_) sum += cells[enter];
      if (leave >= 0) sum -= cells[leave];
    }
    std::copy(row.begin(), row.end(), cells);
  }
}

void Mask::Transpose() {
  std::vector<float> turned(cover_.size());
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) turned[size_t(x) * size_t(height_) + size_t(y)] = At(x, y);
  cover_ = std::move(turned);
  std::swap(width_, height_);
}

}  // namespace art
