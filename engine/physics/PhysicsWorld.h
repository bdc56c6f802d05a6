#pragma once
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ContactReporter.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
struct BodyDesc;
struct PhysicsBody;

// The one Bullet world (gravity from Physics::gravity), stepped in the engine's physics phase after each
// FixedUpdate. Each step brings Bullet up to date with the scene (bodies built or rebuilt as colliders and
// rigid bodies change; static and kinematic ones placed where their transforms are; dynamic ones moved
// only when code moved their transform), simulates one fixed step, writes the dynamic bodies' poses and
// velocities back, then reports contacts.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);

  void Step(float seconds);
  // Brings Bullet up to date with the scene without stepping; queries call it first.
  void SyncForQuery();

  btCollisionWorld& collisionWorld() { return world_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }

  // Whether a collider takes part in contacts and queries right now.
  static bool InWorld(const Collider* collider);
  // The rigid body on the object or the nearest one above it.
  Rigidbody* AttachedRigidbody(const GameObject* object);
  // The collider that a rigid body moves with: the first one enabled on its own object.
  Collider* PrimaryCollider(const Rigidbody* body);

 private:
  PhysicsWorld();
  static bool IsLeaving(const Component* component);
  // Objects and what they carry, sorted by object and then by the order in the list, so the first entry
  // of an object is the one enabled first. Rebuilt in place: a rebuild allocates nothing once it has grown.
  template <class T>
  struct Entry {
    const GameObject* object;
    size_t order;
    T* value;
    auto operator<=>(const Entry&) const = default;
  };
  template <class T>
  static void Rebuild(std::vector<Entry<T>>& index, const std::vector<T*>& list);
  template <class T>
  static T* Staying(const std::vector<Entry<T>>& index, const GameObject* object);
  void Reindex();
  template <class Fn>
  void ForEachBody(Fn&& fn);

  void Sync();
  void SyncCollider(Collider* collider);
  void SyncRigidbody(Rigidbody* body);
  void Ensure(std::unique_ptr<PhysicsBody>& body, Component* owner, Collider* collider, const BodyDesc& want);
  void Build(PhysicsBody& body, const BodyDesc& want);
  void Drop(std::unique_ptr<PhysicsBody>& body);
  void Place(PhysicsBody& body);
  void Launch(PhysicsBody& body, float seconds);
  void Land(PhysicsBody& body);

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::unique_ptr<btOverlapFilterCallback> pairFilter_;
  ContactReporter contacts_;
  std::vector<Collider*> colliders_;     // in the order they were enabled
  std::vector<Rigidbody*> rigidbodies_;  // likewise
  // Which rigid body and which first collider each object has; rebuilt when the lists change.
  std::vector<Entry<Rigidbody>> rigidbodyOf_;
  std::vector<Entry<Collider>> primaryOf_;
  bool indexStale_ = true;
};

}  // namespace engine
