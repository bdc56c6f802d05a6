/*
 * Renders small scenes in an offscreen window, saves them as PNG files and reads the pixels back
 * to check what was drawn. A test sets up a camera and its surroundings, then takes the picture
 * either with Screenshot::Request and a frame or at once with CaptureNow. Load decodes the file
 * and Picture::At gives single colours. Where no window can be opened, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screenshot.h"
#include "support/EngineFixture.h"
#include "support/OffscreenWindow.h"

using namespace engine;

namespace {

struct Picture {
  int width = 0, height = 0;
  // stb_image allocates the pixels, so its own function has to free them. The deleter is a
  // function pointer and must be named even for an empty picture.
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  // Rows follow each other without gaps, three bytes a pixel: in a picture 540 wide, At(270, 5)
  // starts at byte (5 * 540 + 270) * 3 = 8910. Nothing checks the range, so x and y must lie
  // inside the picture.
  glm::ivec3 At(int x, int y) const {  // origin top left
    const unsigned char* p = pixels.get() + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return {p[0], p[1], p[2]};
  }
};

Picture Load(const std::string& path) {
  Picture picture;
  int channels = 0;
  // The last argument asks for three channels whatever the file holds, which At relies on. If the
  // file cannot be read, pixels is null and At must not be called.
  picture.pixels.reset(stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3));
  return picture;
}

class WorldRendererTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const char* whyNot = "";
    window = OpenOffscreenWindow(&whyNot);
    // Skipping returns from SetUp and leaves out the test body, but TearDown still runs, so it has
    // to cope with a null window.
    if (!window) GTEST_SKIP() << whyNot;
    RenderSettings::Reset();
  }
  void TearDown() override {
    Engine::Reset();  // the scene's GPU copies go while the context still exists
    window.reset();
    RenderSettings::Reset();
    EngineFixture::TearDown();
  }
  std::unique_ptr<Window> window;
};

}  // namespace

TEST_F(WorldRendererTest, DrawsALitBoxBeforeTheSkyIntoAPicture) {
  RenderSettings::skybox->SetColor("_TopColor", {0.1f, 0.2f, 0.9f, 1.0f});
  RenderSettings::skybox->SetColor("_MiddleColor", {1.0f, 0.8f, 0.9f, 1.0f});
  RenderSettings::skybox->SetColor("_BottomColor", {0.9f, 0.4f, 0.6f, 1.0f});

  GameObject* camera = GameObject::Create("Main Camera");
  camera->tag = "MainCamera";
  camera->transform()->localPosition = {0.0f, 0.0f, -6.0f};
  camera->AddComponent<Camera>();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun->AddComponent<Light>();
  GameObject* box = GameObject::Create("Box");
  box->transform()->SetLocalEulerAngles({20.0f, 45.0f, 0.0f});
  box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::Box({2, 2, 2})),
                                  Material::Lit({1.0f, 0.55f, 0.1f, 1.0f}));
  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->localPosition = {1.2f, 2.2f, 0.0f};
  auto* burst = sparks->AddComponent<ParticleSystem>();
  burst->startSpeed = {0.0f, 0.4f};
  burst->startSize = {0.3f, 0.3f};
  burst->startColorMin = burst->startColorMax = {1.0f, 1.0f, 0.3f, 1.0f};
  burst->bursts = {{0.0f, 20}};

  const std::string path = std::string(KW_BINARY_DIR) + "/render_box_and_sky.png";
  bool written = false;
  // The request must come before the frame that is to be pictured. The callback writes to a local
  // by reference, so it has to run before this test returns; written is checked after Present.
  Screenshot::Request(path, [&](bool ok) { written = ok; });
  Engine::Frame(1.0f / 60.0f);
  window->Present();
  ASSERT_TRUE(written);

  Picture picture = Load(path);
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  // Straight ahead is the box; the sky shows above it and blends from blue at the top.
  glm::ivec3 boxLeft = picture.At(230, 500), boxRight = picture.At(310, 500), top = picture.At(270, 5);
  // The columns lie 40 pixels either side of the centre at 270, one on each face that the 45
  // degree turn brings to the front. The material has 1.0 red to 0.1 blue, so red must still lead
  // clearly after lighting.
  EXPECT_GT(boxLeft.r, boxLeft.b + 60);
  EXPECT_GT(boxRight.r, boxRight.b + 60);
  EXPECT_NE(boxLeft, boxRight) << "flat faces turned differently to the light differ";
  EXPECT_GT(top.b, top.r);
  EXPECT_NE(picture.At(270, 5), picture.At(270, 300)) << "the sky is a gradient";
  // Packs a pixel into one integer so that colours can be compared and counted as numbers: {255,
  // 140, 26} becomes 0xFF8C1A.
  auto rgbAt = [&](int x, int y) {
    glm::ivec3 c = picture.At(x, y);
    return c.r << 16 | c.g << 8 | c.b;
  };
  EXPECT_GT(DistinctColours(picture.width, picture.height, rgbAt, 8), 20u);
}

TEST_F(WorldRendererTest, CaptureNowRedrawsWithoutAdvancingTheGame) {
  GameObject* camera = GameObject::Create("Main Camera");
  auto* view = camera->AddComponent<Camera>();
  view->clearFlags = Camera::ClearFlags::SolidColor;
  view->backgroundColor = {0.0f, 1.0f, 0.0f, 1.0f};
  const std::string path = std::string(KW_BINARY_DIR) + "/render_solid.png";
  // Kept to show that CaptureNow draws the scene without counting a frame.
  int64_t frame = Time::frameCount;
  ASSERT_TRUE(window->CaptureNow(path));
  EXPECT_EQ(Time::frameCount, frame);
  Picture picture = Load(path);
  EXPECT_EQ(picture.At(10, 10), glm::ivec3(0, 255, 0));
}

// A sky fixed to the view runs from its bottom colour at the bottom edge to its top colour at the top edge,
// wherever the camera looks; it is drawn behind what the camera sees, which is nothing here.
TEST_F(WorldRendererTest, ASkyFixedToTheViewIsAScreenGradient) {
  auto sky = std::make_shared<SkyMaterial>();
  sky->topColor = {0.0f, 0.0f, 1.0f, 1.0f};
  sky->middleColor = {0.5f, 0.0f, 0.5f, 1.0f};
  sky->bottomColor = {1.0f, 0.0f, 0.0f, 1.0f};
  sky->fixedToView = true;
  GameObject* camera = GameObject::Create("Camera");
  camera->transform()->SetLocalEulerAngles({-70.0f, 30.0f, 0.0f});  // looking well up
  camera->AddComponent<Camera>()->skybox = sky;
  const std::string path = std::string(KW_BINARY_DIR) + "/render_view_sky.png";
  ASSERT_TRUE(window->CaptureNow(path));
  Picture picture = Load(path);
  // Allows each channel to be off by 3, which leaves room for rounding and for pixels that lie
  // just inside the edge.
  auto near = [](glm::ivec3 a, glm::ivec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(3))); };
  EXPECT_TRUE(near(picture.At(270, 0), {0, 0, 255}));
  // Row 480 is halfway down the 960, where the middle colour's 0.5 gives about 128. The three
  // samples use different columns, so a gradient that also ran sideways would fail.
  EXPECT_TRUE(near(picture.At(10, 480), {128, 0, 128}));
  EXPECT_TRUE(near(picture.At(530, 959), {255, 0, 0}));
}
