/*
 * Makes everything in an arena that is only there to be looked at. Whatever never moves (ground,
 * stage dressing, hills and props) is merged into one mesh per theme and cached, so it costs one
 * renderer. Whatever moves or glows gets an object of its own with a behaviour component. Add
 * builds both halves and returns the pieces others must switch on later: the hidden weather and
 * the bubble effects. A seeded Dice passes through the still part in a fixed order, so a theme
 * looks alike each time it is built.
 */
#include "content/builders/battle/ArenaScenery.h"

#include <cmath>
#include <map>
#include <random>

#include "content/builders/battle/ArenaLayout.h"
#include "content/builders/battle/ArenaTheme.h"
#include "content/builders/battle/BattleEffects.h"
#include "content/builders/battle/MeshKit.h"
#include "content/builders/battle/PoolTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/scenery/Aperture.h"
#include "game/scenery/Aperture2.h"
#include "game/scenery/Bolt.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/MeteoriteManager.h"
#include "game/scenery/MeteoriteMove.h"
#include "game/scenery/ScaleObj.h"
#include "game/scenery/Side.h"
#include "game/scenery/StoneRote.h"
#include "game/scenery/StoneSelfRotate.h"
#include "game/scenery/Waterfall.h"

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::Primitives;

constexpr float kGround = ArenaLayout::kStageHeight;
// The flat ground reaches halfway to the next arena; beyond, it falls away gently under the hills, so two
// arenas side by side meet along a line and never draw over each other.
constexpr float kFlatGround = 25.0f;
// Between radius 25 and 70 the ground drops 9, a slope of 1 in 5.
constexpr float kSkirtEnd = 70.0f;
constexpr float kSkirtDrop = 9.0f;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kTrunk{0.5f, 0.33f, 0.22f, 1.0f};
constexpr const char* kMeteoritePath = "Prefabs/Scenery/Meteorite";

// Scales the colour but not the alpha. Factors above 1 brighten and nothing is clamped, so a light
// colour can go past 1.
glm::vec4 Shade(const glm::vec4& c, float f) { return {glm::vec3(c) * f, c.a}; }

// Props are placed by a dice of their own, so building an arena never moves the game's random numbers.
struct Dice {
  // The state moves on with each draw, so an added or removed Range call changes everything placed
  // after it.
  std::minstd_rand engine;
  // The seed depends on the theme id alone; theme 1 gives 7919 + 17 = 7936. The unsigned
  // arithmetic wraps on overflow instead of being undefined.
  explicit Dice(int seed) : engine(uint32_t(seed) * 7919u + 17u) {}
  float Range(float a, float b) { return std::uniform_real_distribution<float>(a, b)(engine); }
};

// A point on the ground at an angle (degrees, 0 = the first stage's side) and a distance from the centre.
glm::vec3 OnGround(float degrees, float distance, float lift = 0.0f) {
  // Angles start at -z and grow towards +x, so OnGround(90, 6) lies at x 6, z 0. This is the
  // opposite sense to a positive turn about y, which is why objects meant to face along their
  // angle are given a negated one.
  const float a = glm::radians(degrees);
  return {distance * std::sin(a), kGround + lift, -distance * std::cos(a)};
}

// Offsets are multiplied by s as well as the parts, so the tree keeps its shape and its foot stays
// on the ground at any size. At s = 1 the trunk ends at 1.4 and the crown starts at 1.0, which
// hides the joint.
void Tree(Mesh& m, const glm::vec3& at, float s, const glm::vec4& leaves, const glm::vec4& blossom) {
  MeshKit::Add(m, Primitives::Cylinder(0.16f, 1.4f, 6), kTrunk, at + glm::vec3(0.0f, 0.7f * s, 0.0f), {}, glm::vec3(s));
  MeshKit::Add(m, Primitives::Sphere(0.9f, 7, 5), leaves, at + glm::vec3(0.0f, 1.9f * s, 0.0f), {0.0f, 20.0f, 0.0f},
               glm::vec3(s));
  MeshKit::Add(m, Primitives::Sphere(0.6f, 6, 4), blossom, at + glm::vec3(0.45f * s, 2.45f * s, -0.2f * s), {},
               glm::vec3(s));
}

void Pine(Mesh& m, const glm::vec3& at, float s, const glm::vec4& leaves, const glm::vec4& snow) {
  MeshKit::Add(m, Primitives::Cylinder(0.14f, 0.8f, 5), kTrunk, at + glm::vec3(0.0f, 0.4f * s, 0.0f), {}, glm::vec3(s));
  // Three cones narrow upwards with radii 1, 0.75 and 0.5 times s. Their bases are 0.75 apart but
  // each is 1.3 tall, so they overlap by 0.55. The size is already in the radius and height here,
  // so no scale is passed as it is for the trunk. Only the top cone takes the snow colour.
  for (int i = 0; i < 3; ++i) {
    const float y = (0.8f + 0.75f * float(i)) * s;
    const float r = (1.0f - 0.25f * float(i)) * s;
    MeshKit::Add(m, Primitives::Cone(r, 1.3f * s, 7), i == 2 ? snow : leaves,
                 at + glm::vec3(0.0f, y + 0.65f * s, 0.0f));
  }
}

