/*
 * Answers ray and sphere queries against the colliders as they are placed at the moment of the
 * call. Both kinds first have PhysicsWorld bring its bodies up to date, then keep colliders that
 * are in the world and on the asked layers. Rays go through Bullet with a filtering callback,
 * while spheres are tested against each collider's own ClosestPoint.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kLongestRay = 1e4f;  // far beyond any arena; Bullet needs a finite end point

// The range check comes first because shifting by 32 or more, or by a negative count, is
// undefined. Layer 3 with mask 8 gives 8 >> 3 = 1, so it matches.
bool OnLayers(const Collider* collider, int layerMask) {
  int layer = collider->gameObject()->layer;
  return layer >= 0 && layer < 32 && (uint32_t(layerMask) >> layer & 1u);
}

bool RayMeets(btBroadphaseProxy* proxy, int layerMask) {
  const Collider* collider = PhysicsBody::Of(static_cast<btCollisionObject*>(proxy->m_clientObject))->collider;
  return collider && PhysicsWorld::InWorld(collider) && OnLayers(collider, layerMask);
}

// Every collider on the layers that the ray meets, or only the nearest.
template <class Hits>
class LayerRayCallback : public Hits {
 public:
  LayerRayCallback(const btVector3& from, const btVector3& to, int layerMask) : Hits(from, to), layerMask_(layerMask) {}
  // Replaces Bullet's group and mask test, in which a default ray would miss static colliders, as
  // their mask admits only the body group.
  bool needsCollision(btBroadphaseProxy* proxy) const override { return RayMeets(proxy, layerMask_); }

 private:
  int layerMask_;
};

// The ray's reach, or 0 for a ray that cannot meet anything.
float Reach(const glm::vec3& direction, float maxDistance) {
  // A zero direction must stop here, as CastRay normalizes it. The negated comparison also turns
  // away a NaN distance, while infinity passes and is cut to the longest ray.
  if (glm::length(direction) <= 0.0f || !(maxDistance > 0.0f)) return 0.0f;
  return std::min(maxDistance, kLongestRay);
}

// The world brought up to date for a query, then the ray cast over reach with the given way of keeping hits.
template <class Hits>
LayerRayCallback<Hits> CastRay(const glm::vec3& origin, const glm::vec3& direction, float reach, int layerMask) {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.SyncForQuery();
  const btVector3 from = ToBullet(origin);
  const btVector3 to = ToBullet(origin + glm::normalize(direction) * reach);
  LayerRayCallback<Hits> callback(from, to, layerMask);
  world.collisionWorld().rayTest(from, to, callback);
  return callback;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask) {
  std::vector<RaycastHit> hits;
  const float reach = Reach(direction, maxDistance);
  if (reach <= 0.0f) return hits;
  const auto callback = CastRay<btCollisionWorld::AllHitsRayResultCallback>(origin, direction, reach, layerMask);
  // Bullet gives hits as fractions of the ray, whose length is exactly reach: 0.25 of a reach of
  // 40 is a distance of 10.
  for (int i = 0; i < callback.m_collisionObjects.size(); ++i)
    hits.push_back({PhysicsBody::Of(callback.m_collisionObjects[i])->collider, ToGlm(callback.m_hitPointWorld[i]),
                    ToGlm(callback.m_hitNormalWorld[i]), callback.m_hitFractions[i] * reach});
  // Bullet reports hits in the order it comes upon them, not by distance.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit) {
  const float reach = Reach(direction, maxDistance);
  if (reach <= 0.0f) return false;
  const auto callback = CastRay<btCollisionWorld::ClosestRayResultCallback>(origin, direction, reach, layerMask);
  if (!callback.hasHit()) return false;
  hit = {PhysicsBody::Of(callback.m_collisionObject)->collider, ToGlm(callback.m_hitPointWorld),
         ToGlm(callback.m_hitNormalWorld), callback.m_closestHitFraction * reach};
  return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask) {
  RaycastHit ignored;
  return Raycast(origin, direction, maxDistance, layerMask, ignored);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask) {
  PhysicsWorld& world = PhysicsWorld::Get();
  // A collider enabled since the last sync has no body yet, and InWorld would leave it out.
  world.SyncForQuery();
  std::vector<Collider*> found;
  // A centre inside a shape is its own closest point, so the distance is 0 and even a radius of 0
  // finds it.
  for (Collider* collider : world.colliders())
    if (PhysicsWorld::InWorld(collider) && OnLayers(collider, layerMask) &&
        glm::length(collider->ClosestPoint(center) - center) <= radius)
      found.push_back(collider);
  return found;
}

}  // namespace engine
