/*
 * Works out world places from the local fields and turns world-space requests back into local
 * ones. World reads go through CurrentWorld, which brings the parent up to date first and remakes
 * the kept values when an input differs. Position and rotation setters write only local fields, so
 * the next read finds the change by comparison. Hierarchy calls are handed to the game object.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Bit for bit: cheaper than comparing floats one by one, and a value that compares unequal to itself (NaN)
// still counts as unchanged, which is right for a cache of what was made from it.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

uint64_t gStillScope = 0;  // the open still scope, 0 for none
uint64_t gLastStillScope = 0;

// fmod keeps the sign of its input, so a negative needs a turn added: -90 gives 270, 450 gives 90.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0.0f ? d + 360.0f : d;
}

}  // namespace

// Each scope takes a number not used before, so marks left by an earlier scope never match. An
// inner scope puts the outer number back on closing, so scopes must close in reverse order.
Transform::StillScope::StillScope() : outer_(gStillScope) { gStillScope = ++gLastStillScope; }
Transform::StillScope::~StillScope() { gStillScope = outer_; }

glm::quat Transform::Euler(const glm::vec3& d) {
  return glm::angleAxis(glm::radians(d.y), kUp) * glm::angleAxis(glm::radians(d.x), kRight) *
         glm::angleAxis(glm::radians(d.z), kForward);
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // With that order the third column is (sin y cos x, -sin x, cos y cos x); glm indexes the column
  // first.
  float sx = -m[2][1];
  sx = glm::clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near x = 90 or -90, cos x vanishes and y and z turn about the same axis, so y takes the
    // whole turn: Euler({90, 30, 10}) reads back as about (90, 20, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
  return glm::scale(m, localScale);
}

const Transform::World& Transform::CurrentWorld() const {
  static uint64_t lastVersion = 0;
  World& w = world_;
  // Returns without looking at the parents, so a local change made after the first check in a
  // scope goes unseen while that scope is open.
  if (gStillScope != 0 && w.checkedInScope == gStillScope) return w;
  const Transform* p = parent();
  const World* above = p ? &p->CurrentWorld() : nullptr;
  const uint64_t parentVersion = above ? above->version : 0;
  w.checkedInScope = gStillScope;
  // Version 0 forces the first making, since an untouched root already equals the defaults. A
  // moved grandparent is caught too: it takes a new version, the parent then remakes itself with a
  // newer one, and parentVersion no longer matches.
  if (w.version != 0 && w.parent == p && w.parentVersion == parentVersion && SameBits(w.position, localPosition) &&
      SameBits(w.rotation, localRotation) && SameBits(w.scale, localScale))
    return w;
  w.position = localPosition;
  w.rotation = localRotation;
  w.scale = localScale;
  w.parent = p;
  w.parentVersion = parentVersion;
  w.version = ++lastVersion;
  w.matrix = above ? above->matrix * localMatrix() : localMatrix();
  w.rotationInWorld = above ? above->rotationInWorld * localRotation : localRotation;
  // Multiplied axis by axis without regard to rotation: an unscaled child turned 90 degrees about
  // z under a parent scaled (2, 1, 1) still reports (2, 1, 1).
  w.lossyScale = above ? above->lossyScale * localScale : localScale;
  w.inverseMade = false;
  return w;
}

uint64_t Transform::worldVersion() const { return CurrentWorld().version; }

const glm::mat4& Transform::localToWorldMatrix() const { return CurrentWorld().matrix; }

const glm::mat4& Transform::worldToLocalMatrix() const {
  const World& w = CurrentWorld();
  if (!w.inverseMade) {
    world_.inverse = glm::inverse(w.matrix);
    world_.inverseMade = true;
  }
  return w.inverse;
}

glm::vec3 Transform::position() const { return glm::vec3(CurrentWorld().matrix[3]); }

// Needs non-zero scales up the parents, or the parent's matrix has no inverse.
void Transform::SetPosition(const glm::vec3& world) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const { return CurrentWorld().rotationInWorld; }

void Transform::SetRotation(const glm::quat& world) {
  Transform* p = parent();
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = Euler(degrees); }

glm::vec3 Transform::lossyScale() const { return CurrentWorld().lossyScale; }

glm::vec3 Transform::forward() const { return rotation() * kForward; }
glm::vec3 Transform::up() const { return rotation() * kUp; }
glm::vec3 Transform::right() const { return rotation() * kRight; }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
  // A local delta is turned but not scaled: for an object facing world x, (0, 0, 1) moves it one
  // unit along x.
  SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace) {
  glm::quat r = Euler(eulerDegrees);
  if (inWorldSpace)
    SetRotation(r * rotation());
  else
    localRotation = localRotation * r;
}

// The axis may have any length but zero. Turning 90 degrees about y around the origin takes (0, 0,
// 2) to (2, 0, 0).
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + r * (position() - point));
  SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  glm::vec3 dir = worldTarget - position();
  if (glm::length(dir) < 1e-6f) return;
  dir = glm::normalize(dir);
  glm::vec3 right = glm::cross(worldUp, dir);
  // Looking straight along worldUp makes the cross product vanish, so the z axis stands in for it.
  if (glm::length(right) < 1e-6f) right = glm::cross(kForward, dir);
  right = glm::normalize(right);
  glm::vec3 up = glm::cross(dir, right);
  SetRotation(glm::quat_cast(glm::mat3(right, up, dir)));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* child = gameObject()->GetChild(index);
  return child ? child->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* found = gameObject()->Find(path);
  return found ? found->transform() : nullptr;
}

}  // namespace engine
