// The Remote Config template reader on arbitrary bytes: a template within the
// service's limits, or a one-line error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/RemoteTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<services::RemoteTemplate> t = services::RemoteTemplate::Parse(text, error);
  if (!t) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  if (t->values.size() > services::RemoteTemplate::kMaxParameters) std::abort();
  size_t total = 0;
  for (const auto& [key, value] : t->values) {
    if (key.empty() || key.size() > services::RemoteTemplate::kMaxKeyLength) std::abort();
    total += value.size();
  }
  if (total > services::RemoteTemplate::kMaxTotalValueLength) std::abort();
  return 0;
}
