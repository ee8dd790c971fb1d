#pragma once
// The AdMob app-open controller; game code reads whether its ad is on screen. Until the
// launch ad is built, a start request lets the held main menu appear.
#include "platform/engine/Component.h"

namespace sdk {

class AdmobOpenAds : public engine::Component {
 public:
  /// The live controller, found in the loaded scenes on first use; null if none.
  static AdmobOpenAds* Instance();
  /// An AdMob app-open ad is on screen.
  bool isShowingOpenAd = false;
  /// Raised by the SDK's start-up; handled on the next frame.
  bool CallFromFirebase_StartOpenAdFuntionality = false;
  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace sdk
