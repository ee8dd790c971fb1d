#pragma once
// AdMob's full-screen formats on the service profile: loads fill or fail after their
// latency, an ad shows once and expires while held, and events come from a worker
// thread unless main-thread events were asked for.
#include <atomic>

#include "platform/services/AdmobClient.h"
#include "platform/services/FullScreenAdScript.h"

namespace services {

class ServiceHub;

class AdmobSandbox final : public AdmobClient {
 public:
  explicit AdmobSandbox(ServiceHub& hub) : hub_(hub) {}
  void SetRaiseAdEventsOnMainThread(bool on) override { mainThreadEvents_.store(on); }
  void Load(AdmobFormat format, const std::string& adUnitId, Loaded done) override;

 private:
  class Ad;
  ServiceHub& hub_;
  std::atomic<bool> mainThreadEvents_{false};
  FullScreenAdScript scripts_[3];
};

}  // namespace services
