#pragma once
// What a window looks like: its pixels as 8-bit RGB, kept in a PPM file
// so that a look can be opened in any viewer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct WindowLook {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width x height x 3, row after row

  bool operator==(const WindowLook&) const = default;
};

// The pixels of an X image in Z format, 32 bits a pixel with blue in the
// lowest byte (the layout of every 24-bit TrueColor screen the X servers
// here give), rows `stride` bytes apart.
WindowLook FromXImage(int width, int height, const std::uint8_t* data, int stride);

// Nothing when the file cannot be read or is no binary PPM of 8-bit
// samples no larger than 8192 x 8192.
std::optional<WindowLook> ReadLook(const std::string& path);
bool WriteLook(const WindowLook& look, const std::string& path);

}  // namespace bench
