#include "platform/services/ServiceProfile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/engine/InputFile.h"
#include "resources/EmbeddedResources.h"

namespace services {
namespace {

using Json = nlohmann::json;

struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Get(const Json& o, const char* key, bool& out) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_boolean()) throw Bad(std::string(key) + " must be true or false");
    out = it->get<bool>();
  }
}
void Get(const Json& o, const char* key, double& out) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 || it->get<double>() > 3600)
      throw Bad(std::string(key) + " must be a number of seconds from 0 to 3600");
    out = it->get<double>();
  }
}
void Get(const Json& o, const char* key, int& out) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() < 100 || it->get<int64_t>() > 599)
      throw Bad(std::string(key) + " must be an HTTP status code");
    out = it->get<int>();
  }
}
void Get(const Json& o, const char* key, std::string& out) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_string()) throw Bad(std::string(key) + " must be a string");
    out = it->get<std::string>();
  }
}
void Get(const Json& o, const char* key, int64_t& out) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() < 0) throw Bad(std::string(key) + " must be a whole number from 0");
    out = it->get<int64_t>();
  }
}
void GetInt(const Json& o, const char* key, int& out, int lowest, int highest) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_number_integer() || it->get<int64_t>() < lowest || it->get<int64_t>() > highest)
      throw Bad(std::string(key) + " must be a whole number from " + std::to_string(lowest) + " to " +
                std::to_string(highest));
    out = it->get<int>();
  }
}
void GetRate(const Json& o, const char* key, double& out) {
  if (auto it = o.find(key); it != o.end()) {
    if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 1))
      throw Bad(std::string(key) + " must be a number from 0 to 1");
    out = it->get<double>();
  }
}
const Json& Section(const Json& o, const char* key) {
  static const Json empty = Json::object();
  auto it = o.find(key);
  if (it == o.end()) return empty;
  if (!it->is_object()) throw Bad(std::string(key) + " must be an object");
  return *it;
}

void GetAd(const Json& network, const char* format, FullScreenAdProfile& out) {
  const Json& f = Section(network, format);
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
  if (auto it = f.find("revenue"); it != f.end()) {
    if (!it->is_number() || !(it->get<double>() >= 0)) throw Bad("revenue must be a number from 0");
    out.revenue = it->get<double>();
  }
  Get(f, "networkName", out.networkName);
  Get(f, "adUnitId", out.adUnitId);
  Get(f, "formatName", out.formatName);
  if (auto it = f.find("sequence"); it != f.end()) {
    if (!it->is_array()) throw Bad("sequence must be a list");
    out.sequence.clear();
    for (const Json& step : *it) {
      static constexpr const char* kSteps[] = {"fill",         "no-fill",     "show-fail", "no-reward",
                                               "expire",       "reward-twice", "close-twice", "off-main",
                                               "click",        "focus-after-close"};
      if (!step.is_string() || std::find(std::begin(kSteps), std::end(kSteps), step.get<std::string>()) == std::end(kSteps))
        throw Bad("sequence step " + step.dump() + " is not one of fill, no-fill, show-fail, no-reward, expire, "
                  "reward-twice, close-twice, off-main, click, focus-after-close");
      out.sequence.push_back(step.get<std::string>());
    }
  }
}

