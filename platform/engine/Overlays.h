#pragma once
// Full-screen overlays (a test ad, a system dialog) and toasts, posted by the SDK and
// the service sandboxes. The window draws them and routes their close controls;
// headless runs log them and close them by their own rules (after their duration).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  double shownFor = 0;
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
  uint64_t nextId_ = 0;
  bool autoClose_ = true;
};

}  // namespace engine