void Rock(Mesh& m, const glm::vec3& at, float s, const glm::vec4& colour, float turn) {
  // The sphere is centred on the given point, so a rock placed on the ground is half buried and
  // its underside never shows.
  MeshKit::Add(m, Primitives::Sphere(0.7f, 6, 4), colour, at, {8.0f, turn, 5.0f}, glm::vec3(s * 1.2f, s * 0.8f, s));
}

void Mountain(Mesh& m, const glm::vec3& at, float height, float radius, const glm::vec4& colour, const glm::vec4& cap) {
  MeshKit::Add(m, Primitives::Cone(radius, height, 7), colour, at + glm::vec3(0.0f, height * 0.5f, 0.0f));
  // The cap is the same cone at 32 percent size, laid exactly over the tip: for a height of 10 it
  // is 3.2 tall with its centre at 8.4. Since both slopes coincide, the extra 0.02 lifts the cap
  // clear so the two surfaces do not flicker through each other.
  MeshKit::Add(m, Primitives::Cone(radius * 0.32f, height * 0.32f, 7), cap,
               at + glm::vec3(0.0f, height * (1.0f - 0.16f) + 0.02f, 0.0f));
}

void Mushroom(Mesh& m, const glm::vec3& at, float s, const glm::vec4& stem, const glm::vec4& cap) {
  MeshKit::Add(m, Primitives::Cylinder(0.14f, 0.8f, 6), stem, at + glm::vec3(0.0f, 0.4f * s, 0.0f), {}, glm::vec3(s));
  MeshKit::Add(m, Primitives::Lathe({{0.0f, 0.0f}, {0.6f, 0.05f}, {0.45f, 0.35f}, {0.0f, 0.5f}}, 8), cap,
               at + glm::vec3(0.0f, 0.75f * s, 0.0f), {}, glm::vec3(s));
}

void Palm(Mesh& m, const glm::vec3& at, float s, const glm::vec4& leaves, float turn) {
  glm::vec3 top = at;
  for (int i = 0; i < 4; ++i) {
    // Piece centres rise by 0.8 while each piece is 0.85 tall, which closes the joints, and each
    // moves 0.12 sideways so the trunk leans. The last centre is kept in top, and the leaves are
    // fixed 0.45 above it, just past the trunk's end.
    const glm::vec3 piece = at + glm::vec3(0.12f * float(i) * s, (0.45f + 0.8f * float(i)) * s, 0.0f);
    MeshKit::Add(m, Primitives::Cylinder(0.15f - 0.02f * float(i), 0.85f, 6), Shade(kTrunk, 1.0f + 0.08f * float(i)),
                 piece, {0.0f, turn, -6.0f}, glm::vec3(s));
    top = piece;
  }
  for (int k = 0; k < 6; ++k)
    MeshKit::Add(m, Primitives::Box({1.5f, 0.06f, 0.4f}), leaves, top + glm::vec3(0.0f, 0.45f * s, 0.0f),
                 {0.0f, turn + 60.0f * float(k), -22.0f}, glm::vec3(s));
}

void Gem(Mesh& m, const glm::vec3& at, float s, const glm::vec4& colour, const glm::vec3& tilt) {
  // The base lies at the given point and the tip 2.2 above it, so a tilt leans the gem about its
  // foot.
  MeshKit::Add(m, Primitives::Lathe({{0.0f, 0.0f}, {0.4f, 0.3f}, {0.4f, 1.6f}, {0.0f, 2.2f}}, 6), colour, at, tilt,
               glm::vec3(s));
}

void Ground(Mesh& m, const ArenaTheme& theme) {
  // The disc is 0.5 thick and centred 0.25 below ground level, which puts its top face exactly at
  // kGround. Layers on it are raised slightly, the ring's centre by 0.01 for instance, to avoid
  // lying in the same plane.
  MeshKit::Add(m, Primitives::Cylinder(kFlatGround, 0.5f, 32), theme.ground, {0.0f, kGround - 0.25f, 0.0f});
  MeshKit::Add(m, Primitives::Lathe({{kSkirtEnd, -kSkirtDrop}, {kFlatGround, 0.0f}}, 32), Shade(theme.ground, 0.95f),
               {0.0f, kGround - 0.001f, 0.0f});
  // A stage's +z points to the centre, so the pivot's depth is subtracted from the ring radius:
  // 9.74 - 0.6 = 9.14. The painted ring then spans 8.04 to 10.24, with the stands in its middle.
  const float stands = ArenaLayout::kRingRadius - ArenaLayout::kPivot.z;  // the circle of the knife stands
  MeshKit::Add(m, Primitives::Ring(stands - 1.1f, stands + 1.1f, 0.04f, 36), theme.groundEdge,
               {0.0f, kGround + 0.01f, 0.0f});
  // One pad is built and appended once per stage. The matrices apply from right to left: first out
  // to the stand inside the stage, then the stage's own turn and position.
  const Mesh pad = Primitives::Cylinder(0.75f, 0.06f, 10);
  for (int i = 0; i < ArenaLayout::kStages; ++i)
    m.Append(pad,
             MeshKit::At(ArenaLayout::StagePosition(i), ArenaLayout::StageEuler(i)) *
                 MeshKit::At({0.0f, 0.03f, ArenaLayout::kPivot.z}),
             Shade(theme.groundEdge, 0.92f));
}

