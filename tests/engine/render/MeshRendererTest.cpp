/*
 * Checks that colouring one MeshRenderer leaves other users of its material alone, and that its
 * world bounds follow position, turn and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/ColorTarget.h"
#include "support/EngineFixture.h"

using namespace engine;

using MeshRendererTest = EngineFixture;

TEST_F(MeshRendererTest, AFadeChangesOnlyItsOwnCopyOfASharedMaterial) {
  auto mesh = std::make_shared<Mesh>(Primitives::Box());
  auto wood = std::make_shared<Material>(Material::Transparent({0.7f, 0.5f, 0.3f, 1.0f}));
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>(mesh, wood);
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>(mesh, wood);
  // Sets the colour through the interface, as code does that knows only a ColorTarget.
  ColorTarget* fading = a;
  fading->SetColor({0.7f, 0.5f, 0.3f, 0.25f});
  EXPECT_EQ(a->GetColor().a, 0.25f);
  // The first colour change gives the renderer a copy in place of wood. The copy keeps the other
  // fields, such as transparent.
  EXPECT_NE(a->sharedMaterial(), wood);
  EXPECT_TRUE(a->sharedMaterial()->transparent);
  EXPECT_EQ(b->sharedMaterial(), wood);
  EXPECT_EQ(wood->color.a, 1.0f);
}

TEST_F(MeshRendererTest, BoundsAreTheMovedMeshsBoxInTheWorld) {
  GameObject* object = GameObject::Create("Post");
  object->transform()->localPosition = {5.0f, 0.0f, 0.0f};
  object->transform()->localScale = {1.0f, 3.0f, 1.0f};
  object->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  auto* r = object->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Primitives::Box({1.0f, 1.0f, 2.0f})), Material{});
  // The turn lays the box's length of 2 along x, so x runs from 5 - 1 to 5 + 1. The height is 1 x
  // 3, half of it 1.5, and the width of 1 ends at z = 0.5.
  Bounds b = r->bounds();
  EXPECT_NEAR(b.min().x, 4.0f, 1e-5f);
  EXPECT_NEAR(b.max().x, 6.0f, 1e-5f);
  EXPECT_NEAR(b.max().y, 1.5f, 1e-5f);
  EXPECT_NEAR(b.max().z, 0.5f, 1e-5f);
}
