#pragma once
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

class btDispatcher;

namespace engine {

class Collider;
class Component;

// Turns Bullet's contact manifolds into the contact callbacks after each step: OnTriggerEnter and
// OnTriggerExit when a trigger is involved and at least one side belongs to a rigid body, OnCollisionEnter
// when two solid colliders meet and at least one side is a dynamic body. Every enabled component of both
// objects hears of it, one object after the other; a collider that left the world (disabled, destroyed)
// is never reported, not even by a callback of the same step.
class ContactReporter {
 public:
  void Update(btDispatcher& dispatcher);
  // The collider leaves the world: it gets no exit report.
  void Forget(const Collider* collider);

 private:
  struct Contact {
    Collider* a;
    Collider* b;
    bool trigger;
    glm::vec3 point;
    glm::vec3 normal;  // from b towards a
    glm::vec3 velocityA;
    glm::vec3 velocityB;
  };
  using Key = std::tuple<const Collider*, const Collider*, bool>;
  static Key KeyOf(const Contact& contact);
  static bool Has(const std::vector<Key>& sorted, const Key& key);

  // Fills now_ and nowKeys_ with the pairs touching after this step.
  void Gather(btDispatcher& dispatcher);
  void ReportEnter(const Contact& contact) const;
  void ReportExit(const Contact& contact) const;
  template <class Call>
  void Notify(Collider* self, Collider* other, Call&& call) const;

  std::vector<Contact> touching_;  // as of the last step, in the order Bullet found them
  std::vector<Key> touchingKeys_;  // sorted
  // Worked on by each step and kept, so a step allocates nothing once they have grown.
  std::vector<Contact> now_, ended_, began_;
  std::vector<Key> nowKeys_;
};

}  // namespace engine
