/*
 * Assembles a low-poly mesh for each target kind out of painted primitives, sized mostly as
 * fractions of one radius. Of builds a kind's mesh through Build when it is first asked for and
 * then shares it, as Glow and AimMark do with theirs. Light and Dark return colours from the
 * palette the meshes are painted with, so chips match the object they fly from. An unknown kind
 * falls back to the wood round in mesh and colours alike.
 */
#include "content/builders/battle/TargetArt.h"

#include <array>
#include <cmath>

#include "content/builders/battle/MeshKit.h"
#include "engine/render/Primitives.h"

namespace {

using engine::Mesh;
using engine::Primitives;

constexpr float R = TargetArt::kRadius;
constexpr glm::vec3 kFaceOn{90.0f, 0.0f, 0.0f};  // round shapes stand on y: this turns their axis to z
constexpr glm::vec4 kBark{0.42f, 0.25f, 0.13f, 1.0f};
constexpr glm::vec4 kWood{0.96f, 0.77f, 0.5f, 1.0f};
constexpr glm::vec4 kGrain{0.8f, 0.56f, 0.32f, 1.0f};
constexpr glm::vec4 kStave{0.78f, 0.45f, 0.2f, 1.0f};
constexpr glm::vec4 kHoop{0.32f, 0.3f, 0.36f, 1.0f};
constexpr glm::vec4 kPumpkin{1.0f, 0.56f, 0.12f, 1.0f};
constexpr glm::vec4 kPumpkinRib{0.78f, 0.3f, 0.05f, 1.0f};
constexpr glm::vec4 kStem{0.35f, 0.55f, 0.2f, 1.0f};
constexpr glm::vec4 kIce{1.0f, 0.5f, 0.8f, 1.0f};
constexpr glm::vec4 kIceDeep{0.55f, 0.12f, 0.45f, 1.0f};
constexpr glm::vec4 kRind{0.12f, 0.45f, 0.16f, 1.0f};
constexpr glm::vec4 kPith{0.9f, 0.97f, 0.75f, 1.0f};
constexpr glm::vec4 kFlesh{0.98f, 0.28f, 0.35f, 1.0f};
constexpr glm::vec4 kSeed{0.12f, 0.08f, 0.06f, 1.0f};
constexpr glm::vec4 kRed{0.93f, 0.18f, 0.2f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 0.98f, 0.94f, 1.0f};

// A round slab facing the camera: rim, face, and rings painted on the front.
void Slab(Mesh& m, float radius, float depth, const glm::vec4& colour, float z = 0.0f, int segments = 14) {
  MeshKit::Add(m, Primitives::Cylinder(radius, depth, segments), colour, {0.0f, 0.0f, z}, kFaceOn);
}

Mesh WoodRoundMesh() {
  Mesh m;
  // The slabs share a centre, and each smaller one is a little deeper (0.18 up to 0.23), so its
  // face stands in front of the one round it instead of fighting with it for the same depth.
  Slab(m, R, 0.18f, kBark);
  Slab(m, R * 0.84f, 0.2f, kWood);
  Slab(m, R * 0.55f, 0.21f, kGrain);
  // Covers the middle of the grain disc, leaving a ring between 0.45 and 0.55 of the radius.
  Slab(m, R * 0.45f, 0.22f, kWood);
  Slab(m, R * 0.14f, 0.23f, kGrain, 0.0f, 8);
  return m;
}

Mesh BullseyeMesh() {
  Mesh m;
  Slab(m, R, 0.18f, kBark);
  Slab(m, R * 0.84f, 0.2f, kWhite);
  Slab(m, R * 0.62f, 0.21f, kRed);
  Slab(m, R * 0.4f, 0.22f, kWhite);
  Slab(m, R * 0.2f, 0.23f, kRed, 0.0f, 10);
  return m;
}

// Lying along x, so the knife goes into its lid.
Mesh BarrelMesh() {
  Mesh m;
  std::vector<glm::vec2> profile = {{0.0f, -R},       {R * 0.7f, -R},        {R * 0.86f, -R * 0.5f},
                                    {R * 0.9f, 0.0f}, {R * 0.86f, R * 0.5f}, {R * 0.7f, R},
                                    {0.0f, R}};
  MeshKit::Add(m, Primitives::Lathe(profile, 10), kStave, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  // At 0.62 R along the barrel the staves have a radius of about 0.82 R, so hoops of 0.83 R just
  // stand out.
  for (float x : {-R * 0.62f, R * 0.62f})
    MeshKit::Add(m, Primitives::Cylinder(R * 0.83f, 0.05f, 10), kHoop, {x, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  MeshKit::Add(m, Primitives::Cylinder(R * 0.93f, 0.05f, 10), kHoop, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  // The lid sits slightly past the +x end, so it is not hidden inside the staves.
  MeshKit::Add(m, Primitives::Cylinder(R * 0.55f, 0.02f, 10), kWood, {R + 0.005f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  return m;
}

Mesh PumpkinMesh() {
  Mesh m;
  MeshKit::Add(m, Primitives::Sphere(R, 10, 6), kPumpkin, {}, {}, {1.0f, 0.85f, 1.0f});
  // Each ring shows on both sides of the pumpkin, so four at steps of 45 degrees make eight ribs.
  for (int i = 0; i < 4; ++i)
    MeshKit::Add(m, Primitives::Torus(R * 0.88f, 0.03f, 12, 4), kPumpkinRib, {}, {0.0f, 45.0f * float(i), 90.0f},
                 {1.0f, 1.0f, 0.85f});
  MeshKit::Add(m, Primitives::Torus(R * 0.96f, 0.035f, 14, 4), kPumpkinRib, {}, kFaceOn);
  MeshKit::Add(m, Primitives::Cylinder(0.04f, 0.12f, 6), kStem, {0.0f, R * 0.9f, 0.0f}, {0.0f, 0.0f, 12.0f});
  return m;
}

Mesh CrystalMesh() {
  Mesh m;
  std::vector<glm::vec2> gem = {{0.0f, -R * 1.15f}, {R * 0.8f, -R * 0.15f}, {R * 0.8f, R * 0.2f}, {0.0f, R * 1.15f}};
  // Six segments make the gem hexagonal; the band below gets the same 30 degree turn so that their
  // corners line up.
  MeshKit::Add(m, Primitives::Lathe(gem, 6), kIce, {}, {0.0f, 30.0f, 0.0f});
  MeshKit::Add(m, Primitives::Cylinder(R * 0.86f, 0.08f, 6), kIceDeep, {0.0f, 0.02f, 0.0f}, {0.0f, 30.0f, 0.0f});
  std::vector<glm::vec2> core = {{0.0f, -R * 0.7f}, {R * 0.45f, 0.0f}, {0.0f, R * 0.7f}};
  MeshKit::Add(m, Primitives::Lathe(core, 6), kWhite, {0.0f, 0.0f, -R * 0.42f}, {0.0f, 30.0f, 0.0f}, glm::vec3(0.6f));
  return m;
}

Mesh MelonMesh() {
  Mesh m;
  Slab(m, R, 0.18f, kRind);
  Slab(m, R * 0.88f, 0.2f, kPith);
  Slab(m, R * 0.76f, 0.21f, kFlesh);
  for (int i = 0; i < 7; ++i) {
    const float a = glm::radians(float(i) * 360.0f / 7.0f + 10.0f);
    // Seeds alternate between an inner and an outer circle; with seven of them, the last and the
    // first are both on the inner one.
    const float d = i % 2 ? R * 0.45f : R * 0.3f;
    // The extra 90 degrees lays a seed's long side along the radius, and z = -0.11 puts it on the
    // face turned to the camera.
    MeshKit::Add(m, Primitives::Box({0.035f, 0.055f, 0.02f}), kSeed, {std::cos(a) * d, std::sin(a) * d, -0.11f},
                 {0.0f, 0.0f, glm::degrees(a) + 90.0f});
  }
  return m;
}

}  // namespace

engine::Mesh TargetArt::Build(int kind) {
  switch (kind) {
    case Barrel: return BarrelMesh();
    case Pumpkin: return PumpkinMesh();
    case Crystal: return CrystalMesh();
    case Melon: return MelonMesh();
    case Bullseye: return BullseyeMesh();
    default: return WoodRoundMesh();
  }
}

std::shared_ptr<engine::Mesh> TargetArt::Of(int kind) {
  static std::array<std::shared_ptr<engine::Mesh>, kKinds + 1> meshes;
  // Anything outside 1 to 6 becomes WoodRound, so slot 0 is never filled.
  const int index = kind >= 1 && kind <= kKinds ? kind : int(WoodRound);
  if (!meshes[index]) meshes[index] = MeshKit::Share(Build(index));
  return meshes[index];
}

glm::vec4 TargetArt::Light(int kind) {
  switch (kind) {
    case Barrel: return kStave;
    case Pumpkin: return kPumpkin;
    case Crystal: return kIce;
    case Melon: return kFlesh;
    case Bullseye: return kWhite;
    default: return kWood;
  }
}

glm::vec4 TargetArt::Dark(int kind) {
  switch (kind) {
    case Barrel: return kHoop;
    case Pumpkin: return kPumpkinRib;
    case Crystal: return kIceDeep;
    case Melon: return kRind;
    // Bullseye shares this case with WoodRound, since both have a bark rim.
    default: return kBark;
  }
}

std::shared_ptr<engine::Mesh> TargetArt::Glow() {
  static auto glow = MeshKit::Share([] {
    Mesh m;
    // White, so the material's tint sets the colour; the ring starts at 1.05 R, just outside the
    // target's rim.
    MeshKit::Add(m, Primitives::Ring(R * 1.05f, R * 1.45f, 0.02f, 20), glm::vec4(1.0f), {}, kFaceOn);
    return m;
  }());
  return glow;
}

std::shared_ptr<engine::Mesh> TargetArt::AimMark() {
  static auto mark = MeshKit::Share([] {
    Mesh m;
    constexpr glm::vec4 kMark{0.2f, 1.0f, 0.45f, 1.0f};
    MeshKit::Add(m, Primitives::Ring(R * 0.45f, R * 0.62f, 0.02f, 16), kMark, {}, kFaceOn);
    for (float turn : {0.0f, 90.0f})
      MeshKit::Add(m, Primitives::Box({R * 1.5f, 0.035f, 0.02f}), kMark, {}, {0.0f, 0.0f, turn});
    return m;
  }());
  return mark;
}
