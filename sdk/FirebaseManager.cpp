/*
 * Brings up Firebase and its remote configuration, then passes game and ad events on to Firebase
 * Analytics and ByteBrew. Start-up is a chain: dependency check, defaults, fetch, activation, and
 * then FetchComplete, which applies the values before it starts AppsFlyer and the open-ad logic.
 * _FirebaseOkToUse turns true once the defaults are set; before that, events are not sent to
 * Firebase and the remote getters return the caller's default. Level events store the current
 * level, which power-up and ad events report later.
 */
#include "sdk/FirebaseManager.h"

#include "sdk/LtvDocument.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/StoredSettings.h"
#include "platform/services/ServiceHub.h"
#include "resources/EmbeddedResources.h"
#include "sdk/ByteBrewHelper.h"
#include "sdk/PlaceholderReader.h"
#include "sdk/Vantor.h"
#include "sdk/Vantor_AppsFlyer.h"

namespace sdk {
namespace {

using engine::AnalyticsParam;

// The run's manager, made on first use.
struct Slot {
  std::unique_ptr<FirebaseManager> manager;
};

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

constexpr const char* kCustomLogsOff = "Firebase Custom Logs are Disabled. No Custom event will be logged.";
constexpr const char* kNotReady = "Firebase has issues cannot log Event.";
// 43,200 seconds, passed to Fetch as the age up to which values fetched earlier may be used
// instead of asking the server again.
constexpr double kCacheExpirySeconds = 12 * 3600;

}  // namespace

// The table is indexed by the enum's numeric value, so its order must match the enum, and a new
// enum value needs an entry here or the lookup reads past the end. The same holds for the four
// tables below.
const char* FirebaseManager::Name(AdFormats v) {
  static constexpr const char* n[] = {"Banner", "MedRect", "OpenAd", "Interestitial", "RewardedVideo", "RewardedInterestitial"};
  return n[static_cast<int>(v)];
}
// These texts are sent as the analytics event names, so changing one starts a separate event in
// the reports. The level status names below are used in the same way.
const char* FirebaseManager::Name(AdStatus v) {
  static constexpr const char* n[] = {"AdRequest", "AdClick", "AdPaid", "AdFailedToShow"};
  return n[static_cast<int>(v)];
}
const char* FirebaseManager::Name(LevelStatus v) {
  static constexpr const char* n[] = {"LevelStart", "LevelFailed", "LevelComplete", "LevelSkip"};
  return n[static_cast<int>(v)];
}
const char* FirebaseManager::Name(LevelType v) {
  static constexpr const char* n[] = {"Classic", "Boss", "Multiplayer", "Challenge", "MetaGame",
                                      "Puzzle",  "Mode1", "Mode2",      "Mode3"};
  return n[static_cast<int>(v)];
}
const char* FirebaseManager::Name(LevelFailReason v) {
  static constexpr const char* n[] = {"NotApplicable", "OutOfTime", "OutOfMoves", "Collided", "OutOfHealth"};
  return n[static_cast<int>(v)];
}
// Enum values count from 0 and the names from 1, so value 0 gives "PowerUp1".
std::string FirebaseManager::Name(PowerUpNames v) { return "PowerUp" + std::to_string(static_cast<int>(v) + 1); }

// The embedded LTV document is read when the manager is created, which gives InitializeFirebase
// something to parse before any fetch. If the resource is missing, the text is empty.
FirebaseManager& FirebaseManager::Instance() {
  std::unique_ptr<FirebaseManager>& manager = engine::Engine::Get().context().get<Slot>().manager;
  if (!manager) {
    manager = std::make_unique<FirebaseManager>();
    manager->LTVjson = std::string(resources::Find("LTVjson_Android").value_or(""));
  }
  return *manager;
}

void FirebaseManager::log(const std::string& msg) {
  if (Vantor* v = Vantor::Instance()) v->log(msg);
}

// Checks the switch and the live helper together, because the callers dereference
// ByteBrewHelper::Instance() right after a true result.
bool FirebaseManager::byteBrewEnabled() const {
  Vantor* v = Vantor::Instance();
  return v && v->EnableByteBrew && ByteBrewHelper::Instance();
}

// Starts from the current thresholds and copies them back when the document was read, so a
// rejected document leaves all five as they were. It runs first on the embedded text and again
// after the fetch on the remote one.
void FirebaseManager::parseLtv() {
  LtvThresholds t{LtvDay1Top10, LtvDay1Top20, LtvDay1Top30, LtvDay1Top40, LtvDay1Top50};
  if (!ReadLtvDocument(LTVjson, t)) return;
  LtvDay1Top10 = t.top10;
  LtvDay1Top20 = t.top20;
  LtvDay1Top30 = t.top30;
  LtvDay1Top40 = t.top40;
  LtvDay1Top50 = t.top50;
}

void FirebaseManager::InitializeFirebase() {
  parseLtv();
  AdsJson = std::string(resources::Find("AdsConfig").value_or(""));
  // The backup routine starts before the dependency check is requested, so a late or absent answer
  // does not hold it up.
  if (canCallStartUpScene)
    if (Vantor* v = Vantor::Instance()) v->startFirebaseBackupCoroutine();
  // The answer arrives on a worker; everything it leads to runs on the main thread.
  services::Services().firebaseApp().CheckAndFixDependencies([](services::DependencyStatus status) {
    // Instance() is looked up when the posted call runs, so the worker's callback carries the
    // status and no pointer to this manager.
    engine::Engine::Get().Post([status] { Instance().onDependencies(status == services::DependencyStatus::Available); });
  });
}

void FirebaseManager::onDependencies(bool available) {
  // Without Firebase the app still has to start: the open-ad logic and AppsFlyer are started here,
  // since FetchComplete will not run. _FirebaseOkToUse stays false, so the getters keep returning
  // their callers' defaults.
  if (!available) {
    engine::Log::Error("Could not resolve all Firebase dependencies: UnavailableOther");
    if (Vantor* v = Vantor::Instance()) {
      v->StartOpenAdLogic("Call from Default");
      v->isInternetAvailable();
    }
    Vantor_AppsFlyer::Instance().initAppsFlyer(false);
    return;
  }
  defaults = {{"LTVjson_Android", LTVjson}, {"AdsConfig", AdsJson}};
  // The game may add or change entries in the map here, before it is handed to SetDefaults.
  if (customRemoteValuesFuntion) {
    customRemoteValuesFuntion(defaults);
    log("Custom Default Values Set.");
  }
  services::RemoteConfigClient& rc = services::Services().remoteConfig();
  // The order matters: the ready flag is set after the defaults are in place and before the fetch,
  // so a getter called while the fetch is running finds the defaults instead of an empty
  // configuration.
  rc.SetDefaults(defaults, [this, &rc] {
    _FirebaseOkToUse = true;
    log("Firebase is ready");
    rc.Fetch(kCacheExpirySeconds, [this, &rc](bool succeeded) {
      // Activation and FetchComplete run whether or not the fetch succeeded, so start-up also
      // continues on the defaults or on values from an earlier fetch.
      rc.Activate();
      FetchComplete(succeeded);
    });
  });
}

// Applies the activated values in a fixed order: ad settings, the game's own values, test ad
// units, and last the services that use them. The success argument is ignored, because the steps
// are the same after a failed fetch.
void FirebaseManager::FetchComplete(bool) {
  Vantor* v = Vantor::Instance();
  try {
    services::RemoteConfigClient& rc = services::Services().remoteConfig();
    PlaceholderReader& reader = PlaceholderReader::Instance();
    AdsJson = rc.GetValue("AdsConfig").StringValue();
    // A text of 50 characters or fewer, such as an empty one or "{}", is not taken as a
    // configuration. The reader then keeps the document it has, and copySettings still runs.
    if (AdsJson.size() > 50) reader.setRemoteJson(AdsJson);
    reader.copySettings();
    if (v) log(PlaceholderReader::SettingsSummary(*v, *this));
    LTVjson = rc.GetValue("LTVjson_Android").StringValue();
    if (v) {
      engine::Settings().SetInt("EnableNoInternetCheck", v->EnableNoInternetCheck ? 1 : 0);
      engine::Settings().Save();
    }
    // Runs before the open-ad logic starts, so the values the game pulls are in place by then.
    if (setGameLogicRemoteValuesFuntion) setGameLogicRemoteValuesFuntion();
    // The test ad units are written after the remote settings and the game's callback, so neither
    // can put live IDs back before the ads start.
    if (v && v->isTestModeEnabled) {
      v->AdmobBannerID = v->AdmobBigBannerID = "ca-app-pub-3940256099942544/6300978111";
      v->AdmobOpenAdID = "ca-app-pub-3940256099942544/3419835294";
      v->AdmobInterID = "ca-app-pub-3940256099942544/1033173712";
      v->AdmobRVideoID = "ca-app-pub-3940256099942544/5224354917";
      v->AdmobRVInterID = "ca-app-pub-3940256099942544/5354046379";
    }
    if (v) {
      // Moves the last-shown time back by one whole interval, so the wait between interstitials
      // counts as already served. With a last time of 10 and an interval of 30 it becomes -20.
      v->lastAdShownTime -= v->adTimerInter;
      log("Setting LAST at Fetch Complete.");
    }
    Vantor_AppsFlyer::Instance().initAppsFlyer(true);
    if (v) v->StartOpenAdLogic("Call from Default");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Remote configuration could not be applied: ") + e.what());
  }
  // An exception skips the steps left in the try block, but the internet check and the LTV parsing
  // below still run.
  if (v) v->isInternetAvailable();
  parseLtv();
}

// Does not test _FirebaseOkToUse itself; the logging methods do so before they call it.
void FirebaseManager::sendFirebase(const std::string& name, const std::vector<AnalyticsParam>& params) {
  services::Services().analytics().LogEvent(name, params);
}

// ByteBrew is served first and does not depend on Firebase being ready. Exceptions end in the log,
// so a failing analytics call does not reach the game code that reported the event.
void FirebaseManager::logEvent(const std::string& eventName) {
  try {
    if (byteBrewEnabled()) ByteBrewHelper::Instance()->logEvent(eventName);
    if (_FirebaseOkToUse) {
      sendFirebase(eventName, {});
      log("FBEvent Loged: " + eventName);
    } else {
      log("Firebase is not Ready to use for Analytics.");
    }
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging Event ") + e.what());
  }
}

void FirebaseManager::logEventWithStringValueParameter(const std::string& eventName, const std::string& parameterName,
                                                       const std::string& parameterValue) {
  try {
    if (byteBrewEnabled()) ByteBrewHelper::Instance()->logCustomEvent(eventName, parameterName, parameterValue);
    if (!_FirebaseOkToUse) {
      log("Firebase is not Ready to use for Analytics.");
      return;
    }
    // An empty name or value drops the parameter but not the event, which is then sent bare.
    // ByteBrew has already received the pair as given.
    if (!parameterName.empty() && !parameterValue.empty()) {
      sendFirebase(eventName, {{parameterName, parameterValue}});
      log("FBEvent Loged Parameterized: " + eventName + " " + parameterName + " " + parameterValue);
    } else {
      sendFirebase(eventName, {});
    }
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging String Param Event ") + e.what());
  }
}

void FirebaseManager::logEventWithIntValueParameter(const std::string& eventName, const std::string& parameterName,
                                                    int64_t parameterValue) {
  try {
    if (byteBrewEnabled())
      ByteBrewHelper::Instance()->logCustomEvent(eventName, parameterName, std::to_string(parameterValue));
    if (!_FirebaseOkToUse) {
      log("Firebase is not Ready to use for Analytics.");
      return;
    }
    // Just the name is tested here, because 0 is a valid number and has to be sent.
    if (!parameterName.empty()) {
      sendFirebase(eventName, {{parameterName, parameterValue}});
      log("FBEvent Loged Parameterized: " + eventName + " " + parameterName + " " + std::to_string(parameterValue));
    } else {
      sendFirebase(eventName, {});
    }
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging Event Int Param ") + e.what());
  }
}

void FirebaseManager::logLevelProgression(LevelStatus levelStatus, LevelType levelType, int LevelNumber,
                                          LevelFailReason levelFailReason) {
  try {
    log(std::string("ProgressionEvent::") + Name(levelStatus) + ":" + Name(levelType) + ":" + std::to_string(LevelNumber) +
        ": " + Name(levelFailReason));
    // Stored before the switches and the readiness check below, so later power-up and ad events
    // name the right level even when this event is not sent.
    currentLevelNumber = LevelNumber;
    currentLevelStatus = Name(levelStatus);
    currentLevelType = Name(levelType);
    Vantor* v = Vantor::Instance();
    if (v && v->LogAFExtraEvents)
      services::Services().appsFlyer().sendEvent("af_level_achieved", {{"af_level", std::to_string(LevelNumber)}});
    if (byteBrewEnabled()) ByteBrewHelper::Instance()->logLevelProgression(levelStatus, levelType, LevelNumber, levelFailReason);
    // This switch stops the Firebase event alone, as ByteBrew and AppsFlyer were served above.
    // Without a Vantor, logging counts as enabled.
    if (v && !v->enableFirebaseLogs) {
      engine::Log::Info(kCustomLogsOff);
      return;
    }
    if (_FirebaseOkToUse)
      sendFirebase(Name(levelStatus), {{"LevelType", std::string(Name(levelType))},
                                       {"LevelNo", int64_t{LevelNumber}},
                                       {"LevelFailReason", std::string(Name(levelFailReason))}});
    else
      log(kNotReady);
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging progressions ") + e.what());
  }
}

// Takes the level number and type from the last logLevelProgression call, so a level start has to
// be logged before its power-ups.
void FirebaseManager::logPowerUpUsage(PowerUpNames powerUp, const std::string& gameName) {
  try {
    if (byteBrewEnabled()) ByteBrewHelper::Instance()->logPowerUpUsage(powerUp, gameName);
    Vantor* v = Vantor::Instance();
    if (v && !v->enableFirebaseLogs) {
      engine::Log::Info(kCustomLogsOff);
      return;
    }
    log("PowerUp Used::: " + Name(powerUp) + ":::" + gameName + "LevelNo:" + std::to_string(currentLevelNumber) +
        "LevelType:" + currentLevelType);
    if (_FirebaseOkToUse)
      sendFirebase("PowerUpUsed", {{"LevelType", currentLevelType},
                                   {"LevelNo", int64_t{currentLevelNumber}},
                                   {"StandardPowerUpName", Name(powerUp)},
                                   {"GamePowerUpName", gameName}});
    else
      log(kNotReady);
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging PowerUp Usage ") + e.what());
  }
}

void FirebaseManager::logAdmobData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                                   const services::AdValue* admobData) {
  try {
    if (byteBrewEnabled()) ByteBrewHelper::Instance()->logAdmobData(adStatus, adFormat, placeholderName, admobData);
    Vantor* v = Vantor::Instance();
    if (v && !v->enableFirebaseLogs) {
      engine::Log::Info(kCustomLogsOff);
      return;
    }
    if (!_FirebaseOkToUse) {
      log(kNotReady);
      return;
    }
    // A value is sent when the status is AdPaid and the data is present; other combinations send
    // "N.A" for both currency and value. Micros are millionths, so 2500000 becomes 2.5, sent as a
    // number and not as text.
    const bool paid = adStatus == AdStatus::AdPaid && admobData;
    const double value = paid ? static_cast<double>(admobData->valueMicros) / 1000000.0 : 0;
    sendFirebase(Name(adStatus), {{"Placeholder", placeholderName},
                                  {"LevelNo", int64_t{currentLevelNumber}},
                                  {"AdSource", std::string("N.A")},
                                  {"AdPlatform", std::string("Admob")},
                                  {"AdUnitName", std::string("N.A")},
                                  {"Currency", paid ? admobData->currencyCode : std::string("N.A")},
                                  {"value", paid ? engine::AnalyticsValue(value) : engine::AnalyticsValue(std::string("N.A"))},
                                  {"LevelNo", int64_t{currentLevelNumber}},
                                  {"LevelType", currentLevelType},
                                  {"AdFormat", std::string(Name(adFormat))}});
    log(std::string("Admob Ad Data Log to Firebase Successful for event ") + Name(adStatus));
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging AdmobData ") + e.what() + Name(adStatus));
  }
}

