#pragma once
// The analytics manager: starts Firebase, installs the remote defaults, fetches and
// applies the remote configuration once per run, and is the one sink for analytics,
// forwarding each report to ByteBrew when enabled and to Firebase when ready.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AdTypes.h"
#include "platform/services/AnalyticsJournal.h"

namespace sdk {

class FirebaseManager {
 public:
  enum class AdFormats { Banner = 0, MedRect = 1, OpenAd = 2, Interestitial = 3, RewardedVideo = 4, RewardedInterestitial = 5 };
  enum class AdStatus { AdRequest = 0, AdClick = 1, AdPaid = 2, AdFailedToShow = 3 };
  enum class LevelStatus { LevelStart = 0, LevelFailed = 1, LevelComplete = 2, LevelSkip = 3 };
  enum class LevelType { Classic = 0, Boss, Multiplayer, Challenge, MetaGame, Puzzle, Mode1, Mode2, Mode3 };
  enum class LevelFailReason { NotApplicable = 0, OutOfTime, OutOfMoves, Collided, OutOfHealth };
  enum class PowerUpNames { PowerUp1 = 0, PowerUp2, PowerUp3, PowerUp4, PowerUp5, PowerUp6, PowerUp7, PowerUp8, PowerUp9, PowerUp10 };
  static const char* Name(AdFormats v);
  static const char* Name(AdStatus v);
  static const char* Name(LevelStatus v);
  static const char* Name(LevelType v);
  static const char* Name(LevelFailReason v);
  static std::string Name(PowerUpNames v);

  using Defaults = std::map<std::string, std::string>;

  /// The running engine's manager, made on first use; each launch starts with a fresh one.
  static FirebaseManager& Instance();

  Defaults defaults;
  int currentLevelNumber = -1;
  std::string currentLevelType = "Default", currentLevelStatus = "Default";
  bool logAdRequests = false, logBannerAdData = false;
  bool canCallStartUpScene = true;
  std::string AdsJson;
  std::string LTVjson;
  double LtvDay1Top10 = 0.035132, LtvDay1Top20 = 0.01385, LtvDay1Top30 = 0.007155, LtvDay1Top40 = 0.003974,
         LtvDay1Top50 = 0.002464;
  std::function<void(Defaults&)> customRemoteValuesFuntion;
  std::function<void()> setGameLogicRemoteValuesFuntion;

  void InitializeFirebase();
  bool isFirebaseOkToUse() const { return _FirebaseOkToUse; }
  void logEvent(const std::string& eventName);
  void logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                        const std::string& parameterValue);
  void logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName, int64_t parameterValue);
  void logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber, LevelFailReason levelFailReason);
  void logPowerUpUsage(PowerUpNames PowerUpNameStanderdized, const std::string& powerUpNameAsPerGame);
  /// `admobData` null for reports without a paid value.
  void logAdmobData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                    const services::AdValue* admobData);
  /// `maxAdData` null for reports without ad info.
  void logMaxAdData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                    const services::AdInfo* maxAdData);
  int64_t getRemoteLong(const std::string& key, int64_t DefaultValue);
  bool getRemoteValuebool(const std::string& key, bool DefaultValue);
  double getValueDouble(const std::string& key, double DefaultValue);
  std::string getValueString(const std::string& key, const std::string& DefaultValue);
  void setFirebaseRemoteValuesGameLogicFN(std::function<void(Defaults&)> customDefaultsCallback,
                                          std::function<void()> pullCallback);
  /// Applies a finished fetch: the remote ad configuration, the settings, the LTV document.
  void FetchComplete(bool fetchSucceeded);
  void log(const std::string& msg);

 private:
  void onDependencies(bool available);
  /// Reads the LTV document into the five thresholds; a document that does not read keeps them.
  void parseLtv();
  void sendFirebase(const std::string& name, const std::vector<engine::AnalyticsParam>& params);
  bool byteBrewEnabled() const;

  bool _FirebaseOkToUse = false;
};

}  // namespace sdk
