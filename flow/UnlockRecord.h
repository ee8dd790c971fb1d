#pragma once
// What the selection screen's vehicles and bikes share: an ad target, the ads counted so
// far and the stored key, "<prefix><count>", written only once the target is reached.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace flow {

class UnlockRecord : public engine::Component {
 public:
  bool isUnlocked = false;
  int32_t rewardsTarget = 0;
  int32_t rewardsWatched = 0;
  int32_t count = 0;
  bool playParticle = true;

  /// "RewardedWatched3" for car record 3.
  std::string key() const { return prefix_ + std::to_string(count); }
  /// Reads the stored count and unlocks when it reaches the target.
  void ReadStored();
  void Unlock();

  void OnStarted() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  UnlockRecord(const char* prefix, bool bike) : prefix_(prefix), bike_(bike) {}

 private:
  const char* prefix_;
  bool bike_;
};

class VehicleUnlockData : public UnlockRecord {
 public:
  VehicleUnlockData();
};

class BikeUnlockData : public UnlockRecord {
 public:
  BikeUnlockData();
};

}  // namespace flow
