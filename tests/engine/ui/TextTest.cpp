/*
 * Checks text from measuring through line breaking to the drawn picture, using whatever font the
 * machine offers. Text fields are changed directly, and layout, preferred sizes and BuildMesh
 * answer for the current values without a frame. Because glyph shapes vary, the tests compare
 * sizes with each other or with wide bounds, and look for colours in the picture instead of fixed
 * pixels. TextRaster keeps its pictures between calls, so TearDown clears them. The last test
 * swaps the font path and needs no fixture.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextRaster.h"

using namespace engine;

namespace {

class TextTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Skipping here leaves text null; the test body does not run, but TearDown still does.
    if (!Font::available()) GTEST_SKIP() << "no interface font on this machine";
    GameObject* root = MakeCanvas()->gameObject();
    text = MakeRect("tip", root, {300, 200})->gameObject()->AddComponent<Text>();
  }
  void TearDown() override {
    TextRaster::Clear();
    UiFixture::TearDown();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const auto& l : text->layout().lines) out.push_back(l.text);
    return out;
  }
  Text* text = nullptr;
};

TEST_F(TextTest, MeasuresWithTheFont) {
  text->text = "1";
  float one = text->preferredWidth();
  text->text = "1000";
  float four = text->preferredWidth();
  EXPECT_GT(one, 0);
  EXPECT_NEAR(four, one * 4, one) << "digits are about equally wide";
  float height = text->preferredHeight();
  EXPECT_GT(height, 34 * 0.9f);
  EXPECT_LT(height, 34 * 1.6f);
  text->fontSize = 68;
  EXPECT_NEAR(text->preferredWidth(), four * 2, four * 0.15f) << "width scales with the size";
  text->text.clear();
  EXPECT_EQ(text->preferredWidth(), 0);
  EXPECT_EQ(text->preferredHeight(), 0);
}

TEST_F(TextTest, WrapsAtTheWidthBetweenWordsAndChineseCharacters) {
  text->text = "the knife flies far across the ring";
  auto lines = Lines();
  ASSERT_GT(lines.size(), 1u);
  for (const auto& l : text->layout().lines) EXPECT_LE(l.width, 300) << l.text;
  // rfind with start 0 matches only at the front, so this tests a prefix.
  EXPECT_EQ(lines.front().rfind("the ", 0), 0u) << "breaks fall between words";
  for (const auto& l : lines) EXPECT_NE(l.back(), ' ') << "no trailing space";

  text->text = "武器栏已满，请先合成或回收武器";
  lines = Lines();
  ASSERT_GT(lines.size(), 1u) << "Chinese text wraps between characters";
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i].rfind("，", 0), 0u) << "a comma never starts a line";
  std::string joined;
  for (const auto& l : lines) joined += l;
  // The sentence has no spaces, so nothing may be dropped at a break and the joined lines must
  // equal the input.
  EXPECT_EQ(joined, text->text) << "no character lost";

  // The final byte announces two more that do not come, so decoding must stop at the end of the
  // string.
  text->text = "ab\xE6\xAD\x80\x80 \xE6";  // stray and cut-off UTF-8 bytes from a broken sheet
  EXPECT_FALSE(Lines().empty());

  text->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(Lines().size(), 1u);
  // A line feed still breaks the line when wrapping is off.
  text->text = "第一行\n第二行";
  EXPECT_EQ(Lines(), (std::vector<std::string>{"第一行", "第二行"}));
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  text->text = "999.99K";
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 10;
  text->resizeTextMaxSize = 200;
  int size = text->fontSizeUsed();
  // Below the maximum, only the rectangle can have limited the size, which the check with size + 1
  // relies on.
  EXPECT_LT(size, 200);
  EXPECT_LE(text->layout().size.x, 300);
  TextLayout larger = TextLayout::Build(text->text, size + 1, 1.0f, 300);
  EXPECT_TRUE(larger.size.x > 300 || larger.size.y > 200) << "one size up would not fit";
}

TEST_F(TextTest, OutlineIsDrawnAroundTheLetters) {
  text->text = "8";
  text->fontSize = 64;
  text->color = glm::vec4(1.0f);
  text->outlineSize = 4;
  text->outlineColor = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  UiMesh mesh;
  text->BuildMesh(mesh, 1.0f);
  ASSERT_TRUE(mesh.texture);
  const Texture& picture = *mesh.texture;
  bool white = false, blue = false;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      glm::vec4 p = picture.PixelAt(x, y);
      // Only near-opaque pixels count, which leaves out half-transparent edges. Red tells the two
      // colours apart, since white and blue both have full blue.
      if (p.a > 0.99f && p.r > 0.95f && p.b > 0.95f) white = true;
      if (p.a > 0.99f && p.r < 0.05f && p.b > 0.95f) blue = true;
    }
  EXPECT_TRUE(white) << "letters in the text colour";
  EXPECT_TRUE(blue) << "outline in its colour";
  // Letters and outline share one picture, drawn as one quad.
  EXPECT_EQ(mesh.vertices.size(), 6u);
  // Both results stay alive during the comparison, so equal addresses mean a shared picture and
  // not reused memory.
  EXPECT_EQ(
      TextRaster::Get(text->layout(), TextStyle{glm::vec3(1.0f), 4.0f, glm::vec4(0, 0, 1, 1)}, 1.0f).texture.get(),
      TextRaster::Get(text->layout(), TextStyle{glm::vec3(1.0f), 4.0f, glm::vec4(0, 0, 1, 1)}, 1.0f).texture.get())
      << "one picture per distinct text and style";
}

TEST_F(TextTest, AlignmentPlacesTheLinesInTheRectangle) {
  text->text = "88";
  struct Case {
    TextAnchor anchor;
    float left, top;  // where the drawn block sits, as a fraction of the free room
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerRight, 1, 1}};
  for (const Case& c : cases) {
    text->alignment = c.anchor;
    UiMesh mesh;
    text->BuildMesh(mesh, 1.0f);
    ASSERT_EQ(mesh.vertices.size(), 6u);
    // Without outline or shadow the picture is the block itself.
    glm::vec2 topLeft = mesh.vertices[1].position;
    // The second vertex is the top left one. At scale 1 a picture pixel is one unit, so a block
    // 100 wide in the middle starts at -150 + (300 - 100) * 0.5 = -50.
    glm::vec2 size(mesh.texture->width(), mesh.texture->height());
    EXPECT_NEAR(topLeft.x, -150 + (300 - size.x) * c.left, 0.5f) << int(c.anchor);
    EXPECT_NEAR(topLeft.y, 100 - (200 - size.y) * c.top, 0.5f) << int(c.anchor);
  }
}

TEST_F(TextTest, ShadowFallsWhereItsOffsetPoints) {
  text->text = "I";
  text->fontSize = 64;
  text->shadowOffset = {6, -6};
  text->shadowColor = glm::vec4(1, 0, 0, 1);
  UiMesh mesh;
  text->BuildMesh(mesh, 1.0f);
  const Texture& picture = *mesh.texture;
  // Rows grow downwards: the red shadow shows right of and below the white letter.
  glm::ivec2 white(-1), red(-1);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      glm::vec4 p = picture.PixelAt(x, y);
      if (p.a < 0.99f) continue;
      // The scan goes row by row, so each first hit is the leftmost pixel of the topmost row with
      // that colour. Green separates white from red.
      if (p.g > 0.95f && white.x < 0) white = {x, y};
      if (p.g < 0.05f && red.x < 0) red = {x, y};
    }
  ASSERT_GE(red.x, 0);
  EXPECT_GT(red.x, white.x);
  EXPECT_GT(red.y, white.y);
}

TEST(TextWithoutFontTest, MeasuresEmptyAndDrawsNothing) {
  // The font path is shared by the whole program, so it is put back at the end.
  std::string kept = Font::available() ? Font::path() : "";
  Log::SetEcho(false);
  Font::SetPath("/no/such/font.ttf");
  TextLayout layout = TextLayout::Build("1000", 34, 1.0f, 0.0f);
  EXPECT_TRUE(layout.empty());
  EXPECT_EQ(layout.size, glm::vec2(0.0f));
  EXPECT_FALSE(TextRaster::Get(layout, TextStyle{}, 1.0f).texture);
  Font::SetPath(kept);
  Log::SetEcho(true);
}

}  // namespace
