#pragma once
// A line of text built in a fixed buffer: what a text rebuilt every frame is made of, so that
// the frame allocates nothing and the text is set only when it changes.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quality {

class TextLine {
 public:
  /// Text beyond the buffer is cut off.
  TextLine& operator<<(std::string_view s);
  TextLine& operator<<(long long v);
  TextLine& operator<<(int v) { return *this << static_cast<long long>(v); }
  /// The shortest text that reads back as the same float ("16.666666", "1920").
  TextLine& Shortest(float v);
  /// Rounded half away from zero to `decimals` places ("0" and "0.0" formats).
  TextLine& Rounded(double v, int decimals);
  std::string_view view() const { return {buffer_.data(), size_}; }
  /// Sets `text` to the line unless it already reads so; an assignment keeps its capacity.
  void SetIfChanged(std::string& text) const;

 private:
  static constexpr size_t kCapacity = 256;
  std::array<char, kCapacity> buffer_;
  size_t size_ = 0;
};

}  // namespace quality
