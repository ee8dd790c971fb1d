/*
 * Turns a template's JSON into a flat map from key to text, giving up with an error at the first
 * rule it breaks. The nesting, the outer shape and the parameter count are checked before the
 * loop; key, value type and running total are checked inside it. Parameters without a default
 * value are left out rather than refused.
 */
#include "platform/services/RemoteTemplate.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/engine/InputFile.h"

namespace services {
namespace {

using Json = nlohmann::json;

// The outermost container has depth 0, so 64 nested levels pass and the 65th is refused.
constexpr int kMaxDepth = 64;

bool ValidKey(const std::string& key) {
  if (key.empty() || key.size() > RemoteTemplate::kMaxKeyLength) return false;
  // The cctype functions are undefined for negative values, which a plain char can hold for bytes
  // above 127.
  const auto first = static_cast<unsigned char>(key[0]);
  if (!std::isalpha(first) && first != '_') return false;
  for (unsigned char c : key)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

// A refused key as an error shows it: cut short, control bytes as '?', so the error stays one line.
std::string Shown(const std::string& key) {
  std::string out = key.substr(0, 64);
  for (char& c : out)
    if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
  return out;
}

// Firebase keeps JSON and number values as their text.
std::string AsText(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

}  // namespace

std::optional<RemoteTemplate> RemoteTemplate::Parse(const std::string& text, std::string& error) {
  bool tooDeep = false;
  // The final false turns exceptions off, so broken JSON comes back as a discarded value.
  Json j = Json::parse(
      text,
      [&](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxDepth)
          tooDeep = true;
        // Once the limit is hit, later events are refused too, so no more of the document is kept.
        return !tooDeep;
      },
      false);
  // Tested first because refusing events can also leave a discarded value, which would then be
  // reported as a syntax error.
  if (tooDeep) {
    error = "remote template is nested too deeply";
    return std::nullopt;
  }
  if (j.is_discarded() || !j.is_object()) {
    const std::string syntax = j.is_discarded() ? engine::JsonSyntaxError(text) : "";
    error = "remote template is not a JSON object" + (syntax.empty() ? "" : " (" + syntax + ")");
    return std::nullopt;
  }
  RemoteTemplate t;
  auto params = j.find("parameters");
  // A template without parameters is valid and yields an empty map.
  if (params == j.end()) return t;
  if (!params->is_object()) {
    error = "remote template: \"parameters\" is not an object";
    return std::nullopt;
  }
  if (params->size() > kMaxParameters) {
    error = "remote template has " + std::to_string(params->size()) + " parameters; the limit is " +
            std::to_string(kMaxParameters);
    return std::nullopt;
  }
  size_t total = 0;
  for (auto it = params->begin(); it != params->end(); ++it) {
    if (!ValidKey(it.key())) {
      error = "remote template: invalid parameter key \"" + Shown(it.key()) +
              "\" (at most 256 letters, digits and underscores, starting with a letter or underscore)";
      return std::nullopt;
    }
    const Json& p = it.value();
    if (!p.is_object()) {
      // The key has passed ValidKey by now, so it can be printed whole without Shown.
      error = "remote template: parameter \"" + it.key() + "\" is not an object";
      return std::nullopt;
    }
    auto def = p.find("defaultValue");
    if (def == p.end()) continue;  // only conditional values: no default to serve
    if (!def->is_object()) {
      error = "remote template: \"defaultValue\" of \"" + it.key() + "\" is not an object";
      return std::nullopt;
    }
    auto value = def->find("value");
    if (value == def->end()) continue;  // {"useInAppDefault": true}
    // Numbers and booleans do pass: 5 is kept as "5" and true as "true".
    if (value->is_object() || value->is_array() || value->is_null()) {
      error = "remote template: value of \"" + it.key() + "\" is not text";
      return std::nullopt;
    }
    std::string v = AsText(*value);
    // The sum runs over the bytes of the values, not the keys; exactly 1000000 is still accepted.
    total += v.size();
    if (total > kMaxTotalValueLength) {
      error = "remote template values exceed " + std::to_string(kMaxTotalValueLength) + " characters";
      return std::nullopt;
    }
    t.values[it.key()] = std::move(v);
  }
  return t;
}

}  // namespace services
