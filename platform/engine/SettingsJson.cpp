#include "platform/engine/SettingsJson.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/StoredSettings.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json FloatJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  // The float's shortest digits, read as a double, print as those digits again;
  // for the rare float they miss once rounded twice, the exact double is used.
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, f).ptr;
  double d = 0;
  std::from_chars(digits, end, d);
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

Json ValueJson(const SettingValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return *i;
  if (const auto* f = std::get_if<float>(&value)) return FloatJson(*f);
  return std::get<std::string>(value);
}

const char* TypeName(SettingType type) {
  switch (type) {
    case SettingType::Int: return "int";
    case SettingType::Float: return "float";
    case SettingType::String: break;
  }
  return "string";
}

}  // namespace

std::string SettingsToJson(const StoredSettings& settings) {
  Json list = Json::array();
  for (const SettingEntry& e : settings.Entries())
    list.push_back(Json{{"key", e.key}, {"type", TypeName(e.type())}, {"value", ValueJson(e.value)}});
  Json doc;
  doc["settings"] = std::move(list);
  return doc.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
