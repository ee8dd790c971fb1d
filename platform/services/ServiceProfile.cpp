/*
 * Builds a ServiceProfile by laying the keys of a JSON text over a starting profile. FromFile
 * reads the text and passes it with the file's folder to FromJson, which hands Parse a copy of the
 * embedded default to change. Parse walks the text section by section through Fields, and the Get
 * readers check a value before storing it. A bad value or an unknown key throws, and Parse turns
 * that into an error text and an empty result, so a half-read profile never reaches the caller.
 */
#include "platform/services/ServiceProfile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/engine/InputFile.h"
#include "resources/EmbeddedResources.h"

namespace services {
namespace {

using Json = nlohmann::json;

// Carries a message about the profile's content from the nested readers up to the catch in Parse.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One object of the profile under its dotted path. Each key a reader asks for is known;
// any other key is a typo that would silently change what a run means, and is refused.
class Fields {
 public:
  Fields(const Json& json, std::string path) : json_(json), path_(std::move(path)) {}

  // Records the key before looking it up, so a key that is left out still counts as known. The
  // pointer leads into the parsed JSON and is null when the key is absent.
  const Json* Find(const char* key) {
    known_.emplace_back(key);
    auto it = json_.find(key);
    return it == json_.end() ? nullptr : &*it;
  }
  std::string Name(const char* key) const { return path_ + key; }

  /// Reads the object under `key` (an empty one when it is left out) with `read`, then refuses
  /// every key of it that `read` did not ask for.
  template <class Read>
  void Section(const char* key, Read read) {
    // Static because the section keeps a reference to it. An absent section still runs its reader,
    // which finds nothing and leaves the values as they were.
    static const Json empty = Json::object();
    const Json* v = Find(key);
    if (v && !v->is_object()) throw Bad(Name(key) + " must be an object");
    // The path grows with each level, so a bad fill rate is reported as admob.rewarded.fillRate.
    Fields section(v ? *v : empty, Name(key) + ".");
    read(section);
    section.RefuseUnknownKeys();
  }

  // Must run after the reader: known_ fills only as keys are asked for, so a lookup skipped by a
  // condition would turn its key into an error.
  void RefuseUnknownKeys() const {
    for (const auto& [key, value] : json_.items())
      if (std::find(known_.begin(), known_.end(), key) == known_.end()) throw Bad("unknown key \"" + path_ + key + "\"");
  }

