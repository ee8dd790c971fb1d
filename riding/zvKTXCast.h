#pragma once
// The shared part of the riding framework's shape casts: a fixed buffer of hits, the
// choice of the closest acceptable one and the rounded distance its owner reads.
#include <array>
#include <span>

#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "riding/IKTXColliderFilter.h"

namespace com::brennix::games {

class zvKTXCast {
 public:
  /// The most hits one cast considers.
  static constexpr int kMaxHits = 8;

  virtual ~zvKTXCast() = default;

  /// When false every cast reports no hit.
  bool useCast = true;
  /// The cast starts this far behind its origin along the direction; the reported distance
  /// has it taken off again.
  float backOff = 0;
  /// The last cast found an acceptable hit.
  bool isDetected = false;
  /// That hit's distance rounded to 2 decimals (plus the radius for round shapes); 0 without one.
  float distance = 0;
  /// The closest acceptable hit of the last cast.
  engine::RaycastHit hit;
  /// The buffer every cast fills.
  std::array<engine::RaycastHit, kMaxHits> hits;

  /// Picks the nearest of the first `hitCount` hits that is farther than 0 and not filtered
  /// (earlier ones win ties) into `outHit`; returns how many hits were acceptable.
  virtual int GetClosestHit(int hitCount, IKTXColliderFilter* filter, std::span<const engine::RaycastHit> candidates,
                            engine::RaycastHit& outHit);

 protected:
  /// Chooses the closest hit of `hitCount` and sets isDetected and distance; `radius` is
  /// added to the distance of round shapes.
  void Finish(int hitCount, IKTXColliderFilter* filter, float radius);
  /// What a cast with useCast off reports.
  void Skip();
};

}  // namespace com::brennix::games
