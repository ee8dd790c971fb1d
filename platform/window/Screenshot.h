#pragma once
// Writes what the bound read framebuffer holds to a PNG file.
#include <string>

namespace window {

class Screenshot {
 public:
  /// The bottom-left `width` x `height` pixels, top row first as images are stored; "" or the reason it failed.
  static std::string Save(const std::string& file, int width, int height);
};

}  // namespace window