// Little things on the ground round every stand (flowers, embers, reeds, snow heaps, shells), low enough
// never to stand between the knife and its targets.
void StageDressing(Mesh& m, const ArenaTheme& t, Dice& dice) {
  for (int i = 0; i < ArenaLayout::kStages; ++i) {
    const glm::mat4 stage = MeshKit::At(ArenaLayout::StagePosition(i), ArenaLayout::StageEuler(i));
    for (int k = 0; k < 10; ++k) {
      const float side = k % 2 ? 1.0f : -1.0f;
      // Pieces alternate left and right and keep at least 0.75 from the middle, leaving a strip
      // 1.5 wide in front of and behind the stand. The braces also fix the order of the two draws
      // from left to right.
      const glm::vec3 at{side * dice.Range(0.75f, 1.9f), 0.0f, ArenaLayout::kPivot.z + dice.Range(-1.6f, 1.4f)};
      const float s = dice.Range(1.3f, 2.0f);
      Mesh piece;
      // No case draws from the dice, so each piece uses four draws in every theme: two for its
      // place, one for size, one for its turn. Themes 1, 5 and 6 share the flowers of the default
      // case.
      switch (t.id) {
        case 2:
          MeshKit::Add(piece, Primitives::Sphere(0.12f, 5, 3), Shade(t.rock, 1.1f), {}, {0, 30, 0}, {1.2f, 0.6f, 1.0f});
          MeshKit::Add(piece, Primitives::Cylinder(0.05f, 0.02f, 5), t.accent, {0.12f, 0.01f, 0.05f});
          break;
        case 3:
          // Three blades, 0.35, 0.45 and 0.55 tall, fan out at -8, 0 and 8 degrees.
          for (int r = 0; r < 3; ++r)
            MeshKit::Add(piece, Primitives::Cone(0.03f, 0.35f + 0.1f * float(r), 4), t.foliage,
                         {0.05f * float(r) - 0.05f, 0.2f, 0.03f * float(r)}, {0.0f, 0.0f, 8.0f * float(r - 1)});
          break;
        case 4: MeshKit::Add(piece, Primitives::Sphere(0.2f, 6, 3), kWhite, {}, {}, {1.3f, 0.45f, 1.0f}); break;
        default:
          MeshKit::Add(piece, Primitives::Cylinder(0.012f, 0.22f, 4), Shade(t.foliage, 0.9f), {0.0f, 0.11f, 0.0f});
          // The flowers with k = 0, 3, 6 and 9 are yellow, the other six take the accent colour.
          MeshKit::Add(piece, Primitives::Sphere(0.06f, 5, 3), k % 3 ? t.accent : glm::vec4(1.0f, 0.92f, 0.4f, 1.0f),
                       {0.0f, 0.23f, 0.0f});
          MeshKit::Add(piece, Primitives::Cone(0.08f, 0.12f, 4), Shade(t.foliage, 1.1f), {0.07f, 0.05f, 0.02f});
          break;
      }
      // The piece is modelled round its own origin, then sized and turned, moved to its place in
      // the stage, and finally carried along by the stage.
      m.Append(piece, stage * MeshKit::At(at, {0.0f, dice.Range(0.0f, 360.0f), 0.0f}, glm::vec3(s)));
    }
  }
}

// The camera flies from one arena to the next along +x, high over the ground on the side of the first stage:
// the hills there stay low, so it never flies through one.
bool InFlightCorridor(float degrees) {
  // Horizon can pass a slightly negative angle, as when hill 0 is shifted by -6. Adding 360 before
  // fmod makes that 354, since fmod keeps the sign of its first argument.
  const float a = std::fmod(degrees + 360.0f, 360.0f);
  return (a > 30.0f && a < 90.0f) || (a > 270.0f && a < 330.0f);
}

// Hills all round the horizon; every theme gets them in its rock colour, the snow gets white caps.
void Horizon(Mesh& m, const ArenaTheme& theme, Dice& dice) {
  const glm::vec4 cap = theme.id == 4 ? kWhite : Shade(theme.rock, 1.15f);
  for (int i = 0; i < 16; ++i) {
    const float angle = 22.5f * float(i) + dice.Range(-6.0f, 6.0f);
    // The hill is lowered by this much and made taller by the same amount, so a height of 10 still
    // rises 10 above the flat ground. At distance 33 the ground has already dropped 1.6, so
    // without this the hill would seem to float.
    const float sunk = 2.0f;  // the foot stands in the falling ground
    const float distance = dice.Range(27.0f, 33.0f);
    const float height = InFlightCorridor(angle) ? dice.Range(1.5f, 3.0f) : dice.Range(6.0f, 12.0f);
    Mountain(m, OnGround(angle, distance, -sunk), height + sunk, dice.Range(5.0f, 8.0f),
             Shade(theme.rock, dice.Range(0.85f, 1.1f)), cap);
  }
}

