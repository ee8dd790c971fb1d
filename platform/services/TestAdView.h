#pragma once
// A banner or medium rectangle as a test ad on the engine's overlays: placed when its ad
// has loaded (and, for MAX, been shown), gone when its view is destroyed. A scripted
// click comes a second after it appears; in the window the player taps it.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/services/AdTypes.h"

namespace services {

class ServiceHub;

class TestAdView {
 public:
  struct Anchor {
    float x, y;  // 0 = left or top edge, 0.5 = centred, 1 = right or bottom edge
  };
  static Anchor Of(AdPosition p);
  static Anchor Of(BannerPosition p);

  /// Main thread. Places the view unless it is already on screen.
  void Show(ServiceHub& hub, std::string title, AdSize size, Anchor anchor, bool scriptedClick,
            std::function<void()> onClicked);
  /// Main thread.
  void Remove(ServiceHub& hub);
  bool onScreen(ServiceHub& hub) const;

 private:
  uint64_t id_ = 0;
};

}  // namespace services
