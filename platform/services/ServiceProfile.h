#pragma once
// How the service sandboxes answer: latencies (unscaled seconds), outcomes and the remote
// template. Read from JSON; the embedded default is resources/ServiceProfile.json.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {

/// One full-screen ad format of one network (interstitial, rewarded, rewarded interstitial).
struct FullScreenAdProfile {
  double fillRate = 1;     // share of loads that fill, spread evenly over the loads
  double loadLatency = 0.5;
  std::string loadError = "No fill";
  double showFailRate = 0;  // share of shows that fail, spread evenly
  std::string showError = "Ad failed to show";
  double showDuration = 5;  // headless: the ad closes after this
  bool rewardEarned = true;
  double rewardAfter = 4;   // seconds into the show; the close control is enabled then
  double expiresAfter = 3600;
  // Paid value: AdMob reads micros and currency, AppLovin MAX the rest.
  int64_t valueMicros = 12000;
  std::string currencyCode = "USD";
  double revenue = 0.012;
  std::string networkName = "AppLovin";
  std::string adUnitId{};  // empty: the unit the ad was loaded for
  std::string formatName{};
  /// What the next loads do, one step each, before the rates apply again: "fill", "no-fill",
  /// "show-fail", "no-reward", "expire", "reward-twice", "close-twice", "off-main", "click"
  /// (the player clicks the ad a second into its show, or a second after a banner appears),
  /// "focus-after-close" (the app loses and regains focus as the ad closes).
  std::vector<std::string> sequence{};
};

struct ServiceProfile {
  /// Worker-thread answers at a fixed point of the frame (deterministic) or on their own time.
  bool freeRunning = false;

  struct Consent {
    double latency = 0.2;
    std::string updateError;  // non-empty: the update fails with this message
    bool formRequired = true;
    std::string formError;    // non-empty: the form ends with this error
    bool canRequestAds = true;
  } consent;

  struct Firebase {
    bool available = true;
    double dependencyLatency = 0.3;
    double defaultsLatency = 0.05;
    double fetchLatency = 1.2;
    bool fetchSucceeds = true;
    /// Path of a Remote Config template file; empty: the embedded one.
    std::string remoteTemplate;
    std::string messagingToken = "sandbox-fcm-token";
    double tokenLatency = 2.0;
  } firebase;

  struct ByteBrew {
    double initLatency = 1.0;
  } bytebrew;

  struct AppsFlyer {
    int responseStatusCode = 200;
    double responseLatency = 1.0;
  } appsflyer;

  struct Review {
    bool requestSucceeds = true;
    std::string requestError = "ErrorRequestingFlow";  // the failed request's error name
    bool launchSucceeds = true;
    std::string launchError = "ErrorLaunchingFlow";    // the failed launch's error name
    double latency = 0.5;
  } review;

  struct Update {
    std::string infoError;  // non-empty: the update-information request fails with this error name
    bool updateAvailable = false;
    int stalenessDays = -1;  // days the available version is newer; negative: unknown
    int priority = 0;
    bool accepted = false;   // the player accepts the update dialog
    double downloadSeconds = 3;
    double latency = 0.5;
  } update;

  struct Notifications {
    std::string cancelError;  // non-empty: cancelling throws with this text
    std::string sendError;    // non-empty: sending throws with this text
  } notifications;

  /// Banners and medium rectangles read the load fields and the paid value; their
  /// impression is paid once a load completes on screen. App-open ads expire after 4 hours.
  struct Admob {
    double initLatency = 0.3;
    FullScreenAdProfile interstitial, rewarded, rewardedInterstitial, appOpen{.expiresAfter = 4 * 3600}, banner,
        mediumRectangle;
  } admob;

  struct Max {
    double initLatency = 0.3;
    FullScreenAdProfile interstitial{.formatName = "INTER"}, rewarded{.formatName = "REWARDED"},
        appOpen{.expiresAfter = 4 * 3600, .formatName = "APPOPEN"}, banner{.formatName = "BANNER"}, mediumRectangle{.formatName = "MREC"};
  } max;

  /// Android permissions granted when asked; absent ones are refused.
  std::map<std::string, bool> permissions;

  /// Parses a profile; keys left out keep the embedded default's values. `baseDir` resolves a relative template path.
  static std::optional<ServiceProfile> FromJson(const std::string& text, std::string& error,
                                                const std::string& baseDir = "");
  /// Reads the profile file at `path`.
  static std::optional<ServiceProfile> FromFile(const std::string& path, std::string& error);
  /// The embedded default.
  static const ServiceProfile& Default();
};

}  // namespace services