// How far from the centre a prop between the stages stands: out by the edge of the ground, behind the
// circle the camera goes round on, so neither the turn from stage to stage nor its view inwards meets one.
float PropDistance(float u) {
  constexpr float kFrom = 19.8f, kTo = 22.0f;
  // Even the farthest prop, at 22, stays inside the flat ground's 25, so the height OnGround gives
  // is right for it.
  return glm::mix(kFrom, kTo, u);
}

// Props between the stages, clear of the lines the camera looks along and of its way round.
template <class Prop>
void BetweenStages(Dice& dice, Prop prop) {
  for (int i = 0; i < ArenaLayout::kStages; ++i) {
    for (int k = 0; k < 3; ++k) {
      // Stages stand every 60 degrees and gaps are centred at 30, 90 and so on. With at most 12
      // degrees of shift, a prop's centre stays at least 18 degrees from the line through any
      // stage.
      const float angle = 30.0f + 60.0f * float(i) + dice.Range(-12.0f, 12.0f);
      // The prop receives a place, a size and a turn. Several callers also use the turn to choose
      // the kind of prop, which saves a draw but ties each kind to part of the circle.
      prop(OnGround(angle, PropDistance(dice.Range(0.0f, 1.0f))), dice.Range(0.8f, 1.3f), dice.Range(0.0f, 360.0f));
    }
  }
}

void Sobeit(Mesh& m, const ArenaTheme& t, Dice& dice) {
  BetweenStages(dice, [&](glm::vec3 at, float s, float turn) {
    // A turn below 240 of 360 makes about two props in three a tree. The rocks therefore have
    // turns between 240 and 360.
    if (turn < 240.0f)
      Tree(m, at, s, t.foliage, t.accent);
    else
      Rock(m, at, s, t.rock, turn);
  });
  Tree(m, OnGround(0.0f, 0.0f), 2.1f, Shade(t.accent, 0.95f), Shade(t.accent, 1.08f));
  for (int i = 0; i < 5; ++i) Rock(m, OnGround(72.0f * float(i) + 20.0f, 3.0f), 0.7f, t.rock, 40.0f * float(i));
}

void Magma(Mesh& m, const ArenaTheme& t, Dice& dice) {
  BetweenStages(dice, [&](glm::vec3 at, float s, float turn) {
    MeshKit::Add(m, Primitives::Cone(0.5f, 2.4f, 5), Shade(t.rock, 1.2f), at + glm::vec3(0.0f, 1.2f * s, 0.0f),
                 {0.0f, turn, 6.0f}, glm::vec3(s));
    Rock(m, at + glm::vec3(0.8f, 0.0f, 0.3f), s * 0.8f, t.rock, turn);
  });
  // The profile climbs to a rim of radius 1.1 at 3.9, then dips inwards to 3.7. That inner edge is
  // left open; LavaAndMeteorites lays the pool at 3.72 to fill it, so the two heights have to
  // change together.
  MeshKit::Add(m, Primitives::Lathe({{3.6f, 0.0f}, {2.2f, 2.2f}, {1.1f, 3.9f}, {0.8f, 3.7f}}, 9), Shade(t.rock, 0.8f),
               OnGround(0.0f, 0.0f));
}

void Swamp(Mesh& m, const ArenaTheme& t, Dice& dice) {
  BetweenStages(dice, [&](glm::vec3 at, float s, float turn) {
    if (turn < 180.0f)
      Mushroom(m, at, s * 1.3f, {0.9f, 0.86f, 0.75f, 1.0f}, t.accent * glm::vec4(0.9f, 0.6f, 1.0f, 1.0f));
    else
      Tree(m, at, s, Shade(t.foliage, 0.85f), Shade(t.foliage, 1.1f));
  });
  constexpr glm::vec4 kCliff{0.5f, 0.38f, 0.3f, 1.0f};
  constexpr glm::vec4 kMoss{0.42f, 0.66f, 0.3f, 1.0f};
  constexpr glm::vec4 kStalk{0.9f, 0.86f, 0.75f, 1.0f};
  // The cliff and the moss plate on it are both six-sided and both turned by 30 degrees, so their
  // corners line up. The plate spans 2.77 to 2.95, and the mushrooms are placed at 2.9 so their
  // stems start inside it.
  MeshKit::Add(m, Primitives::Lathe({{1.5f, 0.0f}, {1.3f, 2.4f}, {1.1f, 2.8f}, {0.0f, 2.9f}}, 6), kCliff,
               OnGround(0.0f, 0.0f), {0.0f, 30.0f, 0.0f});
  MeshKit::Add(m, Primitives::Cylinder(1.2f, 0.18f, 6), kMoss, OnGround(0.0f, 0.0f, 2.86f), {0.0f, 30.0f, 0.0f});
  Mushroom(m, OnGround(60.0f, 0.5f, 2.9f), 1.3f, kStalk, {0.95f, 0.3f, 0.45f, 1.0f});
  Mushroom(m, OnGround(250.0f, 0.55f, 2.9f), 0.9f, kStalk, {0.7f, 0.4f, 0.95f, 1.0f});
  for (int i = 0; i < 6; ++i) {
    MeshKit::Add(m, Primitives::Cylinder(0.45f, 0.05f, 7), Shade(t.foliage, 1.3f),
                 OnGround(60.0f * float(i) + 15.0f, 3.6f, 0.06f));
    // The clumps stand 3.1 to 3.4 from the centre, just outside the pond surface of radius 2.9
    // that SwampWaters adds.
    for (int k = 0; k < 3; ++k)  // reeds round the pond
      MeshKit::Add(m, Primitives::Cone(0.06f, 1.1f - 0.2f * float(k), 4), Shade(kMoss, 0.8f),
                   OnGround(60.0f * float(i) + 40.0f + 5.0f * float(k), 3.1f + 0.15f * float(k), 0.5f));
  }
  Mushroom(m, OnGround(200.0f, 4.8f), 2.0f, kStalk, {0.85f, 0.35f, 0.6f, 1.0f});
}

