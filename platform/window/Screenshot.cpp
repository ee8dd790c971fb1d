#include "platform/window/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace window {

std::string Screenshot::Save(const std::string& file, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 3;
  std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows start at the bottom; a PNG's at the top: write from the last row with a negative stride.
  errno = 0;
  if (!stbi_write_png(file.c_str(), width, height, 3, pixels.data() + row * static_cast<size_t>(height - 1),
                      -static_cast<int>(row)))
    return errno ? std::strerror(errno) : "the PNG could not be written";
  return "";
}

}  // namespace window
