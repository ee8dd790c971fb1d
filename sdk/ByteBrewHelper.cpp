/*
 * Sends level, power-up, ad and custom events to ByteBrew and fetches its remote values. OnCreated
 * decides whether this component becomes the live one, and OnStarted then initialises the client
 * and polls it until the remote values can be requested. Level events store the level number and
 * type, which later power-up and ad events attach to their own data. Paid ads raise two counters
 * that the level-end events report, and a level start resets both along with the timer.
 */
#include "sdk/ByteBrewHelper.h"

#include <sstream>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SingleInstance.h"
#include "platform/engine/Time.h"
#include "platform/services/ServiceHub.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
using Known = engine::SingleInstance<ByteBrewHelper>;
constexpr const char* kDisabled = "Bytebrew is DISABLED from Vantor Prefab, Make sure you have enabled it before using.";

// Uses the stream's default format of six significant digits, so 0.0123456789 becomes "0.0123457"
// and 1234567 becomes "1.23457e+06".
std::string Decimal(double d) {
  std::ostringstream s;
  s << d;
  return s.str();
}

services::ByteBrewClient& Client() { return services::Services().byteBrew(); }
}  // namespace

ByteBrewHelper* ByteBrewHelper::Instance() { return Known::Get(); }

// live_ becomes true in OnCreated after its checks have passed. The logging methods that test this
// drop their event when it is false and leave a log line instead.
bool ByteBrewHelper::enabled() const {
  if (live_) return true;
  log(kDisabled);
  return false;
}

void ByteBrewHelper::log(const std::string& msg) const { engine::Log::Info("Vantor BB:: " + msg); }

void ByteBrewHelper::OnCreated() {
  // Gives TimeTakenInSeconds a starting point before the first LevelStart; until then it counts
  // from the creation of this component.
  LevelStartTime = engine::Time::utcNow();
  Vantor* v = Vantor::Instance();
  // A missing Vantor is treated like a disabled one, so Vantor has to exist before this component
  // is created.
  if (!v || !v->EnableByteBrew) {
    log(kDisabled);
    return;
  }
  // A second helper, for example from a scene loaded again, destroys its own object. It returns
  // before live_ is set, so its OnStarted does nothing either.
  if (ByteBrewHelper* live = Known::Get(); live && live != this) {
    engine::Engine::Get().Destroy(object());
    return;
  }
  Known::Set(this);
  live_ = true;
  // The registered helper has to outlive scene changes, as it holds the level context and the ad
  // counters.
  engine::Scenes().DontDestroyOnLoad(object());
}

void ByteBrewHelper::OnStarted() {
  if (!live_) return;
  Client().InitializeByteBrew();
  // The helper is passed as a parameter and not captured: a coroutine copies its parameters into
  // its own frame, while captures would die with this temporary lambda at the first suspension.
  StartRoutine([](ByteBrewHelper* self) -> engine::Routine {
    // The client answers on a worker; retry every 3 s while the device is online.
    while (!Client().IsByteBrewInitialized()) {
      self->log("Remote Failed. Trying Again.");
      // Being offline ends the routine, and with it the remote fetch that follows the loop.
      if (engine::Application::internetReachability() == engine::Reachability::NotReachable) co_return;
      co_await engine::WaitForSeconds{3.f};
    }
    self->fetchRemoteConfig();
  }(this));
}

void ByteBrewHelper::fetchRemoteConfig() {
  log("Fetching Byte Brew Remote Values");
  Client().RemoteConfigsUpdated(engine::Action(this, [this] {
    log("Byte Brew Update Started");
    // The game's callback is read when the update arrives, so one set through
    // setRemoteConfigOnSuccess after the request still counts if it comes before the answer.
    if (customRemoteValuesMethod)
      customRemoteValuesMethod();
    else
      log("Bytebrew Remote Values are not Set.");
    log("Byte Brew Update End");
  }));
}

// More than a query: when the client is not ready it is asked to initialise again, and false is
// returned for this call. The logging methods then drop the current event, while a later one may
// succeed.
bool ByteBrewHelper::isByteBrewInitialized() {
  if (Client().IsByteBrewInitialized()) return true;
  Client().InitializeByteBrew();
  return false;
}

