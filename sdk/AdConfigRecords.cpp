/*
 * Turns JSON text into a Root of 18 records, keeping the defaults for whatever the text leaves
 * out. Parse throws for a document that is malformed, too deep or not an object. ReadRecord then
 * handles each key separately, so a value of the wrong type costs only its own record. The Read
 * overloads do the type checks and signal a mismatch with WrongType, which ReadRecord turns into
 * the entry's error text.
 */
#include "sdk/AdConfigRecords.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sdk {
namespace {

using Json = nlohmann::json;

// Deeper documents are refused like the reader the format was made for refuses them.
constexpr int kMaxDepth = 64;

// A type of its own, so that ReadRecord catches type mismatches and lets other exceptions, such as
// a failed allocation, pass through.
struct WrongType : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Read(const Json& j, const char* key, bool& out) {
  auto it = j.find(key);
  // A missing key and an explicit null both leave `out` untouched, so the field's initialiser in
  // the header stands.
  if (it == j.end() || it->is_null()) return;
  if (!it->is_boolean()) throw WrongType(std::string("\"") + key + "\" is not a boolean");
  out = it->get<bool>();
}

void Read(const Json& j, const char* key, int32_t& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    // The sign decides which 64-bit type holds the number without loss, and the range is checked
    // before narrowing. So 2147483647 is accepted, 2147483648 is refused, and 30.0 is refused as a
    // float.
    const bool isUnsigned = it->is_number_unsigned();
    const auto u = isUnsigned ? it->get<uint64_t>() : 0;
    const auto v = isUnsigned ? 0 : it->get<int64_t>();
    if (isUnsigned ? u <= uint64_t{std::numeric_limits<int32_t>::max()}
                   : v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      out = static_cast<int32_t>(isUnsigned ? static_cast<int64_t>(u) : v);
      return;
    }
  }
  throw WrongType(std::string("\"") + key + "\" is not a 32-bit integer");
}

void Read(const Json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_string()) throw WrongType(std::string("\"") + key + "\" is not a string");
  out = it->get<std::string>();
}

void Read(const Json& j, const char* key, AdType& t) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_object()) throw WrongType(std::string("\"") + key + "\" is not an object");
  const Json& o = *it;
// The field's name doubles as its JSON key, so renaming a member of AdType also changes the key
// that is read.
#define CD_FIELD(f) Read(o, #f, t.f)
  CD_FIELD(Enabled); CD_FIELD(Network); CD_FIELD(DoubleAds); CD_FIELD(Adaptive); CD_FIELD(Expandable);
  CD_FIELD(StartFromSession); CD_FIELD(ShowOnLaunch); CD_FIELD(ShowOnResume); CD_FIELD(LaunchOpenAdSessionNumber);
  CD_FIELD(ResumeOpenAdSessionNumber); CD_FIELD(SDKEnableLogs); CD_FIELD(SDKDoubleBannerAds);
  CD_FIELD(SDKEnableQualityControl); CD_FIELD(SDK_adTimerInter); CD_FIELD(SDKEnableFirebaseLogs);
  CD_FIELD(SDKmaxWaitToShowOpenAd); CD_FIELD(UserReviewLevelNo); CD_FIELD(SDKTestMode);
  CD_FIELD(SDKEnableNoInternetCheck); CD_FIELD(SDKEnableInAppReview); CD_FIELD(LogAdRequests);
  CD_FIELD(LogBannerAdData); CD_FIELD(SDKEnableAdBreak); CD_FIELD(SDKAdBreakTimer); CD_FIELD(byPassCutomRateUsDialog);
  CD_FIELD(SDKEnableForceUpdate); CD_FIELD(SDKAdsCounterForTracking); CD_FIELD(LogAFExtraEvents);
#undef CD_FIELD
}

Root::Entry ReadRecord(const Json& doc, const char* key) {
  Root::Entry e;
  auto it = doc.find(key);
  // An absent record counts as one with all defaults and no error, unlike an unreadable one, which
  // leaves `record` empty.
  if (it == doc.end() || it->is_null()) {
    e.record.emplace();
    return e;
  }
  try {
    if (!it->is_object()) throw WrongType(std::string("record \"") + key + "\" is not an object");
    // Filled locally and moved into the entry only after the last read, so a failure halfway
    // leaves no partly read record.
    Placeholder p;
    Read(*it, "Name", p.Name);
    Read(*it, "Inter", p.Inter);
    Read(*it, "RV", p.RV);
    Read(*it, "SimpleBanner", p.SimpleBanner);
    Read(*it, "MedRect", p.MedRect);
    Read(*it, "OpenAd", p.OpenAd);
    Read(*it, "RVInter", p.RVInter);
    Read(*it, "Config", p.Config);
    e.record = std::move(p);
  } catch (const WrongType& w) {
    e.error = std::string("record \"") + key + "\": " + w.what();
  }
  return e;
}

}  // namespace

std::optional<Root> Root::Parse(const std::string& text) {
  bool tooDeep = false;
  Json doc = Json::parse(
      text,
      [&](int d, Json::parse_event_t event, Json&) {
        if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) {
          // The outermost object has depth 0, so 64 nested levels pass and the 65th trips this.
          if (d >= kMaxDepth) tooDeep = true;
        }
        return !tooDeep;
      },
      false);
  // Tested before is_discarded, because a parse stopped by the callback can also come back
  // discarded and would be reported as invalid JSON.
  if (tooDeep) throw std::runtime_error("the document is nested deeper than " + std::to_string(kMaxDepth) + " levels");
  if (doc.is_discarded()) throw std::runtime_error("the text is not valid JSON");
  if (doc.is_null()) return std::nullopt;
  if (!doc.is_object()) throw std::runtime_error("the document is not a JSON object");
  Root root;
  // Records are matched to kKeys by index, so the order of that array is the order of the result.
  for (size_t i = 0; i < kKeys.size(); ++i) root.records[i] = ReadRecord(doc, kKeys[i]);
  return root;
}

}  // namespace sdk