std::optional<ServiceProfile> Parse(const std::string& text, std::string& error, const std::string& baseDir,
                                    ServiceProfile p) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    const std::string syntax = j.is_discarded() ? engine::JsonSyntaxError(text) : "";
    error = "service profile is not a JSON object" + (syntax.empty() ? "" : " (" + syntax + ")");
    return std::nullopt;
  }
  try {
    if (auto it = j.find("mode"); it != j.end()) {
      if (*it != "deterministic" && *it != "free-running") throw Bad("mode must be \"deterministic\" or \"free-running\"");
      p.freeRunning = *it == "free-running";
    }
    const Json& c = Section(j, "consent");
    Get(c, "latency", p.consent.latency);
    Get(c, "updateError", p.consent.updateError);
    Get(c, "formRequired", p.consent.formRequired);
    Get(c, "formError", p.consent.formError);
    Get(c, "canRequestAds", p.consent.canRequestAds);
    const Json& f = Section(j, "firebase");
    Get(f, "available", p.firebase.available);
    Get(f, "dependencyLatency", p.firebase.dependencyLatency);
    Get(f, "defaultsLatency", p.firebase.defaultsLatency);
    Get(f, "fetchLatency", p.firebase.fetchLatency);
    Get(f, "fetchSucceeds", p.firebase.fetchSucceeds);
    Get(f, "remoteTemplate", p.firebase.remoteTemplate);
    Get(f, "messagingToken", p.firebase.messagingToken);
    Get(f, "tokenLatency", p.firebase.tokenLatency);
    if (!p.firebase.remoteTemplate.empty() && !baseDir.empty() &&
        std::filesystem::path(p.firebase.remoteTemplate).is_relative())
      p.firebase.remoteTemplate = (std::filesystem::path(baseDir) / p.firebase.remoteTemplate).string();
    Get(Section(j, "bytebrew"), "initLatency", p.bytebrew.initLatency);
    const Json& a = Section(j, "appsflyer");
    Get(a, "responseStatusCode", p.appsflyer.responseStatusCode);
    Get(a, "responseLatency", p.appsflyer.responseLatency);
    const Json& r = Section(j, "review");
    Get(r, "requestSucceeds", p.review.requestSucceeds);
    Get(r, "requestError", p.review.requestError);
    Get(r, "launchSucceeds", p.review.launchSucceeds);
    Get(r, "launchError", p.review.launchError);
    Get(r, "latency", p.review.latency);
    const Json& u = Section(j, "update");
    Get(u, "infoError", p.update.infoError);
    Get(u, "updateAvailable", p.update.updateAvailable);
    GetInt(u, "stalenessDays", p.update.stalenessDays, -1, 36500);
    GetInt(u, "priority", p.update.priority, 0, 5);
    Get(u, "accepted", p.update.accepted);
    Get(u, "downloadSeconds", p.update.downloadSeconds);
    Get(u, "latency", p.update.latency);
    const Json& n = Section(j, "notifications");
    Get(n, "cancelError", p.notifications.cancelError);
    Get(n, "sendError", p.notifications.sendError);
    const Json& admob = Section(j, "admob");
    GetAd(admob, "interstitial", p.admob.interstitial);
    GetAd(admob, "rewarded", p.admob.rewarded);
    GetAd(admob, "rewardedInterstitial", p.admob.rewardedInterstitial);
    Get(admob, "initLatency", p.admob.initLatency);
    GetAd(admob, "appOpen", p.admob.appOpen);
    GetAd(admob, "banner", p.admob.banner);
    GetAd(admob, "mediumRectangle", p.admob.mediumRectangle);
    const Json& max = Section(j, "max");
    GetAd(max, "interstitial", p.max.interstitial);
    GetAd(max, "rewarded", p.max.rewarded);
    Get(max, "initLatency", p.max.initLatency);
    GetAd(max, "appOpen", p.max.appOpen);
    GetAd(max, "banner", p.max.banner);
    GetAd(max, "mediumRectangle", p.max.mediumRectangle);
    const Json& perms = Section(j, "permissions");
    if (!perms.empty()) p.permissions.clear();
    for (auto it = perms.begin(); it != perms.end(); ++it) {
      if (!it->is_boolean()) throw Bad("permission " + it.key() + " must be true or false");
      p.permissions[it.key()] = it->get<bool>();
    }
  } catch (const std::exception& e) {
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
    error = "service profile cannot be read: " + path + " (" + error + ")";
    return std::nullopt;
  }
  return FromJson(text, error, std::filesystem::path(path).parent_path().string());
}

const ServiceProfile& ServiceProfile::Default() {
  static const ServiceProfile profile = [] {
    std::string error;
    // The embedded file is part of the build and its test keeps it valid.
    return Parse(std::string(resources::Find("ServiceProfile").value_or("{}")), error, "", ServiceProfile{})
        .value_or(ServiceProfile{});
  }();
  return profile;
}

}  // namespace services
