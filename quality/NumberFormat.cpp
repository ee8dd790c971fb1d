/*
 * Formats each number in a temporary TextLine and copies the view into a string before that buffer
 * is gone.
 */
#include "quality/NumberFormat.h"

#include "quality/TextLine.h"

namespace quality {

std::string ShortestText(float value) { return std::string(TextLine().Shortest(value).view()); }

std::string RoundedText(double value, int decimals) { return std::string(TextLine().Rounded(value, decimals).view()); }

}  // namespace quality
