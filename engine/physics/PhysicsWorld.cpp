/*
 * Keeps a Bullet world in line with the enabled colliders and rigid bodies, and steps it at the
 * fixed rate. Components only list themselves here; their Bullet bodies are built, rebuilt or
 * moved by Sync, which runs before each step and each query. A step syncs, hands velocities to
 * Bullet through Launch, simulates, writes poses and velocities back through Land, and reports
 * contacts last, so callbacks find the transforms already moved. The object lookups are rebuilt
 * lazily after the lists change, and a component being destroyed is treated as gone even while it
 * is still listed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Static colliders meet only bodies; anything that belongs to a rigid body meets everything.
constexpr int kStaticGroup = 1 << 0;
constexpr int kBodyGroup = 1 << 1;
// Bullet takes a mass of zero to mean an immovable body, so a dynamic one is kept above it.
constexpr float kMinMass = 1e-4f;
constexpr float kPoseTolerance = 1e-5f;  // reading a written pose back through parents rounds a little

// Colliders of one rigid body never meet each other.
class PairFilter : public btOverlapFilterCallback {
 public:
  // Both sides must accept each other: two static colliders fail, as group 1 is not in mask 2.
  // Bullet asks this while a body is being added, so the user pointer must be set by then.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const PhysicsBody* a = PhysicsBody::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsBody* b = PhysicsBody::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
    return !a->desc.attached || a->desc.attached != b->desc.attached;
  }
};

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product.
bool SamePose(const glm::vec3& p, const glm::quat& r, const glm::vec3& p0, const glm::quat& r0) {
  return glm::length(p - p0) <= kPoseTolerance && std::abs(glm::dot(r, r0)) >= 1.0f - kPoseTolerance;
}

// Counts on the y and z flags being the two bits after the x flag. With only the middle bit set
// the result is (1, 0, 1), which blocks y alone.
btVector3 AxisFactors(int constraints, int freezeX) {
  return {constraints & freezeX ? 0.0f : 1.0f, constraints & (freezeX << 1) ? 0.0f : 1.0f,
          constraints & (freezeX << 2) ? 0.0f : 1.0f};
}

// Where the Bullet body sits relative to its object: at the collider's centre, turned with the object.
glm::vec3 CenterOffset(const PhysicsBody& body, const glm::quat& rotation) {
  // The offset is scaled before it is turned: a centre of (0, 1, 0) at scale 2 gives (0, 2, 0),
  // and a quarter turn about z makes that (-2, 0, 0).
  if (!body.collider) return glm::vec3(0.0f);
  return rotation * (body.collider->center * body.owner->transform()->lossyScale());
}

btTransform BodyPose(const PhysicsBody& body, const glm::vec3& position, const glm::quat& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position + CenterOffset(body, rotation)));
}

// Fast bodies sweep their path between steps so they do not tunnel through thin walls.
void EnableSweep(btRigidBody& object, const btCollisionShape& shape) {
  btVector3 min, max;
  shape.getAabb(btTransform::getIdentity(), min, max);
  btVector3 size = max - min;
  // For a shape measuring 1 by 0.2 by 2 this is 0.1: the sweep starts once a step moves the body
  // farther than that, with a sphere of radius 0.08 that fits inside the shape.
  float thinnest = std::min({size.x(), size.y(), size.z()}) * 0.5f;
  object.setCcdMotionThreshold(thinnest);
  object.setCcdSweptSphereRadius(thinnest * 0.8f);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
  // Never destroyed: components torn down at process exit may still leave it.
  static PhysicsWorld* world = new PhysicsWorld();
  return *world;
}

PhysicsWorld::PhysicsWorld() : pairFilter_(std::make_unique<PairFilter>()) {
  world_.getPairCache()->setOverlapFilterCallback(pairFilter_.get());
  Engine::AddSystem(EnginePhase::PhysicsStep, [this] { Step(Time::fixedDeltaTime); });
}

// ---- membership ----

bool PhysicsWorld::IsLeaving(const Component* component) {
  if (component->isDestroying() || !component->isActiveAndEnabled()) return true;
  // The ancestors are asked too, so a collider leaves together with a parent that is being
  // destroyed.
  for (const GameObject* o = component->gameObject(); o; o = o->parent())
    if (o->isDestroying()) return true;
  return false;
}

bool PhysicsWorld::InWorld(const Collider* collider) {
  // A collider that is enabled but not yet synced has no body and does not count as in the world.
  return collider->registered_ && collider->body_ && !IsLeaving(collider);
}

void PhysicsWorld::Reindex() {
  if (!indexStale_) return;
  rigidbodyOf_.clear();
  primaryOf_.clear();
  // emplace keeps the entry already there, so with several on one object the one enabled first
  // wins.
  for (Rigidbody* body : rigidbodies_) rigidbodyOf_.emplace(body->gameObject(), body);
  for (Collider* collider : colliders_) primaryOf_.emplace(collider->gameObject(), collider);
  indexStale_ = false;
}

template <class T>
T* PhysicsWorld::Staying(const std::unordered_map<const GameObject*, T*>& index, const GameObject* object) {
  auto it = index.find(object);
  return it != index.end() && !IsLeaving(it->second) ? it->second : nullptr;
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const GameObject* object) {
  Reindex();
  // The nearest body wins: the object's own comes before its parent's.
  for (const GameObject* o = object; o; o = o->parent())
    if (Rigidbody* body = Staying(rigidbodyOf_, o)) return body;
  return nullptr;
}

Collider* PhysicsWorld::PrimaryCollider(const Rigidbody* body) {
  Reindex();
  return Staying(primaryOf_, body->gameObject());
}

void PhysicsWorld::Add(Collider* collider) {
  // Prevents a double listing. The Bullet body is not built here but at the next sync.
  if (collider->registered_) return;
  collider->registered_ = true;
  colliders_.push_back(collider);
  indexStale_ = true;
}

// Takes effect at once, without waiting for a sync, because the collider may be about to be freed
// and Bullet must not keep a pointer to its body.
void PhysicsWorld::Remove(Collider* collider) {
  std::erase(colliders_, collider);
  collider->registered_ = false;
  indexStale_ = true;
  Drop(collider->body_);
  contacts_.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody* body) {
  if (body->registered_) return;
  body->registered_ = true;
  rigidbodies_.push_back(body);
  indexStale_ = true;
}

void PhysicsWorld::Remove(Rigidbody* body) {
  std::erase(rigidbodies_, body);
  body->registered_ = false;
  indexStale_ = true;
  Drop(body->body_);
  // Colliders it carried are rebuilt as static ones at the next sync; none may point at it meanwhile.
  for (Collider* collider : colliders_)
    if (collider->body_ && (collider->body_->desc.driver == body || collider->body_->desc.attached == body))
      Drop(collider->body_);
}

// ---- bringing Bullet up to date ----

template <class Fn>
void PhysicsWorld::ForEachBody(Fn&& fn) {
  // A rigid body has a body of its own only while it has no primary collider, and only that
  // collider gets it as driver, so after a sync each dynamic rigid body is launched and landed
  // once.
  for (Collider* collider : colliders_)
    if (collider->body_) fn(*collider->body_);
  for (Rigidbody* body : rigidbodies_)
    if (body->body_) fn(*body->body_);
}

void PhysicsWorld::Sync() {
  Reindex();
  const Transform::SteadyScope steady;  // bringing Bullet up to date reads places and moves nothing
  for (Collider* collider : colliders_) SyncCollider(collider);
  for (Rigidbody* body : rigidbodies_) SyncRigidbody(body);
}

void PhysicsWorld::SyncForQuery() {
  Sync();
  world_.updateAabbs();  // the step does this itself
}

void PhysicsWorld::SyncCollider(Collider* collider) {
  if (IsLeaving(collider)) {  // destroyed this frame: out now, unlisted at the end of the frame
    Drop(collider->body_);
    contacts_.Forget(collider);
    return;
  }
  BodyDesc want;
  Rigidbody* own = Staying(rigidbodyOf_, collider->gameObject());
  // Only the first collider on the rigid body's own object drives it. Further ones, and those on
  // child objects, are attached without a driver, which makes them kinematic followers of their
  // transforms.
  want.driver = own && PrimaryCollider(own) == collider ? own : nullptr;
  want.attached = AttachedRigidbody(collider->gameObject());
  // The size includes the object's scale, so a change of scale alters the description and leads to
  // a rebuild.
  want.size = collider->worldSize();
  want.trigger = collider->isTrigger;
  want.kinematic = !want.driver || want.driver->isKinematic;
  want.mass = want.kinematic ? 0.0f : std::max(want.driver->mass, kMinMass);
  want.constraints = want.driver ? want.driver->constraints : 0;
  Ensure(collider->body_, collider, collider, want);
}

void PhysicsWorld::SyncRigidbody(Rigidbody* body) {
  // Once a collider carries the rigid body, the shapeless stand-alone body has to go, or two would
  // drive one transform.
  if (IsLeaving(body) || PrimaryCollider(body)) {
    Drop(body->body_);
    return;
  }
  BodyDesc want;
  want.driver = body;
  want.attached = body;
  want.kinematic = body->isKinematic;
  want.mass = want.kinematic ? 0.0f : std::max(body->mass, kMinMass);
  want.constraints = body->constraints;
  Ensure(body->body_, body, nullptr, want);
}

void PhysicsWorld::Ensure(std::unique_ptr<PhysicsBody>& body, Component* owner, Collider* collider,
                          const BodyDesc& want) {
  if (!body) {
    body = std::make_unique<PhysicsBody>();
    body->owner = owner;
    body->collider = collider;
  }
  // Nearly all changes of setup go through this comparison, while a mere move only reaches Place.
  if (!body->object || !(body->desc == want)) Build(*body, want);
  Place(*body);
}

void PhysicsWorld::Build(PhysicsBody& body, const BodyDesc& want) {
  // The old object leaves the world before its shape, motion state and body are replaced below, as
  // Bullet would otherwise hold pointers to freed memory.
  if (body.object) world_.removeRigidBody(body.object.get());
  body.desc = want;
  body.placedVersion = 0;
  Transform* t = body.owner->transform();
  // The new body starts at this pose, so recording it keeps Place from treating a dynamic body as
  // moved by code.
  body.lastPosition = t->position();
  body.lastRotation = t->rotation();

  bool dynamic = body.dynamic();
  body.shape = body.collider ? body.collider->CreateShape(want.size) : std::make_unique<btEmptyShape>();
  btVector3 inertia(want.mass, want.mass, want.mass);  // a body without a shape turns like a small ball
  if (dynamic && body.collider) body.shape->calculateLocalInertia(want.mass, inertia);
  body.motion = std::make_unique<btDefaultMotionState>(BodyPose(body, body.lastPosition, body.lastRotation));
  btRigidBody::btRigidBodyConstructionInfo info(dynamic ? want.mass : 0.0f, body.motion.get(), body.shape.get(),
                                                dynamic ? inertia : btVector3(0, 0, 0));
  body.object = std::make_unique<btRigidBody>(info);
  btRigidBody& object = *body.object;
  // The pointer stays valid because the PhysicsBody lives on the heap and does not move when the
  // lists grow.
  object.setUserPointer(&body);

  int flags = object.getCollisionFlags();
  if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (want.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object.setCollisionFlags(flags);
  if (dynamic) {
    object.setLinearFactor(AxisFactors(want.constraints, FreezePositionX));
    object.setAngularFactor(AxisFactors(want.constraints, FreezeRotationX));
    if (body.collider) EnableSweep(object, *body.shape);
  } else {
    object.setActivationState(DISABLE_DEACTIVATION);  // moved by code at any time
  }
  int group = want.attached ? kBodyGroup : kStaticGroup;
  // A rigid body without a collider gets an empty mask and meets nothing; it only moves.
  int mask = !body.collider ? 0 : want.attached ? kStaticGroup | kBodyGroup : kBodyGroup;
  // Comes last: Bullet looks at the flags on adding to tell moving bodies from kinematic ones, and
  // the pair filter reads the user pointer and description.
  world_.addRigidBody(&object, group, mask);
}

void PhysicsWorld::Drop(std::unique_ptr<PhysicsBody>& body) {
  if (body && body->object) world_.removeRigidBody(body->object.get());
  body.reset();
}

void PhysicsWorld::Place(PhysicsBody& body) {
  Transform* t = body.owner->transform();
  const uint64_t version = t->worldVersion();
  const glm::vec3 center = body.collider ? body.collider->center : glm::vec3(0.0f);
  // Spares bodies that stand still the work of a new pose. The centre is compared separately, as
  // changing it does not touch the transform.
  if (!body.dynamic() && version == body.placedVersion && center == body.placedCenter) return;
  glm::vec3 position = t->position();
  glm::quat rotation = t->rotation();
  // A dynamic body's pose belongs to the simulation unless code moved its transform since.
  if (body.dynamic() && SamePose(position, rotation, body.lastPosition, body.lastRotation)) return;
  btTransform pose = BodyPose(body, position, rotation);
  body.object->setWorldTransform(pose);
  body.motion->setWorldTransform(pose);  // kinematic bodies take their step's motion from here
  if (body.dynamic()) {
    // Without this, Bullet would still hold the pose from before the jump. Waking matters as well,
    // since a sleeping body put in mid-air would hang there.
    body.object->setInterpolationWorldTransform(pose);
    body.object->activate(true);
  }
  body.lastPosition = position;
  body.lastRotation = rotation;
  body.placedVersion = version;
  body.placedCenter = center;
}

// ---- the step ----

void PhysicsWorld::Launch(PhysicsBody& body, float seconds) {
  Rigidbody& rb = *body.desc.driver;
  btRigidBody& object = *body.object;
  // An acceleration of 10 over a step of 0.02 seconds adds 0.2 to the velocity. Clearing it
  // afterwards limits a force to one step.
  rb.velocity_ += rb.pendingAcceleration_ * seconds;
  rb.pendingAcceleration_ = glm::vec3(0.0f);
  body.impactVelocity = rb.velocity_;
  // The factors are 0 on frozen axes, so velocity set by code cannot move the body along them.
  object.setLinearVelocity(ToBullet(rb.velocity_) * object.getLinearFactor());
  object.setAngularVelocity(ToBullet(rb.angularVelocity_) * object.getAngularFactor());
  btVector3 gravity = rb.useGravity ? ToBullet(Physics::gravity) : btVector3(0, 0, 0);
  // Set only when it differs, so that an unchanged gravity does not wake a resting body at every
  // step.
  if (object.getGravity() != gravity) {
    object.setGravity(gravity);
    rb.Wake();
  }
  if (rb.wake_) object.activate(true);
  rb.wake_ = false;
}

void PhysicsWorld::Land(PhysicsBody& body) {
  Rigidbody& rb = *body.desc.driver;
  const btTransform& pose = body.object->getWorldTransform();
  glm::quat rotation = ToGlm(pose.getRotation());
  Transform* t = body.owner->transform();
  // Undoes BodyPose: Bullet holds the collider's centre, so the offset, turned by the new
  // rotation, is taken off to get the object's position.
  t->SetPosition(ToGlm(pose.getOrigin()) - CenterOffset(body, rotation));
  t->SetRotation(rotation);
  // Read back from the transform rather than copied from Bullet, so rounding through the parents
  // is not mistaken for a move by code at the next sync.
  body.lastPosition = t->position();
  body.lastRotation = t->rotation();
  rb.velocity_ = ToGlm(body.object->getLinearVelocity());
  rb.angularVelocity_ = ToGlm(body.object->getAngularVelocity());
}

void PhysicsWorld::Step(float seconds) {
  if (seconds <= 0.0f) return;
  Sync();
  ForEachBody([&](PhysicsBody& body) {
    if (body.dynamic()) Launch(body, seconds);
  });
  world_.stepSimulation(seconds, 0);  // exactly one step of this length
  ForEachBody([&](PhysicsBody& body) {
    if (body.dynamic()) Land(body);
  });
  // Runs outside the loops over the bodies because callbacks may enable or disable colliders,
  // which changes the lists being walked.
  contacts_.Update(dispatcher_);
}

}  // namespace engine
