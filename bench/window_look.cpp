#include "bench/window_look.h"

#include <fstream>

namespace bench {

WindowLook FromXImage(int width, int height, const std::uint8_t* data, int stride) {
  WindowLook look{width, height, {}};
  look.rgb.reserve(std::size_t(width) * std::size_t(height) * 3);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* pixel = data + std::size_t(y) * std::size_t(stride);
    for (int x = 0; x < width; ++x, pixel += 4) look.rgb.insert(look.rgb.end(), {pixel[2], pixel[1], pixel[0]});
  }
  return look;
}

std::optional<WindowLook> ReadLook(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  WindowLook look;
  int maximum = 0;
  if (!(file >> magic >> look.width >> look.height >> maximum) || magic != "P6" || maximum != 255) return std::nullopt;
  if (look.width <= 0 || look.height <= 0 || look.width > 8192 || look.height > 8192) return std::nullopt;
  file.get();  // the one blank after the header
  look.rgb.resize(std::size_t(look.width) * std::size_t(look.height) * 3);
  if (!file.read(reinterpret_cast<char*>(look.rgb.data()), std::streamsize(look.rgb.size()))) return std::nullopt;
  return look;
}

bool WriteLook(const WindowLook& look, const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << "P6\n" << look.width << ' ' << look.height << "\n255\n";
  file.write(reinterpret_cast<const char*>(look.rgb.data()), std::streamsize(look.rgb.size()));
  return bool(file.flush());
}

}  // namespace bench