void Snow(Mesh& m, const ArenaTheme& t, Dice& dice) {
  BetweenStages(dice, [&](glm::vec3 at, float s, float turn) {
    if (turn < 220.0f)
      Pine(m, at, s * 1.2f, t.foliage, kWhite);
    else
      Gem(m, at, s * 0.6f, t.accent, {10.0f, turn, 12.0f});
  });
  // The rocks circle at 3.2 and leave the middle free for the crystal, which pulses and so cannot
  // be part of the still mesh.
  for (int i = 0; i < 5; ++i)
    Rock(m, OnGround(72.0f * float(i) + 36.0f, 3.2f), 0.9f, Shade(t.groundEdge, 1.05f), 50.0f * float(i));
}

void Default(Mesh& m, const ArenaTheme& t, Dice& dice) {
  BetweenStages(dice, [&](glm::vec3 at, float s, float turn) {
    if (turn < 200.0f)
      Palm(m, at, s, t.foliage, turn);
    else
      Rock(m, at, s, t.rock, turn);
  });
  // A base up to 0.6, a pole from there to 5.2, and a ball centred at 5.6. AddMoving hangs the
  // light rings at 5.6 as well, so they circle the ball.
  MeshKit::Add(m, Primitives::Cylinder(1.6f, 0.6f, 10), t.rock, OnGround(0.0f, 0.0f, 0.3f));
  MeshKit::Add(m, Primitives::Cylinder(0.45f, 4.6f, 6), Shade(t.rock, 1.1f), OnGround(0.0f, 0.0f, 2.9f));
  MeshKit::Add(m, Primitives::Sphere(0.7f, 8, 5), t.accent, OnGround(0.0f, 0.0f, 5.6f));
}

void Guide(Mesh& m, const ArenaTheme& t, Dice& dice) {
  BetweenStages(dice, [&](glm::vec3 at, float s, float) { Tree(m, at, s, t.foliage, Shade(t.foliage, 1.2f)); });
  // The post ends at 4.0 and the ball is centred at 4.3, the same height AddMoving passes for this
  // theme's light ring.
  MeshKit::Add(m, Primitives::Cylinder(0.25f, 4.0f, 6), Shade(t.rock, 0.9f), OnGround(0.0f, 0.0f, 2.0f));
  MeshKit::Add(m, Primitives::Sphere(0.55f, 8, 5), t.accent, OnGround(0.0f, 0.0f, 4.3f));
}

GameObject* Moving(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh, const glm::vec3& at,
                   const engine::Material& look = engine::Material::Lit(glm::vec4(1.0f))) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition = at;
  object->AddComponent<engine::MeshRenderer>(std::move(mesh), look);
  return object;
}

std::shared_ptr<Mesh> CloudMesh() {
  // The mesh is white and shared by all clouds; the tint of a theme comes from the material given
  // to each object.
  static auto mesh = MeshKit::Share([] {
    Mesh m;
    MeshKit::Add(m, Primitives::Sphere(1.0f, 7, 4), kWhite, {0.0f, 0.0f, 0.0f}, {}, {1.4f, 0.8f, 1.0f});
    MeshKit::Add(m, Primitives::Sphere(0.8f, 7, 4), kWhite, {1.2f, -0.15f, 0.1f});
    MeshKit::Add(m, Primitives::Sphere(0.7f, 7, 4), kWhite, {-1.3f, -0.2f, 0.0f});
    return m;
  }());
  return mesh;
}