double ByteBrewHelper::TimeTakenInSeconds() const { return engine::Time::utcNow() - LevelStartTime; }

void ByteBrewHelper::logEvent(const std::string& eventName) {
  if (enabled()) Client().NewCustomEvent(eventName);
}

void ByteBrewHelper::logCustomEvent(const std::string& eventName, const std::string& parameterName,
                                    const std::string& parameterValue) {
  if (enabled()) Client().NewCustomEvent(eventName, {{parameterName, parameterValue}});
}

// Both rewarded formats share one counter and interstitials have their own; banners and the
// remaining formats leave both unchanged.
void ByteBrewHelper::AdWatched(FM::AdFormats adFormat) {
  if (adFormat == FM::AdFormats::RewardedVideo || adFormat == FM::AdFormats::RewardedInterestitial)
    ++totalRewardedVideoAds;
  else if (adFormat == FM::AdFormats::Interestitial)
    ++totalInterestitialAds;
}

void ByteBrewHelper::logLevelProgression(FM::LevelStatus status, FM::LevelType type, int number, FM::LevelFailReason reason) {
  if (!enabled()) return;
  // The level context is stored before the readiness check, so later ad events carry the right
  // level even when this event is dropped.
  currentLevelNumber = number;
  currentLevelStatus = FM::Name(status);
  currentLevelType = FM::Name(type);
  if (!isByteBrewInitialized()) {
    if (Vantor* v = Vantor::Instance()) v->log("ByteBrew has issues cannot log Event.");
    return;
  }
  const std::string no = std::to_string(number), typeName = FM::Name(type);
  // Shared by the three events that end a level. A level started at time 100 and failed at 130.5,
  // with one rewarded ad paid in between, reports TimeTaken 30.5, InterWatched 0 and RVWatched 1.
  services::ByteBrewClient::Params five{{"LevelNo", no},
                                        {"LevelType", typeName},
                                        {"TimeTaken", Decimal(TimeTakenInSeconds())},
                                        {"InterWatched", std::to_string(totalInterestitialAds)},
                                        {"RVWatched", std::to_string(totalRewardedVideoAds)}};
  switch (status) {
    case FM::LevelStatus::LevelStart:
      // Timer and counters restart here and not at the level's end, so ads paid between two levels
      // are cleared and do not count for the new one.
      LevelStartTime = engine::Time::utcNow();
      ResetAds();
      Client().NewCustomEvent("LevelStart", {{"LevelNo", no}, {"LevelType", typeName}});
      Client().NewProgressionEvent("Started", typeName, no);
      break;
    case FM::LevelStatus::LevelFailed:
      five.push_back({"FailReason", FM::Name(reason)});
      Client().NewCustomEvent("LevelFailed", five);
      Client().NewProgressionEvent("Failed", typeName, no);
      break;
    case FM::LevelStatus::LevelComplete:
      Client().NewCustomEvent("LevelComplete", five);
      Client().NewProgressionEvent("Completed", typeName, no);
      break;
    // A skip sends the custom event but no progression event.
    case FM::LevelStatus::LevelSkip:
      Client().NewCustomEvent("LevelSkip", five);
      break;
  }
}

void ByteBrewHelper::logPowerUpUsage(FM::PowerUpNames powerUp, const std::string& gameName) {
  if (!enabled()) return;
  Client().NewCustomEvent("PowerUpUsed", {{"StandardPowerUpName", FM::Name(powerUp)},
                                          {"LevelNo", std::to_string(currentLevelNumber)},
                                          {"LevelType", currentLevelType},
                                          {"GamePowerUpName", gameName}});
}

namespace {
// Maps three formats to ByteBrew's tracked ad events; the other formats send none. The caller has
// to check that the client is ready.
void AdEvent(FirebaseManager::AdFormats f, const std::string& placement) {
  using F = FirebaseManager::AdFormats;
  if (f == F::Banner) Client().NewTrackedAdEvent("Banner", placement);
  if (f == F::RewardedVideo) Client().NewTrackedAdEvent("Reward", placement);
  if (f == F::Interestitial) Client().NewTrackedAdEvent("Interstitial", placement);
}
}  // namespace

