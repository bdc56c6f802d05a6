#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent. Axes: x right, y up, z forward
// (left-handed, as the game's scenes are laid out). Euler angles are degrees, applied z, then x, then y.
// The world place is kept once worked out and made again only when the local values, the parent or the
// parent's world place changed since (the local values are plain fields, so that is seen by comparing
// them): a deep object asked for its place every frame costs a few comparisons up its parents, not a
// matrix product per parent.
class Transform : public Component {
 public:
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  // A number that changes whenever the world place does (never 0): a cheap test of whether it moved.
  uint64_t worldVersion() const;

  glm::mat4 localMatrix() const;
  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;

  glm::vec3 forward() const;
  glm::vec3 up() const;
  glm::vec3 right() const;

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  void Translate(const glm::vec3& delta, bool inWorldSpace = false);
  void Rotate(const glm::vec3& eulerDegrees, bool inWorldSpace = false);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;

  // While one is open its owner moves nothing: each transform checks its world place against its local
  // values once and is trusted after, so reading the places of many objects under shared parents costs
  // one check per transform rather than one per parent per read. Opening one inside another does nothing.
  class SteadyScope {
   public:
    SteadyScope();
    ~SteadyScope();
    SteadyScope(const SteadyScope&) = delete;
    SteadyScope& operator=(const SteadyScope&) = delete;

   private:
    bool outermost_;
  };

  static glm::quat Euler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& rotation);

 protected:
  friend class GameObject;
  // GameObject::SetParent calls these around a change of parent, so a subclass can keep what it must
  // (the interface's rectangle keeps its size).
  virtual void OnParentChanging() {}
  virtual void OnParentChanged(bool /*worldPositionStays*/) {}

 private:
  // The world place and what it was made from.
  struct World {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    const Transform* parent = nullptr;
    uint64_t parentVersion = 0;
    uint64_t version = 0;  // 0: never made; each making takes a number no other one had
    glm::mat4 matrix{1.0f};
    glm::quat rotationInWorld{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 lossyScale{1.0f};
    glm::mat4 inverse{1.0f};
    bool inverseMade = false;
    uint64_t checkedIn = 0;  // the steady scope it was last checked in
  };
  const World& CurrentWorld() const;

  mutable World world_;
};

}  // namespace engine
