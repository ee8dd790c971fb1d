/*
 * Keeps the parsed ad configuration and answers lookups from it. Text comes from the built-in
 * asset or from a remote string; both routes end in Root::Parse, fill root and go through
 * TraverseRoot, which raises the network flags. The asset route also copies the SDK-wide settings,
 * while the remote route leaves copySettings to its caller unless it falls back to the asset.
 * Lookups return pointers to data held by root, so look a record up again after the document is
 * replaced.
 */
#include "sdk/PlaceholderReader.h"

#include <sstream>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "resources/EmbeddedResources.h"
#include "sdk/FirebaseManager.h"
#include "sdk/Vantor.h"

namespace sdk {
namespace {
// Index of the "Configs" record: placeholders take 0 to 13 and the special records 14 to 16.
constexpr size_t kConfigs = 17;
constexpr size_t kDefault = 0;
}  // namespace

std::string_view PlaceholderName(Placeholders p) {
  const auto i = static_cast<int32_t>(p);
  return i >= 0 && i < 14 ? std::string_view(Root::kKeys[i]) : std::string_view("Unknown");
}

PlaceholderReader& PlaceholderReader::Instance() { return engine::Engine::Get().context().get<PlaceholderReader>(); }

// Replacing the whole object also restores the asset name and the lookup names, not just the
// document and flags.
void PlaceholderReader::ResetForTest() { *this = PlaceholderReader(); }

void PlaceholderReader::getfromFile() {
  // Every failure here only ends the read: the reader's trace has no output.
  try {
    const auto asset = resources::Find(jsonFileName);
    if (!asset) return;
    // root is set before the flags are derived. A parse that throws leaves the earlier document; a
    // bad record found by TraverseRoot leaves the new document in place but skips copySettings.
    root = Root::Parse(std::string(*asset));
    TraverseRoot(root);
    copySettings();
  } catch (const std::exception&) {
  }
}

void PlaceholderReader::setRemoteJson(const std::string& jsonStrVal) {
  // Text under 50 characters, such as "{}", is ignored and the current document stays.
  if (jsonStrVal.size() < 50) return;
  // Parsing into a local first means that a throw reaches the caller with root unchanged.
  std::optional<Root> parsed = Root::Parse(jsonStrVal);  // throws for text that is not a document
  root = std::move(parsed);
  if (root) {
    // A bad record ends the flag derivation but does not reject the document: its readable records
    // can still be looked up.
    try {
      TraverseRoot(root);
    } catch (const std::exception&) {
    }
  } else {
    // root is empty at this point, so the built-in asset takes its place.
    getfromFile();
  }
}

// Walks the records in order and raises flags as it goes. Leaving early, by return or by throw,
// keeps the flags raised so far and ignores the later records.
void PlaceholderReader::TraverseRoot(const std::optional<Root>& r) {
  if (!r) {
    engine::Log::Error("Root is null");
    return;
  }
  for (const Root::Entry& e : r->records) {
    if (!e.record) throw std::runtime_error(e.error);
    const Placeholder& p = *e.record;
    // Checked before this record's own networks, so a record with Inter.Network 3 raises
    // DoubleAdsEnabled and nothing else.
    if (p.Inter.DoubleAds || p.Inter.Network == 3) {
      DoubleAdsEnabled = true;
      return;
    }
    const int32_t inter = p.Inter.Network, rv = p.RV.Network, banner = p.SimpleBanner.Network,
                  medRect = p.MedRect.Network;
    // Network 1 raises the MAX flags and 2 the AdMob flags. A record with Inter 2 and SimpleBanner
    // 1 raises both isMaxEnabled and isAdmobEnabled, then areInterAdmob and areBannerMax.
    if (inter == 1 || rv == 1 || banner == 1 || medRect == 1) isMaxEnabled = true;
    if (inter == 2) {
      isAdmobEnabled = true;
      areInterAdmob = true;
    } else if (rv == 2 || banner == 2 || medRect == 2) {
      isAdmobEnabled = true;
    }
    if (inter == 1) areInterMax = true;
    if (rv == 2) areRewardedAdmob = true;
    if (rv == 1) areRewardedMax = true;
    if (banner == 1 || medRect == 1)
      areBannerMax = true;
    else if (banner == 2 || medRect == 2)
      areBannerAdmob = true;
  }
}

// An unreadable record is logged and replaced by the Default record, so null means that there is
// no document or that Default itself is unreadable.
const Placeholder* PlaceholderReader::getPlceHolderObj(Placeholders placeholders) {
  if (!root) return nullptr;
  const auto i = static_cast<int32_t>(placeholders);
  const size_t index = i >= 0 && i < 14 ? static_cast<size_t>(i) : kDefault;
  const Root::Entry& e = root->records[index];
  if (e.record) return &*e.record;
  if (Vantor* v = Vantor::Instance())
    v->log("There is an issue with yout Ads JSON please verify it if it contains all the placeholders. Meanwhile "
           "returning Default Placeholder: Exception is " +
           e.error);
  const Root::Entry& fallback = root->records[kDefault];
  return fallback.record ? &*fallback.record : nullptr;
}

// Compares against the name fields of this object, so changing a field changes the text that finds
// the record. Unlike the enum lookup, an unreadable record gives null here, not Default.
const Placeholder* PlaceholderReader::getPlceHolderObj(const std::string& placeholders) const {
  if (!root) return nullptr;
  size_t index;
  if (placeholders == SimpleBannerPlaceHolder || placeholders == MrectPlaceHolder)
    index = 14;
  else if (placeholders == OpenAdPlaceHolder)
    index = 15;
  else if (placeholders == RVInterPlaceholder)
    index = 16;
  else if (placeholders == ConfigName)
    index = kConfigs;
  else
    return nullptr;
  const Root::Entry& e = root->records[index];
  return e.record ? &*e.record : nullptr;
}

bool PlaceholderReader::copySettings() const {
  const Placeholder* configs = getPlceHolderObj(ConfigName);
  if (!configs) return false;
  const AdType& c = configs->Config;
  FirebaseManager& fm = FirebaseManager::Instance();
  if (Vantor* v = Vantor::Instance()) {
    v->EnableLogs = c.SDKEnableLogs;
    v->DoubleBannerAds = c.SDKDoubleBannerAds;
    v->EnableQualityControl = c.SDKEnableQualityControl;
    v->adTimerInter = c.SDK_adTimerInter;
    v->enableFirebaseLogs = c.SDKEnableFirebaseLogs;
    v->maxWaitToShowOpenAd = static_cast<float>(c.SDKmaxWaitToShowOpenAd);
    v->UserReviewLevelNo = c.UserReviewLevelNo;
    v->isTestModeEnabled = c.SDKTestMode;
    v->EnableNoInternetCheck = c.SDKEnableNoInternetCheck;
    v->EnableInAppReview = c.SDKEnableInAppReview;
    v->LogAFExtraEvents = c.LogAFExtraEvents;
    fm.logAdRequests = c.LogAdRequests;
    fm.logBannerAdData = c.LogBannerAdData;
    v->EnableAdBreak = c.SDKEnableAdBreak;
    v->AdBreakTimer = c.SDKAdBreakTimer;
    v->byPassCutomRateUsDialog = c.byPassCutomRateUsDialog;
    v->EnableForceUpdate = c.SDKEnableForceUpdate;
  } else {
    // Without the SDK object, the two switches held by FirebaseManager are still copied, and the
    // result is still true.
    fm.logAdRequests = c.LogAdRequests;
    fm.logBannerAdData = c.LogBannerAdData;
  }
  return true;
}

std::string PlaceholderReader::SettingsSummary(const Vantor& v, const FirebaseManager& fm) {
  auto b = [](bool x) { return x ? "True" : "False"; };
  std::ostringstream s;
  s << "FirebaseFetchData:Complete: EnableLogs:" << b(v.EnableLogs) << " TestMode:" << b(v.isTestModeEnabled)
    << " MoreBanner: " << b(v.DoubleBannerAds) << " QC: " << b(v.EnableQualityControl) << " AdTimer: " << v.adTimerInter
    << "S enableFirebaseLogs:" << b(v.enableFirebaseLogs) << " maxWaitToShowOpenAd:" << v.maxWaitToShowOpenAd
    << " EnableReview:" << b(v.EnableInAppReview) << " UserReviewLevelNo:" << v.UserReviewLevelNo
    << " ForceUpdate:" << b(v.EnableForceUpdate) << " EnableNoInternetCheck:" << b(v.EnableNoInternetCheck)
    << " logAdRequests:" << b(fm.logAdRequests) << " logBannerAdData:" << b(fm.logBannerAdData)
    << " EnableAdBreak:" << b(v.EnableAdBreak) << " AdBreakTimer:" << v.AdBreakTimer
    << " ByPassDialog:" << b(v.byPassCutomRateUsDialog) << " LogExEventstraAf:" << b(v.LogAFExtraEvents);
  return s.str();
}

}  // namespace sdk
