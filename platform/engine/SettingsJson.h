#pragma once
// The stored settings as JSON, for `citydrive settings` and tests.
#include <string>

namespace engine {

class StoredSettings;

/// {"settings": [{"key": ..., "type": "int"|"float"|"string", "value": ...}]}
/// sorted by key. A float is written with the fewest digits that read back as
/// the same float; JSON has no NaN or infinity, so those are the strings "NaN",
/// "Infinity" and "-Infinity". Bytes that are not UTF-8 become U+FFFD.
std::string SettingsToJson(const StoredSettings& settings);

}  // namespace engine