std::shared_ptr<Mesh> FloatingStone(const glm::vec4& rock, const glm::vec4& top) {
  Mesh m;
  // The cone is turned upside down, its flat side reaching 0.2, and the top slab starts at 0.175,
  // so the two overlap slightly.
  MeshKit::Add(m, Primitives::Cone(0.9f, 1.4f, 6), rock, {0.0f, -0.5f, 0.0f}, {180.0f, 0.0f, 0.0f});
  MeshKit::Add(m, Primitives::Cylinder(0.95f, 0.25f, 6), top, {0.0f, 0.3f, 0.0f});
  return MeshKit::Share(std::move(m));
}

std::shared_ptr<Mesh> Strip(float width, float length) {
  Mesh m;
  MeshKit::Add(m, Primitives::Box({width, length, 0.05f}), kWhite, {0.0f, 0.0f, 0.0f});
  return MeshKit::Share(std::move(m));
}

// A flowing surface: its bands scroll with the Waterfall on it.
GameObject* Flow(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh, const glm::vec3& at,
                 const glm::vec3& euler, const glm::vec4& colour, const glm::vec4& bands, float speedY) {
  // Each surface gets a material of its own, held by both its renderer and its Waterfall, so
  // scrolling one does not move the bands of another.
  auto look = std::make_shared<engine::Material>(engine::Material::Unlit(colour));
  // The red channel alone decides: lava has 1.0, the waters 0.35 and 0.22. A new surface with red
  // of 0.9 or more would count as glowing.
  look->fog = colour.r < 0.9f;  // glowing lava shines through the haze, water does not
  look->pattern = 2.0f;
  look->patternColor = bands;
  GameObject* object = GameObject::Create(name, parent);
  object->transform()->localPosition = at;
  object->transform()->SetLocalEulerAngles(euler);
  object->AddComponent<engine::MeshRenderer>(std::move(mesh), look);
  auto* flow = object->AddComponent<Waterfall>();
  flow->material = look;
  flow->speedX = 0.0f;
  flow->speedY = speedY;
  return object;
}

void Clouds(GameObject* root, GameObject* centre, int count, float height, const glm::vec4& tint) {
  for (int i = 0; i < count; ++i) {
    // Clouds are spread evenly, 72 degrees apart for five. Distance alternates between 14 and 18
    // and height steps through three levels, so they do not look like one neat ring.
    const float angle = 360.0f / float(count) * float(i) + 15.0f;
    GameObject* cloud =
        Moving("Cloud", root, CloudMesh(), OnGround(angle, 14.0f + 4.0f * float(i % 2), height + float(i % 3)),
               engine::Material::Unlit(tint));
    auto* drift = cloud->AddComponent<Cloud>();
    drift->target = centre->transform();
    drift->speed = 2.0f;
  }
}

void FloatingStones(GameObject* root, GameObject* centre, const ArenaTheme& t, int count, float height) {
  auto mesh = FloatingStone(t.rock, t.id == 4 ? kWhite : t.foliage);
  for (int i = 0; i < count; ++i) {
    GameObject* stone = Moving("FloatingStone", root, mesh,
                               OnGround(360.0f / float(count) * float(i) + 40.0f, 6.0f, height + float(i % 2)));
    stone->transform()->localScale = glm::vec3(0.6f + 0.2f * float(i % 3));
    // In theme 4 the stones only spin in place; elsewhere they also circle the centre.
    if (t.id != 4) {
      auto* circle = stone->AddComponent<StoneRote>();
      circle->target = centre->transform();
      circle->speed = 6.0f;
    }
    stone->AddComponent<StoneSelfRotate>()->rotateSpeed = 20.0f + 10.0f * float(i % 3);
  }
}

// Two light rings standing over the centre, each turning its own way; the back face follows the front.
void LightRings(GameObject* root, const glm::vec4& colour, float height, bool both) {
  auto ring = MeshKit::Share([] {
    Mesh m;
    MeshKit::Add(m, Primitives::Ring(1.55f, 1.9f, 0.08f, 20), kWhite, {}, {90.0f, 0.0f, 0.0f});
    for (int k = 0; k < 4; ++k)
      MeshKit::Add(m, Primitives::Box({0.25f, 0.25f, 0.1f}), kWhite,
                   {1.75f * std::cos(k * 1.5708f), 1.75f * std::sin(k * 1.5708f), 0.0f}, {0, 0, 45});
    return m;
  }());
  engine::Material glow = engine::Material::Unlit(colour);
  GameObject* front = Moving("Aperture", root, ring, OnGround(0.0f, 0.0f, height), glow);
  front->AddComponent<Aperture>();
  // With both false only the first ring is made. Otherwise a smaller and a larger one join it at
  // the same height. The scales keep them apart: the small ring ends at 1.24, inside 1.55, and the
  // large one begins at 2.02, outside 1.9.
  if (!both) return;
  GameObject* inner = Moving("Aperture2", root, ring, OnGround(0.0f, 0.0f, height), glow);
  inner->transform()->localScale = glm::vec3(0.65f);
  inner->AddComponent<Aperture2>();
  GameObject* back = Moving("Side", root, ring, OnGround(0.0f, 0.0f, height), glow);
  back->transform()->localScale = glm::vec3(1.3f);
  back->AddComponent<Side>()->target = inner->transform();
}

