// The lifetime-value reader on arbitrary bytes: it never crashes, a text it refuses
// changes nothing, and every threshold it keeps is a finite float.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk/LtvDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  sdk::LtvThresholds t{0.5, 0.4, 0.3, 0.2, 0.1};
  const bool read = sdk::ReadLtvDocument(text, t);
  const double values[] = {t.top10, t.top20, t.top30, t.top40, t.top50};
  const double before[] = {0.5, 0.4, 0.3, 0.2, 0.1};
  for (size_t i = 0; i < 5; ++i) {
    if (!std::isfinite(values[i])) std::abort();
    if (!read && values[i] != before[i]) std::abort();
  }
  return 0;
}
