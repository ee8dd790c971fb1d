/*
 * Parses a JSON text and copies up to five numbers from its "ltvjson" object into the caller's
 * thresholds, leaving each one it cannot use as it was.
 */
#include "sdk/LtvDocument.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace sdk {

bool ReadLtvDocument(std::string_view text, LtvThresholds& io) {
  // The last argument turns off exceptions: malformed text yields a discarded value, which is not
  // an object and fails the next check.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return false;
  auto it = j.find("ltvjson");
  if (it == j.end() || !it->is_object()) return false;
  auto read = [&](const char* key, double& out) {
    auto v = it->find(key);
    if (v == it->end() || !v->is_number()) return;
    double d = v->get<double>();
    // A value a float cannot hold would make the conversion undefined; keep the old one.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return;
    // The field is a double but keeps float precision: 0.1 is stored as about 0.100000001.
    out = static_cast<float>(d);
  };
  read("AdLTV_OneDay_Top10Percent", io.top10);
  read("AdLTV_OneDay_Top20Percent", io.top20);
  read("AdLTV_OneDay_Top30Percent", io.top30);
  read("AdLTV_OneDay_Top40Percent", io.top40);
  read("AdLTV_OneDay_Top50Percent", io.top50);
  return true;
}

}  // namespace sdk