 private:
  // Not owned: the JSON must outlive this object.
  const Json& json_;
  std::string path_;
  // Views of the callers' key strings, which must live as long as this object; string literals do.
  std::vector<std::string_view> known_;
};

// The Get readers share one contract: an absent key leaves out as it was, a wrong type throws, and
// the type of out picks the overload.
void Get(Fields& o, const char* key, bool& out) {
  if (const Json* v = o.Find(key)) {
    if (!v->is_boolean()) throw Bad(o.Name(key) + " must be true or false");
    out = v->get<bool>();
  }
}
void Get(Fields& o, const char* key, double& out) {
  if (const Json* v = o.Find(key)) {
    // The type is tested first, since converting a string would throw a less telling message. Both
    // ends are accepted: 0 and 3600 pass, 3600.5 does not.
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0 || v->get<double>() > 3600)
      throw Bad(o.Name(key) + " must be a number of seconds from 0 to 3600");
    out = v->get<double>();
  }
}
void Get(Fields& o, const char* key, std::string& out) {
  if (const Json* v = o.Find(key)) {
    if (!v->is_string()) throw Bad(o.Name(key) + " must be a string");
    out = v->get<std::string>();
  }
}
void Get(Fields& o, const char* key, int64_t& out) {
  if (const Json* v = o.Find(key)) {
    // A float such as 3.0 is not an integer here and is refused. An unsigned value too large for
    // int64_t converts to a negative one, so the same test catches it.
    if (!v->is_number_integer() || v->get<int64_t>() < 0) throw Bad(o.Name(key) + " must be a whole number from 0");
    out = v->get<int64_t>();
  }
}
void GetInt(Fields& o, const char* key, int& out, int lowest, int highest) {
  if (const Json* v = o.Find(key)) {
    // Compared as 64-bit, so 4294967496 is refused as a status code instead of wrapping to 200 in
    // an int.
    if (!v->is_number_integer() || v->get<int64_t>() < lowest || v->get<int64_t>() > highest)
      throw Bad(o.Name(key) + " must be a whole number from " + std::to_string(lowest) + " to " +
                std::to_string(highest));
    out = v->get<int>();
  }
}
void GetRate(Fields& o, const char* key, double& out) {
  if (const Json* v = o.Find(key)) {
    if (!v->is_number() || !(v->get<double>() >= 0 && v->get<double>() <= 1))
      throw Bad(o.Name(key) + " must be a number from 0 to 1");
    out = v->get<double>();
  }
}

void GetAd(Fields& f, FullScreenAdProfile& out) {
  GetRate(f, "fillRate", out.fillRate);
  Get(f, "loadLatency", out.loadLatency);
  Get(f, "loadError", out.loadError);
  GetRate(f, "showFailRate", out.showFailRate);
  Get(f, "showError", out.showError);
  Get(f, "showDuration", out.showDuration);
  Get(f, "rewardEarned", out.rewardEarned);
  Get(f, "rewardAfter", out.rewardAfter);
  Get(f, "expiresAfter", out.expiresAfter);
  Get(f, "valueMicros", out.valueMicros);
  Get(f, "currencyCode", out.currencyCode);
  if (const Json* v = f.Find("revenue")) {
    // Unlike the rates and times, revenue has no upper limit.
    if (!v->is_number() || !(v->get<double>() >= 0)) throw Bad(f.Name("revenue") + " must be a number from 0");
    out.revenue = v->get<double>();
  }
  Get(f, "networkName", out.networkName);
  Get(f, "adUnitId", out.adUnitId);
  Get(f, "formatName", out.formatName);
  if (const Json* v = f.Find("sequence")) {
    if (!v->is_array()) throw Bad(f.Name("sequence") + " must be a list");
    // A given list replaces the inherited one rather than extending it, so an empty list removes
    // the default's steps.
    out.sequence.clear();
    for (const Json& step : *v) {
      static constexpr const char* kSteps[] = {"fill",         "no-fill",     "show-fail", "no-reward",
                                               "expire",       "reward-twice", "close-twice", "off-main",
                                               "click",        "focus-after-close"};
      // The is_string test must come first, because get on another type would throw before the
      // message naming the step is built.
      if (!step.is_string() || std::find(std::begin(kSteps), std::end(kSteps), step.get<std::string>()) == std::end(kSteps))
        throw Bad(f.Name("sequence") + " step " + step.dump() +
                  " is not one of fill, no-fill, show-fail, no-reward, expire, "
                  "reward-twice, close-twice, off-main, click, focus-after-close");
      out.sequence.push_back(step.get<std::string>());
    }
  }
}

void GetAd(Fields& network, const char* format, FullScreenAdProfile& out) {
  network.Section(format, [&](Fields& f) { GetAd(f, out); });
}

// p comes by value: edits go to a copy that is returned only when the whole text has been
// accepted.
std::optional<ServiceProfile> Parse(const std::string& text, std::string& error, const std::string& baseDir,
                                    ServiceProfile p) {
  // With exceptions off, a syntax error gives a discarded value, and the text is then examined
  // again for the reason. Valid JSON of another kind, such as a list, has no reason to add.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    const std::string syntax = j.is_discarded() ? engine::JsonSyntaxError(text) : "";
    error = "service profile is not a JSON object" + (syntax.empty() ? "" : " (" + syntax + ")");
    return std::nullopt;
  }
  try {
    Fields top(j, "");
    if (const Json* mode = top.Find("mode")) {
      // A value that is not a string equals neither name, so it gets the same message.
      if (*mode != "deterministic" && *mode != "free-running") throw Bad("mode must be \"deterministic\" or \"free-running\"");
      p.freeRunning = *mode == "free-running";
    }
    top.Section("consent", [&](Fields& c) {
      Get(c, "latency", p.consent.latency);
      Get(c, "updateError", p.consent.updateError);
      Get(c, "formRequired", p.consent.formRequired);
      Get(c, "formError", p.consent.formError);
      Get(c, "canRequestAds", p.consent.canRequestAds);
    });
    top.Section("firebase", [&](Fields& f) {
      Get(f, "available", p.firebase.available);
      Get(f, "dependencyLatency", p.firebase.dependencyLatency);
      Get(f, "defaultsLatency", p.firebase.defaultsLatency);
      Get(f, "fetchLatency", p.firebase.fetchLatency);
      Get(f, "fetchSucceeds", p.firebase.fetchSucceeds);
      Get(f, "remoteTemplate", p.firebase.remoteTemplate);
      Get(f, "messagingToken", p.firebase.messagingToken);
      Get(f, "tokenLatency", p.firebase.tokenLatency);
    });
    // A relative template path is taken from the profile's folder: rc.json with base directory
    // profiles becomes profiles/rc.json. An absolute path stays as it is, and an empty one must
    // stay empty because it selects the embedded template.
    if (!p.firebase.remoteTemplate.empty() && !baseDir.empty() &&
        std::filesystem::path(p.firebase.remoteTemplate).is_relative())
      p.firebase.remoteTemplate = (std::filesystem::path(baseDir) / p.firebase.remoteTemplate).string();
    top.Section("bytebrew", [&](Fields& b) { Get(b, "initLatency", p.bytebrew.initLatency); });
    top.Section("appsflyer", [&](Fields& a) {
      GetInt(a, "responseStatusCode", p.appsflyer.responseStatusCode, 100, 599);
      Get(a, "responseLatency", p.appsflyer.responseLatency);
    });
    top.Section("review", [&](Fields& r) {
      Get(r, "requestSucceeds", p.review.requestSucceeds);
      Get(r, "requestError", p.review.requestError);
      Get(r, "launchSucceeds", p.review.launchSucceeds);
      Get(r, "launchError", p.review.launchError);
      Get(r, "latency", p.review.latency);
    });
    top.Section("update", [&](Fields& u) {
      Get(u, "infoError", p.update.infoError);
      Get(u, "updateAvailable", p.update.updateAvailable);
      // The lower bound is -1 so that a profile can state an unknown staleness.
      GetInt(u, "stalenessDays", p.update.stalenessDays, -1, 36500);
      GetInt(u, "priority", p.update.priority, 0, 5);
      Get(u, "accepted", p.update.accepted);
      Get(u, "downloadSeconds", p.update.downloadSeconds);
      Get(u, "latency", p.update.latency);
    });
    top.Section("notifications", [&](Fields& n) {
      Get(n, "cancelError", p.notifications.cancelError);
      Get(n, "sendError", p.notifications.sendError);
    });
    top.Section("admob", [&](Fields& admob) {
      GetAd(admob, "interstitial", p.admob.interstitial);
      GetAd(admob, "rewarded", p.admob.rewarded);
      GetAd(admob, "rewardedInterstitial", p.admob.rewardedInterstitial);
      Get(admob, "initLatency", p.admob.initLatency);
      GetAd(admob, "appOpen", p.admob.appOpen);
      GetAd(admob, "banner", p.admob.banner);
      GetAd(admob, "mediumRectangle", p.admob.mediumRectangle);
    });
    top.Section("max", [&](Fields& max) {
      GetAd(max, "interstitial", p.max.interstitial);
      GetAd(max, "rewarded", p.max.rewarded);
      Get(max, "initLatency", p.max.initLatency);
      GetAd(max, "appOpen", p.max.appOpen);
      GetAd(max, "banner", p.max.banner);
      GetAd(max, "mediumRectangle", p.max.mediumRectangle);
    });
    // Permission names are Android's, not ours: any name may be listed.
    if (const Json* perms = top.Find("permissions")) {
      if (!perms->is_object()) throw Bad("permissions must be an object");
      // Listed permissions replace the default's as a whole, so those left out are no longer
      // granted. An empty object keeps the default's.
      if (!perms->empty()) p.permissions.clear();
      for (const auto& [name, granted] : perms->items()) {
        if (!granted.is_boolean()) throw Bad("permission " + name + " must be true or false");
        p.permissions[name] = granted.get<bool>();
      }
    }
    top.RefuseUnknownKeys();
  } catch (const std::exception& e) {
    // Exceptions from the JSON and filesystem libraries end here too, not only Bad.
    error = std::string("service profile: ") + e.what();
    return std::nullopt;
  }
  return p;
}

}  // namespace