std::shared_ptr<Mesh> MeteoriteMesh() {
  static auto mesh = MeshKit::Share([] {
    Mesh m;
    MeshKit::Add(m, Primitives::Sphere(0.6f, 6, 4), {0.45f, 0.3f, 0.3f, 1.0f}, {}, {20.0f, 10.0f, 0.0f});
    return m;
  }());
  return mesh;
}

GameObject* BuildMeteorite(GameObject* parent) {
  GameObject* rock = GameObject::Create("Meteorite", parent);
  // Kept inactive until the mesh, pool type and tail are set, as in ArenaBuilder::Build.
  rock->SetActive(false);
  engine::Material hot = engine::Material::Lit(glm::vec4(1.0f));
  hot.emission = {0.6f, 0.22f, 0.05f, 0.0f};
  hot.fog = false;
  rock->AddComponent<engine::MeshRenderer>(MeteoriteMesh(), hot);
  auto* unit = rock->AddComponent<MeteoriteMove>();
  // Must name the same pool that LavaAndMeteorites passes to PoolTemplates::Get.
  unit->poolType = PoolManager::SceneryPool;
  engine::ParticleSystem* tail = BattleEffects::Flames("Tail", rock);
  tail->startSize = {0.5f, 0.8f};
  tail->startLifetime = {0.3f, 0.5f};
  // Flames stay where they were emitted instead of moving with the rock, which draws out the tail.
  tail->worldSpace = true;
  rock->SetActive(true);
  return rock;
}

// Constructing this object registers the builder during static initialisation, so the path is
// known before any arena is built.
engine::TemplateRegistration meteorite(kMeteoritePath, BuildMeteorite);

// Lava runs down the volcano towards every stage and pools in the crater; meteorites cross the sky.
void LavaAndMeteorites(GameObject* root) {
  auto stream = Strip(0.7f, 4.4f);
  // The tilt of 33 degrees matches the volcano's side, which goes in 1.4 over a rise of 2.2, and
  // distance 2.45 keeps the strip just outside it. The turn is negated because OnGround's angles
  // run against the turn about y.
  for (int i = 0; i < ArenaLayout::kStages; ++i)
    Flow("Lava", root, stream, OnGround(60.0f * float(i), 2.45f, 2.0f), {33.0f, -60.0f * float(i), 0.0f},
         {1.0f, 0.4f, 0.06f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}, -0.5f);
  Flow("LavaPool", root, Strip(1.9f, 1.9f), OnGround(0.0f, 0.0f, 3.72f), {90.0f, 0.0f, 0.0f}, {1.0f, 0.45f, 0.1f, 1.0f},
       {1.0f, 0.8f, 0.2f, 1.0f}, 0.3f);
  GameObject* sky = GameObject::Create("MeteoriteManager", root);
  sky->transform()->localPosition = OnGround(0.0f, 0.0f);
  sky->AddComponent<MeteoriteManager>();
  // The returned template is not needed here; the call is made so the meteorite template is
  // requested along with the arena.
  PoolTemplates::Get(kMeteoritePath, PoolManager::SceneryPool);
}

// Waterfalls down the cliff into the pond, lightning overhead, and the bubbling the camera shows at times.
void SwampWaters(GameObject* root, std::vector<GameObject*>& lavy) {
  auto fall = Strip(0.8f, 2.8f);
  // The strip is 2.8 long and centred at 1.4, so it runs from the cliff's top edge to the pond.
  // Its tilt of 5 degrees follows the cliff, which narrows by 0.2 over 2.4.
  for (int i = 0; i < 3; ++i)
    Flow("Waterfall", root, fall, OnGround(120.0f * float(i), 1.32f, 1.4f), {5.0f, -120.0f * float(i), 0.0f},
         {0.35f, 0.62f, 0.66f, 1.0f}, {0.85f, 1.0f, 0.95f, 0.8f}, -1.2f);
  Flow("Pond", root, MeshKit::Share(Primitives::Cylinder(2.9f, 0.04f, 14)), OnGround(0.0f, 0.0f, 0.03f), {},
       {0.22f, 0.42f, 0.38f, 1.0f}, {0.4f, 0.62f, 0.5f, 0.6f}, 0.15f);
  GameObject* storm = GameObject::Create("Bolt", root);
  storm->transform()->localPosition = OnGround(0.0f, 6.0f, 12.0f);
  auto* bolt = storm->AddComponent<class Bolt>();
  bolt->particle = BattleEffects::Flash("Lightning", storm, {0.8f, 0.9f, 1.0f, 1.0f});
  for (int i = 0; i < 3; ++i) {
    engine::ParticleSystem* bubbles = BattleEffects::Bubbles("lavy", root, {0.55f, 1.0f, 0.45f, 0.8f});
    bubbles->transform()->localPosition = OnGround(120.0f * float(i), 2.0f, 0.1f);
    // The bubbles start hidden and are handed back through lavy, from where ArenaBuilder::Build
    // passes them to the camera rig.
    bubbles->gameObject()->SetActive(false);
    lavy.push_back(bubbles->gameObject());
  }
}

