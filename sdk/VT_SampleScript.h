#pragma once
// The SDK's test scene ("SampleSceneForAds"): its buttons call every facade operation with
// the placeholder chosen in the drop-down list, and each ad callback writes its line.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widgets.h"
#include "sdk/Placeholders.h"

namespace sdk {

class VT_SampleScript : public engine::Component {
 public:
  /// Set by the scene builder; the script never writes it.
  engine::Ref<engine::Text> logText;
  /// The placeholder names, set by the scene builder.
  engine::Ref<engine::Dropdown> placeholders_DropDown;
  Placeholders CurrentPlaceholder = Placeholders::Default;

  void initAds();
  void showInter();
  void showBanner();
  void showBigBanner();
  void hideBanner();
  void hideBigBanner();
  /// The sample main menu "VT_MainMenu" when the game has one, else the SDK's main-menu scene.
  void changeScene();
  void showRewardedAd();
  void showRewardedInterestitial();
  void backtoMainScene();
  void showRateUS();
  /// Picks the placeholder named by the selected entry; other names keep the current one.
  void onDropDownValueChanged();

  void interAdClosed();
  void RewardedVideoSuccessCallback();
  void RewardedVideoFailedCallback();
  void rewardedInterCompleted();
  void rewardedInterNotCompleted();
  void rewardedInterFailed();
};

}  // namespace sdk
