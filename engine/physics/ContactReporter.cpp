/*
 * Compares the pairs Bullet finds touching after a step with those of the step before, and tells
 * the components on both objects what began and which triggers ended. Update drives it: Gather
 * condenses the manifolds into contacts and sorted keys, binary searches on those keys split them
 * into ended and begun, and the new lists become the current ones before a callback runs. That
 * order matters because a callback can disable a collider, which comes back through Forget and
 * edits the current lists while the loops walk the separate ended and begun ones.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet keeps contact points a little before shapes touch; a pair starts touching only when a point is
// this close, and stays touching while Bullet keeps any point for it (so resting contacts do not flicker).
constexpr float kTouchDistance = 1e-3f;

// A trigger needs just an attached rigid body, kinematic or not; a solid pair needs a dynamic one.
// It asks the attached body rather than the driver, so a second collider on a dynamic body counts
// too.
bool Reportable(const PhysicsBody& a, const PhysicsBody& b, bool trigger) {
  if (trigger) return a.desc.attached || b.desc.attached;
  auto dynamicBody = [](const PhysicsBody& body) { return body.desc.attached && !body.desc.attached->isKinematic; };
  return dynamicBody(a) || dynamicBody(b);
}

// A dynamic body answers with the velocity Launch stored before the step, since by now the solver
// has already changed Bullet's own.
glm::vec3 VelocityOf(const PhysicsBody& body) {
  // Kinematic bodies get their velocity from how far their transform moved in the step.
  return body.dynamic() ? body.impactVelocity : ToGlm(body.object->getLinearVelocity());
}

}  // namespace

// Ordering the two addresses gives a pair the same key whichever way round it was found. The
// trigger flag is part of the key, so a collider that turns from solid to trigger while touching
// starts a new contact.
ContactReporter::Key ContactReporter::KeyOf(const Contact& contact) {
  const Collider* low = std::min(contact.a, contact.b, std::less<const Collider*>());
  const Collider* high = std::max(contact.a, contact.b, std::less<const Collider*>());
  return {low, high, contact.trigger};
}

bool ContactReporter::Has(const std::vector<Key>& sorted, const Key& key) {
  return std::binary_search(sorted.begin(), sorted.end(), key);
}

void ContactReporter::Gather(btDispatcher& dispatcher) {
  now_.clear();
  nowKeys_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    if (manifold->getNumContacts() == 0) continue;
    // Each pair in the broadphase's order of its two bodies, as the general convex test makes its
    // manifolds (the exact ball-and-box test puts the ball first).
    const bool swapped = manifold->getBody1()->getBroadphaseHandle()->m_uniqueId <
                         manifold->getBody0()->getBroadphaseHandle()->m_uniqueId;
    // From here a and b may be the reverse of Bullet's bodies. Its normal points from body 1
    // towards body 0, so it is negated below when swapped, to keep it running from b towards a.
    const PhysicsBody* a = PhysicsBody::Of(swapped ? manifold->getBody1() : manifold->getBody0());
    const PhysicsBody* b = PhysicsBody::Of(swapped ? manifold->getBody0() : manifold->getBody1());
    if (!a->collider || !b->collider) continue;
    bool trigger = a->desc.trigger || b->desc.trigger;
    if (!Reportable(*a, *b, trigger)) continue;

    // Distances are negative where shapes overlap, so the smallest is the deepest: of -0.01, 0.002
    // and -0.03 the third point is reported.
    int deepest = 0;
    for (int p = 1; p < manifold->getNumContacts(); ++p)
      if (manifold->getContactPoint(p).getDistance() < manifold->getContactPoint(deepest).getDistance()) deepest = p;
    const btManifoldPoint& point = manifold->getContactPoint(deepest);
    Contact contact{a->collider,
                    b->collider,
                    trigger,
                    ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                    ToGlm(swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB),
                    VelocityOf(*a),
                    VelocityOf(*b)};
    const Key key = KeyOf(contact);
    // With the deepest point 0.005 away a new pair is still ignored, while a pair from the last
    // step stays in touch.
    if (point.getDistance() < kTouchDistance || Has(touchingKeys_, key)) {
      now_.push_back(contact);
      nowKeys_.push_back(key);
    }
  }
  std::sort(nowKeys_.begin(), nowKeys_.end());
}

void ContactReporter::Update(btDispatcher& dispatcher) {
  Gather(dispatcher);
  ended_.clear();
  began_.clear();
  for (const Contact& c : touching_)
    if (!Has(nowKeys_, KeyOf(c))) ended_.push_back(c);
  for (const Contact& c : now_)
    if (!Has(touchingKeys_, KeyOf(c))) began_.push_back(c);
  touching_.swap(now_);
  touchingKeys_.swap(nowKeys_);

  for (const Contact& c : ended_)
    if (c.trigger) ReportExit(c);
  for (const Contact& c : began_) ReportEnter(c);
}

// Erasing keeps the remaining keys in order, so the binary searches still hold without another
// sort.
void ContactReporter::Forget(const Collider* collider) {
  std::erase_if(touching_, [&](const Contact& c) { return c.a == collider || c.b == collider; });
  std::erase_if(touchingKeys_, [&](const Key& k) { return std::get<0>(k) == collider || std::get<1>(k) == collider; });
}

template <class Call>
void ContactReporter::Notify(Collider* self, Collider* other, Call&& call) const {
  GameObject* object = self->gameObject();
  // By index: a callback may add components to the object.
  for (size_t i = 0; i < object->components().size(); ++i) {
    // Asked again before each receiver, because the previous callback may have disabled or
    // destroyed either collider.
    if (!PhysicsWorld::InWorld(self) || !PhysicsWorld::InWorld(other)) return;
    Component* receiver = object->components()[i].get();
    if (!receiver->isActiveAndEnabled() || receiver->isDestroying()) continue;
    // A callback that throws a standard exception is logged, and the remaining components still
    // get theirs.
    try {
      call(receiver);
    } catch (const std::exception& e) {
      Log::Error("a contact callback of " + object->name + " threw: " + e.what());
    }
  }
}

void ContactReporter::ReportEnter(const Contact& c) const {
  if (c.trigger) {
    Notify(c.a, c.b, [&](Component* receiver) { receiver->OnTriggerEnter(c.b); });
    Notify(c.b, c.a, [&](Component* receiver) { receiver->OnTriggerEnter(c.a); });
    return;
  }
  auto collision = [&](Collider* other, glm::vec3 normal, glm::vec3 selfVelocity, glm::vec3 otherVelocity) {
    return Collision{other,  other->gameObject(),         other->attachedRigidbody(), c.point,
                     normal, otherVelocity - selfVelocity};
  };
  Notify(c.a, c.b,
         [&](Component* receiver) { receiver->OnCollisionEnter(collision(c.b, c.normal, c.velocityA, c.velocityB)); });
  // The second object sees the same contact mirrored, with the normal negated and the velocities
  // exchanged. If a falls at (0, -5, 0) onto a resting b, a is told (0, 5, 0) and b is told (0,
  // -5, 0).
  Notify(c.b, c.a,
         [&](Component* receiver) { receiver->OnCollisionEnter(collision(c.a, -c.normal, c.velocityB, c.velocityA)); });
}

void ContactReporter::ReportExit(const Contact& c) const {
  Notify(c.a, c.b, [&](Component* receiver) { receiver->OnTriggerExit(c.b); });
  Notify(c.b, c.a, [&](Component* receiver) { receiver->OnTriggerExit(c.a); });
}

}  // namespace engine
