#pragma once
// A full-screen test ad on the engine's overlays: headless it closes after its duration;
// a rewarded one keeps its close control off until the reward is earned.
#include <functional>
#include <string>

namespace services {

class ServiceHub;

struct TestAdOverlay {
  std::string title;
  double duration = 5;
  /// Seconds into the show when the reward is earned; negative: no reward.
  double rewardAfter = -1;
  std::function<void()> onReward, onClosed;

  /// Main thread.
  void Show(ServiceHub& hub);
  /// A full-screen test ad is on screen: the clients refuse to show another over it.
  static bool AnyOnScreen(ServiceHub& hub);
  static constexpr const char* kAlreadyShowing = "Another full-screen ad is already showing.";
};

}  // namespace services
