// DeviceProfile::FromJson on arbitrary bytes: a profile the engine can use, or an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto profile = engine::DeviceProfile::FromJson(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!profile) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (profile->nativeWidth <= 0 || profile->nativeHeight <= 0 || profile->processorCount <= 0) std::abort();
  return 0;
}
