// DeviceProfile::FromJson on arbitrary bytes: a profile the engine can use, or an error.
// A usable profile has a sane screen that its cutouts leave mostly free, and frames of
// its model within the bounds a given frame length has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/engine/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto profile = engine::DeviceProfile::FromJson(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!profile) {
    if (error.empty()) std::abort();
    return 0;
  }
  using engine::DeviceProfile;
  const DeviceProfile& p = *profile;
  const auto sane = [](int side) { return side >= 1 && side <= DeviceProfile::kMaxNativePixels; };
  if (!sane(p.nativeWidth) || !sane(p.nativeHeight) || p.processorCount <= 0) std::abort();
  if (2 * (p.cutout.left + p.cutout.right) >= p.screenWidth() || 2 * (p.cutout.top + p.cutout.bottom) >= p.screenHeight())
    std::abort();
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{p.nativeWidth, p.nativeHeight}, std::pair{16384, 16384}})
    for (const char* scene : {"Game", "Menu"}) {
      const double frame = p.FrameSeconds(scene, width, height, 2);
      if (!(frame >= DeviceProfile::kMinFrameSeconds && frame <= DeviceProfile::kMaxFrameSeconds)) std::abort();
    }
  return 0;
}
