#pragma once
// The AdMob app-open controller; game code reads whether its ad is on screen.
#include "platform/engine/Component.h"

namespace sdk {

class AdmobOpenAds : public engine::Component {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static AdmobOpenAds* Instance();
  /// An AdMob app-open ad is on screen.
  bool isShowingOpenAd = false;
  void OnCreated() override;
};

}  // namespace sdk
