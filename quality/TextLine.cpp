/*
 * Appends text and numbers to a fixed buffer; size_ is both the length of the line and the place
 * where the next append starts.
 */
#include "quality/TextLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quality {

TextLine& TextLine::operator<<(std::string_view s) {
  const size_t n = std::min(s.size(), kCapacity - size_);
  s.copy(buffer_.data() + size_, n);
  size_ += n;
  return *this;
}

TextLine& TextLine::operator<<(long long v) {
  auto [end, ec] = std::to_chars(buffer_.data() + size_, buffer_.data() + kCapacity, v);
  // On failure size_ stays put, so a number that does not fit is dropped whole, while a string is
  // cut.
  if (ec == std::errc{}) size_ = static_cast<size_t>(end - buffer_.data());
  return *this;
}

TextLine& TextLine::Shortest(float v) {
  auto [end, ec] = std::to_chars(buffer_.data() + size_, buffer_.data() + kCapacity, v);
  if (ec == std::errc{}) size_ = static_cast<size_t>(end - buffer_.data());
  return *this;
}

TextLine& TextLine::Rounded(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounded before printing because printf may settle ties otherwise: 0.25 to one place becomes
  // round(2.5) / 10 = 0.3.
  const double rounded = std::round(v * scale) / scale;
  // snprintf keeps a place for its terminating zero and cuts off what does not fit.
  const size_t room = kCapacity - size_;
  if (room < 2) return *this;
  const int n = std::snprintf(buffer_.data() + size_, room, "%.*f", decimals, rounded);
  // snprintf returns the uncut length, so the count is capped at what was written.
  if (n > 0) size_ += std::min(room - 1, static_cast<size_t>(n));
  return *this;
}

void TextLine::SetIfChanged(std::string& text) const {
  if (text != view()) text.assign(view());
}

}  // namespace quality
