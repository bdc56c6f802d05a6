/*
 * Builds the mesh of one Image in several drawing modes and judges it by geometry: covered area,
 * vertex positions and texture coordinates. SetUp gives the image a 200 by 100 rectangle and a 20
 * by 10 sprite, and the tests then change its fields directly. Mesh builds a new mesh on each
 * call, so a changed field shows in the next one without running a frame.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

using namespace engine;

namespace {

// Adds up half the cross product of two edges for every three vertices. Taking the absolute value
// makes winding irrelevant, but overlapping triangles would count twice. An empty mesh gives 0.
float Area(const UiMesh& mesh) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
    glm::vec2 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position, c = mesh.vertices[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class ImageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    image = MakeImage("skillRate", MakeCanvas()->gameObject(), {200, 100});
    image->sprite = Sprite::FromPixels("Gauge", 20, 10, std::vector<uint8_t>(20 * 10 * 4, 255), {4, 4, 4, 4});
  }
  UiMesh Mesh() const {
    UiMesh mesh;
    image->BuildMesh(mesh, 1.0f);
    return mesh;
  }
  Image* image = nullptr;
};

TEST_F(ImageTest, FillAmountCutsTheShownArea) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float areaShare;
  };
  // Amounts above 1 count as full: 1.7 must cover the same share as 1.0.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, Image::Left, 0.5f, 0.5f},
      {Image::FillMethod::Horizontal, Image::Right, 0.3f, 0.3f},
      {Image::FillMethod::Vertical, Image::Top, 0.25f, 0.25f},
      {Image::FillMethod::Radial360, Image::RadialTop, 0.25f, 0.25f},
      {Image::FillMethod::Radial360, Image::RadialTop, 0.5f, 0.5f},
      {Image::FillMethod::Radial360, Image::RadialBottom, 0.875f, 0.875f},
      {Image::FillMethod::Radial360, Image::RadialTop, 1.0f, 1.0f},
      {Image::FillMethod::Horizontal, Image::Left, 0.0f, 0.0f},
      {Image::FillMethod::Horizontal, Image::Left, 1.7f, 1.0f},
  };
  image->type = Image::Type::Filled;
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillAmount = c.amount;
    // A sweep covers its share of the area at whole eighths of a turn on a square.
    image->rectTransform()->SetSizeDelta(c.method == Image::FillMethod::Radial360 ? glm::vec2(100)
                                                                                  : glm::vec2(200, 100));
    float whole = image->rectTransform()->rect().size.x * image->rectTransform()->rect().size.y;
    EXPECT_NEAR(Area(Mesh()) / whole, c.areaShare, 1e-3f)
        << int(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
}

TEST_F(ImageTest, HorizontalFillMapsTheMatchingPartOfTheSprite) {
  image->type = Image::Type::Filled;
  // The fill method stays at its default, which has to be horizontal for the numbers below.
  image->fillOrigin = Image::Right;
  image->fillAmount = 0.25f;
  UiMesh mesh = Mesh();
  float minU = 1.0f, minX = INFINITY;
  for (const UiVertex& v : mesh.vertices) {
    minU = std::min(minU, v.uv.x);
    minX = std::min(minX, v.position.x);
  }
  EXPECT_FLOAT_EQ(minX, 50);  // the right quarter of -100..100
  // The sprite is cut, not squeezed: the right quarter starts at u = 1 - 0.25.
  EXPECT_FLOAT_EQ(minU, 0.75f);
}

TEST_F(ImageTest, SlicedKeepsCornersAndNativeSizeFitsTheSprite) {
  image->type = Image::Type::Sliced;
  UiMesh mesh = Mesh();
  // A grid of three by three patches with two triangles each.
  EXPECT_EQ(mesh.vertices.size(), 9u * 6u);
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -100);
  EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -96) << "the left border stays 4 px wide";
  EXPECT_NEAR(Area(mesh), 200 * 100, 1e-2f);

  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size, glm::vec2(20, 10));

  image->type = Image::Type::Simple;
  image->preserveAspect = true;
  image->rectTransform()->SetSizeDelta({100, 100});
  // The smaller scale wins: min(100 / 20, 100 / 10) = 5 gives 100 by 50.
  EXPECT_NEAR(Area(Mesh()), 100 * 50, 1e-2f) << "a 2:1 sprite fitted into a square";
}

}  // namespace
