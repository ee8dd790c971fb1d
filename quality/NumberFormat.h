#pragma once
// Number texts of the frame-rate lines, as the game formats them.
#include <string>

namespace quality {

/// The shortest text that reads back as the same float ("16.666666", "1920").
std::string ShortestText(float value);
/// Rounded half away from zero to `decimals` places ("0" and "0.0" formats).
std::string RoundedText(double value, int decimals);

}  // namespace quality
