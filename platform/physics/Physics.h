#pragma once
// Queries against the live engine's physics world and its global settings.
//
// Every query writes into the caller's buffer and returns how many hits it wrote, nearest
// first, ties broken by the colliders' ids; when more colliders are hit than the buffer
// holds, the nearest are kept. Queries allocate nothing. The direction is normalised;
// a zero or non-finite direction, a negative or NaN distance or radius give no hits, and
// an infinite distance reaches across the whole world.
//
// A ray or shape that starts inside (or touching) a collider reports it with distance 0,
// the normal opposite to the direction and the start (the ray origin, or the shape's
// centre) as the point.
//
// Queries see the world as the last step (or SyncTransforms) left it: a transform moved
// since then is picked up at the next step.
#include <cstdint>
#include <limits>
#include <span>

#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Rigidbody;

/// Whether a query hits triggers; the values are the ones scene settings store.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
 public:
  static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
  /// Every layer but "Ignore Raycast".
  static constexpr uint32_t DefaultRaycastLayers = ~(1u << Layers::IgnoreRaycast);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  /// The live world's settings; see PhysicsWorld.
  static Vector3 gravity();
  static void setGravity(Vector3 g);
  static bool queriesHitTriggers();
  static void setQueriesHitTriggers(bool on);
  /// Colliders on the two layers pass through each other (and their pairs end) while ignored.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// The two colliders pass through each other while ignored.
  static void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);
  /// Makes queries see transforms moved since the last step.
  static void SyncTransforms();

  /// The nearest collider along the ray; false (and `outHit` cleared) when none.
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& outHit, float maxDistance = Infinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int RaycastAll(Vector3 origin, Vector3 direction, std::span<RaycastHit> outHits, float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// A box of `halfExtents` turned by `orientation`, swept from `center`.
  static bool BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, RaycastHit& outHit,
                      Quaternion orientation = Quaternion::identity(), float maxDistance = Infinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// As BoxCast, every hit; the colliders of `skip`'s own body (a probe starting inside it) are passed over.
  static int BoxCastAll(Vector3 center, Vector3 halfExtents, Vector3 direction, std::span<RaycastHit> outHits,
                        Quaternion orientation = Quaternion::identity(), float maxDistance = Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* skip = nullptr);

  /// A sphere swept from `origin`; the distance is how far its centre travelled.
  static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& outHit,
                         float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int SphereCastAll(Vector3 origin, float radius, Vector3 direction, std::span<RaycastHit> outHits,
                           float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// A capsule whose caps are centred on `point1` and `point2`, swept along `direction`.
  static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& outHit,
                          float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                            std::span<RaycastHit> outHits, float maxDistance = Infinity,
                            uint32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// Colliders overlapping (or touching) the shape, lowest ids first; only the collider
  /// field of each hit is set.
  static int OverlapBox(Vector3 center, Vector3 halfExtents, std::span<RaycastHit> outHits,
                        Quaternion orientation = Quaternion::identity(), uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapSphere(Vector3 center, float radius, std::span<RaycastHit> outHits, uint32_t layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static int OverlapCapsule(Vector3 point1, Vector3 point2, float radius, std::span<RaycastHit> outHits,
                            uint32_t layerMask = AllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
