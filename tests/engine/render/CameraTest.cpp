/*
 * Checks how Camera converts between world, viewport and screen points, and which camera counts as
 * the main one. The fixture fixes the screen at 1080 x 1920, which gives the aspect 9/16 and the
 * centre (540, 960) that the expected numbers rest on. Nothing is drawn, so no window is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(1080, 1920);
  }
  Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f),
                     const std::string& tag = "Untagged") {
    GameObject* object = GameObject::Create("Camera");
    object->tag = tag;
    object->transform()->localPosition = position;
    object->transform()->SetLocalEulerAngles(euler);
    return object->AddComponent<Camera>();
  }
};

// Compares each axis by itself, so a failure shows which one is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, ProjectsLeftHandedWithRightOnTheRightAndDepthInFront) {
  Camera* camera = MakeCamera({0.0f, 0.0f, -10.0f});
  // The camera stands at z = -10 and looks along +z, so the origin is in the middle of the view
  // with a depth of 10 world units.
  ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10.0f});
  // Half width of the view at 10 units: 10 x tan(30°) x 9/16.
  float halfWidth = 10.0f * std::tan(glm::radians(30.0f)) * 0.5625f;
  // The edge lies about 3.248 units from the middle. No field of view is set here, so this also
  // holds the default to 60 degrees, measured vertically.
  ExpectNear(camera->WorldToViewportPoint({halfWidth, 0, 0}), {1.0f, 0.5f, 10.0f});
  EXPECT_GT(camera->WorldToViewportPoint({0, 1, 0}).y, 0.5f);
  EXPECT_LT(camera->WorldToViewportPoint({0, 0, -20}).z, 0.0f);  // behind
  // The viewport middle times 1080 x 1920, with the depth still in world units. Values in the
  // hundreds round more coarsely, hence the wider tolerance.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540.0f, 960.0f, 10.0f}, 1e-2f);
}

TEST_F(CameraTest, ViewportAndWorldPointsRoundTripForATurnedCamera) {
  Camera* camera = MakeCamera({3.0f, 1.26f, -7.0f}, {5.0f, 60.0f, 0.0f});
  camera->fieldOfView = 75.0f;
  // The third component is the depth in front of the camera. The points cover the middle, the
  // edges and depths from 0.5 to 40.
  const glm::vec3 viewports[] = {{0.5f, 0.5f, 10.0f}, {0.0f, 0.0f, 3.0f}, {1.0f, 0.25f, 40.0f}, {0.9f, 1.0f, 0.5f}};
  for (const glm::vec3& v : viewports) ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint(v)), v);
}

TEST_F(CameraTest, ScreenRayStartsOnTheNearPlaneAndLooksThroughThePoint) {
  Camera* camera = MakeCamera({0.0f, 2.0f, -10.0f}, {10.0f, 0.0f, 0.0f});
  Ray centre = camera->ScreenPointToRay({540.0f, 960.0f});
  ExpectNear(centre.direction, camera->transform()->forward());
  ExpectNear(centre.origin, camera->transform()->position() + camera->transform()->forward() * camera->nearClipPlane);
  Ray corner = camera->ScreenPointToRay({1080.0f, 0.0f});
  // Each point along the ray must project to the lower right corner. Depth is left out, because 25
  // units along a slanted ray are less than 25 units of depth.
  glm::vec3 seen = camera->WorldToViewportPoint(corner.GetPoint(25.0f));
  EXPECT_NEAR(seen.x, 1.0f, 1e-4f);
  EXPECT_NEAR(seen.y, 0.0f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstTaggedCameraElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera({0, 0, 0});
  EXPECT_EQ(Camera::main(), first);
  // Made second, so it can only win by its tag, not by its order.
  Camera* tagged = MakeCamera({0, 0, 0}, {}, "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  // An inactive object takes its camera out of the choice, and so does disabling the component
  // below.
  tagged->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}
