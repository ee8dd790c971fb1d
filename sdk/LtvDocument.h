#pragma once
// The lifetime-value document ("LTVjson_Android"): five one-day revenue thresholds.
#include <string_view>

namespace sdk {

struct LtvThresholds {
  double top10, top20, top30, top40, top50;
};

/// Reads the thresholds the document gives into `io` (as 32-bit floats, like the game's
/// own fields); keys absent, of another type or beyond a float's range keep their value.
/// False when the text is not a document with an "ltvjson" object.
bool ReadLtvDocument(std::string_view text, LtvThresholds& io);

}  // namespace sdk
