#pragma once
// The ByteBrew component: initialises the client, fetches its remote values (retrying
// every 3 s while the device is online) and sends the SDK's events to ByteBrew.
#include <string>

#include "platform/engine/Action.h"
#include "platform/engine/Component.h"
#include "platform/services/AdTypes.h"
#include "sdk/FirebaseManager.h"

namespace sdk {

enum class ByteBrewAdTypes { Interstitial = 0, Reward = 1, Banner = 2 };
enum class ByteBrewProgressionTypes { Started = 0, Completed = 1, Failed = 2 };

class ByteBrewHelper : public engine::Component {
 public:
  using FM = FirebaseManager;
  /// The live helper; null until one was created with ByteBrew enabled.
  static ByteBrewHelper* Instance();

  int totalInterestitialAds = 0, totalRewardedVideoAds = 0;
  int currentLevelNumber = -1;
  std::string currentLevelType = "Default", currentLevelStatus = "Default";
  double LevelStartTime = 0;
  engine::Action customRemoteValuesMethod;

  void logEvent(const std::string& eventName);
  void logCustomEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
  void logLevelProgression(FM::LevelStatus levelStatus, FM::LevelType levelType, int levelNumber,
                           FM::LevelFailReason levelFailReason);
  void logPowerUpUsage(FM::PowerUpNames powerUp, const std::string& gameName);
  /// `admobData` is the paid value, null for requests, clicks and failures.
  void logAdmobData(FM::AdStatus adStatus, FM::AdFormats adFormat, const std::string& placeholderName,
                    const services::AdValue* admobData);
  /// `maxAdData` is null for requests and failures; other statuses without it send nothing.
  void logMaxAdData(FM::AdStatus adStatus, FM::AdFormats adFormat, const std::string& placeholderName,
                    const services::AdInfo* maxAdData);
  void setRemoteConfigOnSuccess(engine::Action callback) { customRemoteValuesMethod = std::move(callback); }
  void AdWatched(FM::AdFormats adFormat);
  void ResetAds() { totalInterestitialAds = totalRewardedVideoAds = 0; }
  /// Seconds since the level started.
  double TimeTakenInSeconds() const;
  bool isByteBrewInitialized();
  /// "Vantor BB:: " + msg to the engine log.
  void log(const std::string& msg) const;

  void OnCreated() override;
  void OnStarted() override;

 private:
  void fetchRemoteConfig();
  bool enabled() const;
  bool live_ = false;
};

}  // namespace sdk
