#pragma once
// AppLovin MAX's interstitial and rewarded units on the service profile: one ad held per
// unit, shown once, expiring while held; notifications on the main thread unless the
// profile sends one off it.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/FullScreenAdScript.h"
#include "platform/services/MaxClient.h"

namespace services {

class ServiceHub;

class MaxSandbox final : public MaxClient {
 public:
  explicit MaxSandbox(ServiceHub& hub) : hub_(hub) {}
  void AddListener(MaxFormat format, MaxListener listener) override;
  void Load(MaxFormat format, const std::string& adUnitId) override;
  bool IsReady(MaxFormat format, const std::string& adUnitId) const override;
  void Show(MaxFormat format, const std::string& adUnitId) override;

 private:
  struct Unit {
    bool loading = false, loaded = false;
    AdRun run;
    double expiresAt = 0;
  };
  bool ready(const Unit& u) const;
  void notify(MaxFormat format, bool offMain, std::function<void(const MaxListener&)> fn);
  AdInfo info(MaxFormat format, const std::string& adUnitId) const;

  ServiceHub& hub_;
  mutable std::mutex mutex_;  // listeners and units; notifications may run on a worker
  std::vector<MaxListener> listeners_[2];
  std::map<std::string, Unit> units_[2];
  FullScreenAdScript scripts_[2];
};

}  // namespace services
