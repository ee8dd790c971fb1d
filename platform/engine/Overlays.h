#pragma once
// Full-screen overlays (a test ad, a system dialog), ad views (banners placed on the
// screen's edges) and toasts, posted by the SDK and the service sandboxes. The window
// draws them and routes their controls and clicks; headless runs log the overlays and
// close them by their own rules (after their duration).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct Overlay {
  uint64_t id = 0;
  std::string kind;   // "ad", "dialog"
  std::string title;  // e.g. "Test ad: interstitial (AdMob) Default"
  std::string body;
  std::vector<std::string> buttons{"Close"};
  /// Unscaled seconds after which a headless run picks `autoButton`; negative: never.
  double autoCloseAfter = 0;
  int autoButton = 0;
  /// The close control is usable (a rewarded ad enables it once the reward is earned).
  bool closeEnabled = true;
  std::function<void(int button)> onClosed;
  /// Seconds into the show when the reward is earned; negative: nothing to count down to.
  double rewardAt = -1;
  /// The player clicked the ad's content (the window's "Learn more"); empty: not clickable.
  std::function<void()> onClicked;
  double shownFor = 0;

  /// The line under the title: a live countdown to the reward while it runs, else the body.
  std::string caption() const;
};

/// A banner or medium rectangle that an ad client placed on the screen.
struct AdView {
  uint64_t id = 0;
  std::string title;  // e.g. "Test ad: banner (AdMob) UNIT"
  /// Size in density-independent pixels (160 per inch).
  int width = 320, height = 50;
  /// Where it sits: 0 = left or top edge, 0.5 = centred, 1 = right or bottom edge.
  float anchorX = 0.5f, anchorY = 0;
  std::function<void()> onClicked;

  /// Its rectangle in pixels, from the top-left corner, y down; kept within the screen.
  Rect PixelRect(float screenWidth, float screenHeight, float dpi) const;
};

struct Toast {
  std::string text;
  double remaining = 2;
};

class Overlays {
 public:
  /// Shows an overlay and returns its id; logs "overlay: TITLE".
  uint64_t Show(Overlay o);
  /// Closes it with the chosen button, running its closed callback once.
  void Close(uint64_t id, int button = 0);
  void SetCloseEnabled(uint64_t id, bool on);
  bool IsOpen(uint64_t id) const;
  /// The player clicked the overlay's content: runs its click callback if it is open.
  void Click(uint64_t id);
  /// Places an ad view and returns its id; a view is removed by its client.
  uint64_t ShowAdView(AdView v);
  void RemoveAdView(uint64_t id);
  bool HasAdView(uint64_t id) const;
  /// The player tapped the view: runs its click callback if it is on screen.
  void ClickAdView(uint64_t id);
  const std::vector<AdView>& adViews() const { return adViews_; }
  /// A short message at the bottom of the screen for `seconds`; logs "toast: TEXT".
  void ShowToast(const std::string& text, double seconds = 2);
  const std::vector<Overlay>& open() const { return open_; }
  const std::vector<Toast>& toasts() const { return toasts_; }
  /// In headless runs overlays close themselves after their duration.
  void setAutoClose(bool on) { autoClose_ = on; }
  /// Engine, once per frame with unscaled time.
  void Update(double unscaledDt);

 private:
  std::vector<Overlay> open_;
  std::vector<Toast> toasts_;
  std::vector<AdView> adViews_;
  uint64_t nextId_ = 0;
  bool autoClose_ = true;
};

}  // namespace engine
