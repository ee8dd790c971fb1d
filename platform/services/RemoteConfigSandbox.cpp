/*
 * Serves config values out of three maps: the installed defaults, the fetched values and the
 * active ones. A fetch parses the template into the fetched map once its latency has passed, but
 * GetValue does not see the result until Activate copies it over. Callbacks come back through the
 * hub on the main thread.
 */
#include "platform/services/RemoteConfigSandbox.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/InputFile.h"
#include "platform/engine/Log.h"
#include "platform/services/RemoteTemplate.h"
#include "platform/services/ServiceHub.h"
#include "resources/EmbeddedResources.h"

namespace services {

int64_t ConfigValue::LongValue() const {
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise zero a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The whole text has to be one number in range: "42" gives 42, while "42x" and "" give 0.
  return errno == 0 && end && *end == '\0' && !text.empty() ? v : 0;
}

// The match is exact, so "True" and "YES" read false.
bool ConfigValue::BooleanValue() const {
  // Firebase's true spellings; anything else reads false.
  for (const char* t : {"1", "true", "t", "yes", "y", "on"})
    if (text == t) return true;
  return false;
}

double ConfigValue::DoubleValue() const {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && !text.empty() ? v : 0.0;
}

void RemoteConfigSandbox::SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
  hub_.Record("remoteconfig.setDefaults " + std::to_string(defaults.size()) + " keys");
  // The new defaults replace the whole map and can be read at once, before `done` runs.
  defaults_ = std::move(defaults);
  hub_.Schedule(hub_.profile().firebase.defaultsLatency, ServiceHub::On::Main, std::move(done));
}

std::optional<std::map<std::string, std::string>> RemoteConfigSandbox::loadTemplate() const {
  const std::string& path = hub_.profile().firebase.remoteTemplate;
  std::string text;
  // With no path in the profile, the template embedded in the resources is used.
  if (path.empty()) {
    text = std::string(resources::Find("RemoteConfigTemplate").value_or(""));
  } else {
    std::string error;
    if (!engine::ReadInputFile(path, text, error)) {
      engine::Log::Error("remote config: template cannot be read: " + path + " (" + error + ")");
      return std::nullopt;
    }
  }
  std::string error;
  std::optional<RemoteTemplate> t = RemoteTemplate::Parse(text, error);
  if (!t) {
    engine::Log::Error("remote config: " + (path.empty() ? "" : path + ": ") + error);
    return std::nullopt;
  }
  return std::move(t->values);
}

void RemoteConfigSandbox::Fetch(double cacheExpirySeconds, std::function<void(bool)> done) {
  hub_.Record("remoteconfig.fetch cacheExpiry=" + std::to_string(static_cast<int64_t>(cacheExpirySeconds)));
  // Success is decided at the call, but the template itself is loaded only when the answer is due.
  const bool succeeds = hub_.profile().firebase.fetchSucceeds;
  hub_.Schedule(hub_.profile().firebase.fetchLatency, ServiceHub::On::Main, [this, succeeds, done = std::move(done)] {
    std::optional<std::map<std::string, std::string>> values = succeeds ? loadTemplate() : std::nullopt;
    // A failed fetch leaves earlier fetched values and their flag alone, so they can still be
    // activated.
    if (values) {
      fetched_ = std::move(*values);
      hasFetched_ = true;
    }
    done(values.has_value());
  });
}

bool RemoteConfigSandbox::Activate() {
  hub_.Record("remoteconfig.activate");
  if (!hasFetched_) return false;
  // The active map is replaced, not merged: a key absent from the new template falls back to its
  // default.
  active_ = fetched_;
  hasFetched_ = false;
  return true;
}

ConfigValue RemoteConfigSandbox::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigValue::Source::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigValue::Source::Default};
  return {};
}

}  // namespace services
