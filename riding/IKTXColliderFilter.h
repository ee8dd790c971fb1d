#pragma once
// Lets a caster skip colliders of its own (a vehicle's body, a rider's capsule).
namespace engine {
class Collider;
}

namespace com::brennix::games {

class IKTXColliderFilter {
 public:
  virtual ~IKTXColliderFilter() = default;
  /// True when casts should ignore `collider`.
  virtual bool FilterCollider(engine::Collider* collider) = 0;
};

}  // namespace com::brennix::games