void PulsingCrystal(GameObject* root, const ArenaTheme& t) {
  // The three gems form one mesh on one object, so a single ScaleObj drives them together. Their
  // feet are at height 0 of that object, so a change of scale grows them from the ground.
  auto crystal = MeshKit::Share([&] {
    Mesh m;
    Gem(m, {0.0f, 0.0f, 0.0f}, 1.6f, t.accent, {});
    Gem(m, {0.9f, 0.0f, 0.2f}, 1.0f, Shade(t.accent, 0.85f), {0.0f, 0.0f, -22.0f});
    Gem(m, {-0.8f, 0.0f, -0.3f}, 1.1f, Shade(t.accent, 1.1f), {0.0f, 30.0f, 20.0f});
    return m;
  }());
  engine::Material ice = engine::Material::Lit(glm::vec4(1.0f));
  ice.emission = {0.1f, 0.2f, 0.3f, 0.0f};
  Moving("Crystal", root, crystal, OnGround(0.0f, 0.0f), ice)->AddComponent<ScaleObj>();
}

// What floats over the arena once the boss shows: petals, embers, fireflies, snow, sparkles. Hidden.
GameObject* WeatherOf(const ArenaTheme& t, GameObject* root) {
  struct Look {
    glm::vec4 colour;
    float fall;
    float size;
    bool glows;
  };
  // These are the values for theme 5 and any id without a case. A negative fall, used for themes
  // 2, 3 and 6, is for specks that drift upwards.
  Look look{t.accent, 0.02f, 0.09f, true};
  switch (t.id) {
    case 1: look = {t.accent, 0.05f, 0.12f, false}; break;
    case 2: look = {{1.0f, 0.5f, 0.15f, 1.0f}, -0.04f, 0.1f, true}; break;
    case 3: look = {{0.8f, 1.0f, 0.4f, 1.0f}, -0.03f, 0.08f, true}; break;
    case 4: look = {kWhite, 0.08f, 0.12f, false}; break;
    case 6: look = {{1.0f, 0.9f, 0.5f, 1.0f}, -0.02f, 0.08f, true}; break;
    default: break;
  }
  engine::ParticleSystem* weather = BattleEffects::Weather("weather", root, look.colour, look.fall, look.size);
  weather->additive = look.glows;
  weather->transform()->localPosition = OnGround(0.0f, 0.0f, 4.0f);
  weather->gameObject()->SetActive(false);
  return weather->gameObject();
}

}  // namespace

std::shared_ptr<Mesh> ArenaScenery::StillMesh(const ArenaTheme& theme) {
  static std::map<int, std::shared_ptr<Mesh>> meshes;
  // Looking up a new id creates an empty slot, which the last line fills; later calls return it
  // without touching the dice. The mesh stays in memory until the program ends.
  auto& mesh = meshes[theme.id];
  if (mesh) return mesh;
  Mesh m;
  // The dice is shared by the dressing, the horizon and the props in that order. Swapping those
  // calls would rearrange the scenery of every theme.
  Dice dice(theme.id);
  Ground(m, theme);
  StageDressing(m, theme, dice);
  Horizon(m, theme, dice);
  switch (theme.id) {
    case 1: Sobeit(m, theme, dice); break;
    case 2: Magma(m, theme, dice); break;
    case 3: Swamp(m, theme, dice); break;
    case 4: Snow(m, theme, dice); break;
    case 6: Guide(m, theme, dice); break;
    default: Default(m, theme, dice); break;
  }
  return mesh = MeshKit::Share(std::move(m));
}

ArenaScenery::Parts ArenaScenery::Add(const ArenaTheme& theme, GameObject* root) {
  GameObject* still = GameObject::Create("Scenery", root);
  still->AddComponent<engine::MeshRenderer>(StillMesh(theme), engine::Material::Lit(glm::vec4(1.0f)));
  Parts parts;
  AddMoving(theme, root, parts);
  return parts;
}

void ArenaScenery::AddMoving(const ArenaTheme& t, GameObject* root, Parts& parts) {
  // An object at ground level in the middle, which the clouds and circling stones take as their
  // target. It is made for every theme, including those that have neither.
  GameObject* centre = GameObject::Create("Centre", root);
  centre->transform()->localPosition = OnGround(0.0f, 0.0f);
  switch (t.id) {
    case 1:
      Clouds(root, centre, 5, 9.0f, {1.0f, 0.93f, 0.97f, 1.0f});
      FloatingStones(root, centre, t, 3, 5.5f);
      break;
    case 2: LavaAndMeteorites(root); break;
    case 3: SwampWaters(root, parts.lavy); break;
    case 4:
      FloatingStones(root, centre, t, 4, 4.5f);
      PulsingCrystal(root, t);
      break;
    case 6: LightRings(root, {1.0f, 0.85f, 0.45f, 1.0f}, 4.3f, false); break;
    default:
      Clouds(root, centre, 6, 10.0f, kWhite);
      LightRings(root, t.accent, 5.6f, true);
      break;
  }
  parts.weather = WeatherOf(t, root);
}
