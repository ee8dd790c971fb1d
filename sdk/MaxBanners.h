#pragma once
// The AppLovin MAX banner and medium rectangle: views for the SDK object's units, shown
// on request and destroyed on hide; a banner asked for before initVantor waits for it.
#include "platform/engine/Component.h"
#include "platform/services/AdTypes.h"

namespace services {
struct AdInfo;
}

namespace sdk {

class MaxBanners : public engine::Component {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static MaxBanners* Instance();

  services::BannerPosition CurrentSimpleBannerPosition = services::BannerPosition::TopCenter;
  services::BannerPosition CurrentBigBannerPosition = services::BannerPosition::BottomLeft;

  void ShowBanner(services::BannerPosition bannerPosition, bool canBannerBeAdaptive);
  void hideBanner();
  void showBigBanner(services::BannerPosition bigBannerPosition);
  void hideBigBanner();

  void OnCreated() override;
  void OnStarted() override;

 private:
  void onLoaded(bool big);
  void onLoadFailed(bool big, const std::string& message);
  void onRevenuePaid(bool big, const services::AdInfo& info);
  void onClicked(bool big, const services::AdInfo& info);
};

}  // namespace sdk
