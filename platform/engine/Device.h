#pragma once
// The device the game runs on (a profile chosen on the command line or in tests),
// the screen and quality state the tuner sets and the window honours, and the application.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Reachability : uint8_t { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };
enum class ScreenOrientation : uint8_t { Portrait, LandscapeLeft, LandscapeRight, AutoRotation };
enum class DeviceType : uint8_t { Handheld, Desktop };

struct DeviceProfile {
  std::string name = "desktop";
  int systemMemoryMB = 16384;
  int graphicsMemoryMB = 4096;
  int processorCount = 8;
  int processorFrequencyMHz = 3000;
  DeviceType deviceType = DeviceType::Desktop;
  int nativeWidth = 1920;
  int nativeHeight = 1080;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  /// Pixels a notch or cut-out takes along each edge of the screen in the profile's orientation.
  struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
  } cutout;
  int utcOffsetMinutes = 0;
  /// Reachability from a time (unscaled seconds) on; the first entry holds from the start.
  struct ReachabilityChange {
    double atSeconds;
    Reachability value;
  };
  std::vector<ReachabilityChange> reachability{{0, Reachability::ViaLocalAreaNetwork}};

  /// The frame-cost model headless runs take their frame length from, so the device tuner
  /// meets the rates it would on this device: seconds a frame of a scene costs at the native
  /// resolution and the top quality level (2); scenes not listed cost `defaultFrameSeconds`.
  std::map<std::string, double> sceneFrameSeconds;
  double defaultFrameSeconds = 1.0 / 60.0;
  /// The frame lengths a profile, its model or --frame-dt may give: 0.1 ms to 1 s.
  static constexpr double kMinFrameSeconds = 0.0001;
  static constexpr double kMaxFrameSeconds = 1;
  /// The longest side a native screen may have.
  static constexpr int kMaxNativePixels = 16384;
  /// A phone: the app loses focus while a full-screen ad covers it and its player loop stops.
  bool pausesForFullScreenAds = false;
  /// The scene's cost × rendered pixels / native pixels × 0.6, 0.8 or 1.0 for quality level
  /// 0, 1 or 2 (levels above 2 cost as 2), held within kMinFrameSeconds to kMaxFrameSeconds.
  double FrameSeconds(const std::string& scene, int width, int height, int qualityLevel) const;
  /// The native screen in the profile's orientation: the longer side across in landscape.
  int screenWidth() const;
  int screenHeight() const;

  /// The named profiles: "low", "mid", "high", "desktop"; nullopt for another name.
  static std::optional<DeviceProfile> Named(const std::string& name);
  /// Parses a JSON profile with the same field names; fields left out keep the desktop values.
  /// Native sides go up to kMaxNativePixels; opposite cutouts must leave more than half the screen.
  static std::optional<DeviceProfile> FromJson(const std::string& text, std::string& error);
};

struct ScreenState {
  int width = 1920, height = 1080;
  bool fullScreen = false;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = -2;  // -1 never sleep, -2 system setting
  float dpi = 160;
};

struct QualityState {
  std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 3;
  int vSyncCount = 1;
  int targetFrameRate = -1;
};

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height, bool fullScreen);
  static bool fullScreen();
  static void setFullScreen(bool on);
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation o);
  static int sleepTimeout();
  static void setSleepTimeout(int t);
  static constexpr int NeverSleep = -1;
};

class QualitySettings {
 public:
  static int GetQualityLevel();
  /// Levels outside the table are clamped to it.
  static void SetQualityLevel(int level);
  static int levelCount();
  static int vSyncCount();
  static void setVSyncCount(int n);
};

class SystemInfo {
 public:
  static int systemMemorySize();
  static int graphicsMemorySize();
  static int processorCount();
  static int processorFrequency();
  static DeviceType deviceType();
};

class Application {
 public:
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static Reachability internetReachability();
  /// Ends the run after this frame, recording why; a non-zero code marks an error path.
  static void Quit(const std::string& reason = "", int exitCode = 0);
  static bool isQuitting();
  /// Recorded; the window opens it only in the user's browser.
  static void OpenURL(const std::string& url);
  static bool isMobilePlatform();
};

}  // namespace engine
