#pragma once
// The AdMob banner and medium rectangle: each show makes a new view with a new request,
// each hide destroys it; a load that completes after a hide takes the view down again.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/services/AdmobClient.h"

namespace sdk {

class AdmobBanners : public engine::Component {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static AdmobBanners* Instance();

  std::shared_ptr<services::AdmobBannerView> SimplebannerView, BigBannerView;
  services::AdRequest SimpleBannerRequest, BigBannerRequest;
  services::AdSize CurrentSimpleBannerSize = services::AdSize::Banner();
  services::AdPosition CurrentSimpleBannerPosition = services::AdPosition::Top;
  services::AdPosition CurrentBigBannerPosition = services::AdPosition::BottomLeft;
  bool isCurrentoverRideFirebaseSize = false;

  void ShowBanner(services::AdSize adSize, services::AdPosition bannerPosition, bool CanBannerBeCollapseAble,
                  bool CanBannerBeAdaptive);
  void hideBanner();
  void showBigBanner(services::AdPosition bigBannerPosition);
  void hideBigBanner();

  void OnCreated() override;

 private:
  void onBannerLoaded();
  void onBannerClicked(bool big);
  void onPaid(const services::AdValue& value, bool big);
};

}  // namespace sdk
