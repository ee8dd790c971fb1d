#pragma once
// A full-screen test ad on the engine's overlays: headless it closes after its duration;
// a rewarded one counts down to its reward and keeps its close control off until then.
// Its content can be clicked (the window's "Learn more", or a scripted click).
#include <functional>
#include <string>

namespace services {

class ServiceHub;

struct TestAdOverlay {
  std::string title;
  double duration = 5;
  /// Seconds into the show when the reward is earned; negative: no reward.
  double rewardAfter = -1;
  /// Seconds into the show when the profile's script clicks the ad; negative: never.
  double clickAfter = -1;
  /// The app loses and regains focus as the ad closes, before its close reaches the SDK.
  bool focusAfterClose = false;
  std::function<void()> onReward, onClosed, onClicked;

  /// Main thread.
  void Show(ServiceHub& hub);
  /// A full-screen test ad is on screen: the clients refuse to show another over it.
  static bool AnyOnScreen(ServiceHub& hub);
  static constexpr const char* kAlreadyShowing = "Another full-screen ad is already showing.";
};

}  // namespace services
