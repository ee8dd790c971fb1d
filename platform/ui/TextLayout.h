#pragma once
// Text laid out in a rectangle: wrapped at spaces, a new paragraph at each line break.
// The window measures with its font; checks without a window use a generous estimate.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Width in pixels of one line at a pixel size.
using TextMeasure = std::function<float(std::string_view line, float size)>;

/// Line height as a multiple of the pixel size.
inline constexpr float kTextLineHeight = 1.15f;

/// The lines of `text` within `width` pixels; a word wider than that keeps a line to itself.
std::vector<std::string> WrapText(const std::string& text, float size, float width, const TextMeasure& measure);
/// The width of the UI's sans-serif font, rounded up per character so a line that fits by it fits when drawn.
float EstimateTextWidth(std::string_view line, float size);

}  // namespace engine