// Passes the event to ByteBrew first and then applies the Firebase filters in turn: the general
// switch, ad requests, banners and readiness. A filtered event has therefore still been offered to
// ByteBrew.
void FirebaseManager::logMaxAdData(AdStatus adStatus, AdFormats adFormat, const std::string& placeholderName,
                                   const services::AdInfo* maxAdData) {
  try {
    if (byteBrewEnabled()) ByteBrewHelper::Instance()->logMaxAdData(adStatus, adFormat, placeholderName, maxAdData);
    Vantor* v = Vantor::Instance();
    if (v && !v->enableFirebaseLogs) {
      engine::Log::Info(kCustomLogsOff);
      return;
    }
    if (adStatus == AdStatus::AdRequest && !logAdRequests) {
      log("Not logging ADREQUESTS to FB");
      return;
    }
    // Holds back banner events of every status, while the check above holds back requests of every
    // format.
    if (adFormat == AdFormats::Banner && !logBannerAdData) {
      log("Not logging BannerAd Data to FB");
      return;
    }
    if (!_FirebaseOkToUse) {
      log(kNotReady);
      return;
    }
    // Requests and failed shows can come with null data, so this branch does not read maxAdData.
    // It sends "N.A" as the placeholder even when the caller names one.
    if (adStatus == AdStatus::AdRequest || adStatus == AdStatus::AdFailedToShow) {
      sendFirebase(Name(adStatus), {{"Placeholder", std::string("N.A")},
                                    {"LevelNo", int64_t{currentLevelNumber}},
                                    {"AdSource", std::string("N.A")},
                                    {"AdPlatform", std::string("Max")},
                                    {"AdUnitName", std::string("N.A")},
                                    {"Currency", std::string("USD")},
                                    {"value", std::string("N.A")},
                                    {"LevelNo", int64_t{currentLevelNumber}},
                                    {"LevelType", currentLevelType},
                                    {"AdFormat", std::string(Name(adFormat))}});
      log(std::string("Max Request Data Log Successful to Firebase with Event ") + Name(adFormat));
    } else if (maxAdData) {
      sendFirebase(Name(adStatus), {{"Placeholder", placeholderName},
                                    {"LevelNo", int64_t{currentLevelNumber}},
                                    {"AdSource", maxAdData->networkName},
                                    {"AdPlatform", std::string("Max")},
                                    {"AdUnitName", maxAdData->adUnitIdentifier},
                                    {"Currency", std::string("USD")},
                                    {"value", maxAdData->revenue},
                                    {"LevelNo", int64_t{currentLevelNumber}},
                                    {"LevelType", currentLevelType},
                                    {"AdFormat", std::string(Name(adFormat))}});
      log(std::string("Max Request Data Log Successful to Firebase with Event ") + Name(adStatus));
    } else {
      // Reached by a click or paid status without ad data: no Firebase event is sent, as source,
      // unit and revenue would be unknown.
      log("Critical Issue Found, Max Data is Null and AdStatus is no Requesting. Check Integration.");
    }
  } catch (const std::exception& e) {
    log(std::string("Firebasebase Exception while logging MaxData ") + e.what());
  }
}

