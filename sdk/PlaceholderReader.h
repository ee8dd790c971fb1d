#pragma once
// The ad configuration document held for the whole SDK: lookups by placeholder or
// record name, the network flags derived from it (raised only, never lowered), and the
// copy of its SDK-wide settings into the SDK.
#include <optional>
#include <string>

#include "sdk/AdConfigRecords.h"
#include "sdk/Placeholders.h"

namespace sdk {

class Vantor;
class FirebaseManager;

class PlaceholderReader {
 public:
  /// The running engine's reader, made on first use; each launch starts with a fresh one.
  static PlaceholderReader& Instance();

  std::string jsonFileName = "AdsConfig";
  std::optional<Root> root;
  std::string SimpleBannerPlaceHolder = "BannerAds";
  std::string MrectPlaceHolder = "Mrect";
  std::string OpenAdPlaceHolder = "OpenAds";
  std::string RVInterPlaceholder = "RVInters";
  std::string ConfigName = "Configs";

  bool DoubleAdsEnabled = false;
  bool isMaxEnabled = false, isAdmobEnabled = false;
  bool areInterAdmob = false, areInterMax = false;
  bool areRewardedAdmob = false, areRewardedMax = false;
  bool areBannerAdmob = false, areBannerMax = false;

  /// Reads the built-in "AdsConfig" asset, derives the flags and copies the SDK-wide settings.
  void getfromFile();
  /// Offers a remote text; throws std::runtime_error for text of 50 characters or more that is not a JSON object.
  void setRemoteJson(const std::string& jsonStrVal);
  /// The record of a placeholder; a value outside the enum gives "Default"; null without a document.
  const Placeholder* getPlceHolderObj(Placeholders placeholders);
  /// A special record by lookup name ("BannerAds"/"Mrect", "OpenAds", "RVInters", "Configs"); null otherwise.
  const Placeholder* getPlceHolderObj(const std::string& placeholders) const;
  /// Copies the "Configs" record's settings into the SDK, in the document's order; false without one.
  bool copySettings() const;
  /// The line logged after a fetch: "FirebaseFetchData:Complete: EnableLogs:True TestMode:..." from the settings held.
  static std::string SettingsSummary(const Vantor& v, const FirebaseManager& fm);
  /// Derives the network flags from `r`, stopping at the first record asking for double interstitials.
  void TraverseRoot(const std::optional<Root>& r);

  /// Drops the document and lowers every flag, as a fresh reader (tests).
  void ResetForTest();
};

}  // namespace sdk