std::optional<ServiceProfile> ServiceProfile::FromJson(const std::string& text, std::string& error,
                                                       const std::string& baseDir) {
  return Parse(text, error, baseDir, Default());
}

std::optional<ServiceProfile> ServiceProfile::FromFile(const std::string& path, std::string& error) {
  std::string text;
  if (!engine::ReadInputFile(path, text, error)) {
    // The right side is built before the assignment, so the reader's reason in error survives
    // inside the new message.
    error = "service profile cannot be read: " + path + " (" + error + ")";
    return std::nullopt;
  }
  // A bare file name has an empty parent path, which leaves a relative template as written.
  return FromJson(text, error, std::filesystem::path(path).parent_path().string());
}

const ServiceProfile& ServiceProfile::Default() {
  // Built once, on first use. Parse starts from ServiceProfile{} because FromJson would call
  // Default() again while this static is being initialised. A missing resource reads as {} and a
  // failed parse falls back, so both give the struct's own initial values.
  static const ServiceProfile profile = [] {
    std::string error;
    // The embedded file is part of the build and its test keeps it valid.
    return Parse(std::string(resources::Find("ServiceProfile").value_or("{}")), error, "", ServiceProfile{})
        .value_or(ServiceProfile{});
  }();
  return profile;
}

}  // namespace services
