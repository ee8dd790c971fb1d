// The ad configuration reader on arbitrary bytes, as a remote text: it never crashes,
// a text it refuses leaves the document held, and the network flags never fall.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/engine/Engine.h"
#include "sdk/PlaceholderReader.h"

namespace {
std::array<bool, 9> Flags(const sdk::PlaceholderReader& r) {
  return {r.DoubleAdsEnabled, r.isMaxEnabled,     r.isAdmobEnabled, r.areInterAdmob, r.areInterMax,
          r.areRewardedAdmob, r.areRewardedMax, r.areBannerAdmob, r.areBannerMax};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // One run's reader, kept across inputs as a run keeps it through its fetches.
  [[maybe_unused]] static const engine::Engine* run = new engine::Engine();
  sdk::PlaceholderReader& reader = sdk::PlaceholderReader::Instance();
  const bool heldBefore = reader.root.has_value();
  const std::array<bool, 9> before = Flags(reader);
  try {
    reader.setRemoteJson(text);
  } catch (const std::runtime_error&) {
    if (size < 50 || reader.root.has_value() != heldBefore) std::abort();
  }
  if (size < 50 && reader.root.has_value() != heldBefore) std::abort();
  const std::array<bool, 9> after = Flags(reader);
  for (size_t i = 0; i < after.size(); ++i)
    if (before[i] && !after[i]) std::abort();
  // Every lookup answers, whatever the document held.
  for (int p = -1; p <= 14; ++p) (void)reader.getPlceHolderObj(static_cast<sdk::Placeholders>(p));
  for (const char* name : {"BannerAds", "Mrect", "OpenAds", "RVInters", "Configs", "Menu"})
    (void)reader.getPlceHolderObj(std::string(name));
  // A fresh reader now and then, so documents do not all meet raised flags.
  if (size % 7 == 0) reader.ResetForTest();
  return 0;
}
