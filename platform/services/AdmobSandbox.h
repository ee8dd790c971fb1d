#pragma once
// AdMob on the service profile: loads fill or fail after their latency, a full-screen ad
// shows once and expires while held, a banner view pays its impression when its load
// completes, and events come from a worker thread unless main-thread events were asked for.
#include <atomic>

#include "platform/services/AdmobClient.h"
#include "platform/services/FullScreenAdScript.h"

namespace services {

class ServiceHub;

class AdmobSandbox final : public AdmobClient {
 public:
  explicit AdmobSandbox(ServiceHub& hub) : hub_(hub) {}
  void Initialize(std::function<void()> done) override;
  void SetRaiseAdEventsOnMainThread(bool on) override { mainThreadEvents_.store(on); }
  AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override;
  std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                    AdPosition position) override;
  void Load(AdmobFormat format, const std::string& adUnitId, Loaded done) override;

 private:
  class Ad;
  class BannerView;
  // One script per full-screen format, then the banner's and the medium rectangle's.
  static constexpr int kBannerScript = 4, kMediumScript = 5;
  ServiceHub& hub_;
  std::atomic<bool> mainThreadEvents_{false};
  FullScreenAdScript scripts_[6];
};

}  // namespace services