void ByteBrewHelper::logMaxAdData(FM::AdStatus status, FM::AdFormats format, const std::string& placeholderName,
                                  const services::AdInfo* data) {
  if (!enabled()) return;
  if (!isByteBrewInitialized()) {
    if (Vantor* v = Vantor::Instance()) v->log("ByteBrew has issues cannot log Event.");
    return;
  }
  const std::string no = std::to_string(currentLevelNumber);
  // Requests and failed shows may come without ad data, so this branch does not touch `data` and
  // sends neither placeholder, source nor revenue.
  if (status == FM::AdStatus::AdRequest || status == FM::AdStatus::AdFailedToShow) {
    Client().NewCustomEvent(FM::Name(status), {{"LevelNo", no}, {"AdPlatform", "Max"}, {"Currency", "USD"},
                                               {"LevelType", currentLevelType}, {"AdFormat", FM::Name(format)}});
  } else if (data) {
    Client().NewCustomEvent(FM::Name(status), {{"Placeholder", placeholderName}, {"LevelNo", no},
                                               {"AdSource", data->networkName}, {"AdPlatform", "Max"},
                                               {"AdUnitName", data->adUnitIdentifier}, {"Currency", "USD"},
                                               {"Revenue", Decimal(data->revenue)}, {"LevelType", currentLevelType},
                                               {"AdFormat", FM::Name(format)}});
    // An ad counts as watched when its revenue is reported, not when it is requested or clicked.
    if (status == FM::AdStatus::AdPaid) {
      AdWatched(format);
      AdEvent(format, placeholderName);
    }
  } else {
    return;  // nothing to report; the Firebase side logs the integration fault
  }
  if (Vantor* v = Vantor::Instance()) v->log(std::string("Max Request Data Log Successful fir ByteBrew for AdStatus ") + FM::Name(status));
}

// Converts the paid value from millionths of a currency unit into units, so valueMicros 12500 is
// sent as Revenue "0.0125". The currency is the one the ad reports, not a fixed one.
void ByteBrewHelper::logAdmobData(FM::AdStatus status, FM::AdFormats format, const std::string& placeholderName,
                                  const services::AdValue* data) {
  if (!enabled()) return;
  if (!isByteBrewInitialized()) {
    if (Vantor* v = Vantor::Instance()) v->log("Bytebrew has issues cannot log Event.");
    return;
  }
  const std::string no = std::to_string(currentLevelNumber);
  // Requests, clicks and failures carry no value: "N.A", as Firebase gets it.
  const services::ByteBrewClient::Params map{
      {"Placeholder", placeholderName},
      {"LevelNo", no},
      {"AdPlatform", "Admob"},
      {"Currency", data ? data->currencyCode : "N.A"},
      {"Revenue", data ? Decimal(static_cast<float>(data->valueMicros / 1000000.0)) : "N.A"},
      {"LevelType", currentLevelType},
      {"AdFormat", FM::Name(format)}};
  // The paid status also raises the watched counters and sends the tracked ad event, so it has to
  // arrive once per impression to keep the level totals right.
  if (status == FM::AdStatus::AdPaid) {
    Client().NewCustomEvent("AdPaid", map);
    AdWatched(format);
    AdEvent(format, placeholderName);
  } else {
    if (FirebaseManager::Instance().isFirebaseOkToUse())
      services::Services().analytics().LogEvent(
          FM::Name(status), std::vector<engine::AnalyticsParam>{{"Placeholder", placeholderName},
                                                                {"LevelNo", int64_t{currentLevelNumber}},
                                                                {"AdSource", std::string("N.A")},
                                                                {"AdPlatform", std::string("Admob")},
                                                                {"AdUnitName", std::string("N.A")},
                                                                {"LevelType", currentLevelType},
                                                                {"AdFormat", std::string(FM::Name(format))}});
    Client().NewCustomEvent(FM::Name(status), map);
  }
  if (Vantor* v = Vantor::Instance())
    v->log(std::string("Admob Request Data Log Successful for ByteBrew for AdStatus ") + FM::Name(status));
}

}  // namespace sdk