// DefaultValue applies until Firebase is ready. After that the result is what the remote
// configuration gives for the key, so a game default that must last belongs in the map filled by
// customRemoteValuesFuntion. The other getters follow the same rule.
int64_t FirebaseManager::getRemoteLong(const std::string& key, int64_t DefaultValue) {
  if (!_FirebaseOkToUse) return DefaultValue;
  const int64_t value = services::Services().remoteConfig().GetValue(key).LongValue();
  log("Getting Remote Value for Key: " + key + " Value:" + std::to_string(value));
  return value;
}

bool FirebaseManager::getRemoteValuebool(const std::string& key, bool DefaultValue) {
  if (!_FirebaseOkToUse) return DefaultValue;
  const bool value = services::Services().remoteConfig().GetValue(key).BooleanValue();
  log("Getting Remote Value for Key: " + key + " Value:" + TrueFalse(value));
  return value;
}

double FirebaseManager::getValueDouble(const std::string& key, double DefaultValue) {
  if (!_FirebaseOkToUse) return DefaultValue;
  std::ostringstream d;
  d << DefaultValue;
  log("Getting Remote Value for Key: " + key + " Value:" + d.str());
  return services::Services().remoteConfig().GetValue(key).DoubleValue();
}

std::string FirebaseManager::getValueString(const std::string& key, const std::string& DefaultValue) {
  if (!_FirebaseOkToUse) return DefaultValue;
  log("Getting Remote Value for Key: " + key + " Value:" + DefaultValue);
  return services::Services().remoteConfig().GetValue(key).StringValue();
}

// The first callback runs in onDependencies before the defaults are set, the second in
// FetchComplete once the fetched values are active. Both should be set before InitializeFirebase,
// since a callback set after its step has passed is not called for it. A later call replaces both.
void FirebaseManager::setFirebaseRemoteValuesGameLogicFN(std::function<void(Defaults&)> customDefaultsCallback,
                                                         std::function<void()> pullCallback) {
  customRemoteValuesFuntion = std::move(customDefaultsCallback);
  setGameLogicRemoteValuesFuntion = std::move(pullCallback);
}

}  // namespace sdk
