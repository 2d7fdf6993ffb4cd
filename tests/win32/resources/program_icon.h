#pragma once
// Looks at a program's icon the way Windows shows it: the images its icon
// resource holds, and the icon drawn at one size over a known background.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "resources/win32/resource_bytes.h"
#include "resources/win32/resource_ids.h"

namespace tobrek::testing {

// The sizes Windows asks a program's icon for: the small and large icons
// at 100 to 200 % and the folder views, in the order the icon holds them.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 256};

struct IconImageFacts {
  int size = 0;  // as the icon's directory names it
  bool png = false;
  int width = 0, height = 0, bitsPerPixel = 0;  // of a bitmap image
};

inline std::uint32_t LittleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | bytes.at(at + k);
  return value;
}

// The program icon's directory (a six-byte header, then fourteen bytes an
// image) and what each image it names starts with.
inline std::vector<IconImageFacts> ProgramIconImages(HMODULE module) {
  const auto group = ResourceBytes(module, MAKEINTRESOURCEW(TOBREK_PROGRAM_ICON), RT_GROUP_ICON);
  std::vector<IconImageFacts> images;
  if (group.size() < 6) return images;
  for (std::uint32_t k = 0; k < LittleEndian(group, 4, 2); ++k) {
    const std::size_t entry = 6 + 14 * k;
    IconImageFacts facts;
    facts.size = group.at(entry) == 0 ? 256 : group.at(entry);
    const auto image = ResourceBytes(module, MAKEINTRESOURCEW(LittleEndian(group, entry + 12, 2)), RT_ICON);
    facts.png = image.size() >= 8 && image[0] == 0x89 && image[1] == 'P' && image[2] == 'N' && image[3] == 'G';
    if (!facts.png && image.size() >= 40) {
      facts.width = static_cast<int>(LittleEndian(image, 4, 4));
      facts.height = static_cast<int>(LittleEndian(image, 8, 4));
      facts.bitsPerPixel = static_cast<int>(LittleEndian(image, 14, 2));
    }
    images.push_back(facts);
  }
  return images;
}

// The program icon drawn at `size` pixels over `background`: 0xRRGGBB, rows
// top down; empty when Windows found no icon to draw.
inline std::vector<std::uint32_t> DrawnProgramIcon(HMODULE module, int size, std::uint32_t background) {
  HICON icon = static_cast<HICON>(
      LoadImageW(module, MAKEINTRESOURCEW(TOBREK_PROGRAM_ICON), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  if (icon == nullptr) return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;  // top down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + size * size, background);
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  GdiFlush();
  std::vector<std::uint32_t> drawn(pixels, pixels + size * size);
  for (std::uint32_t& pixel : drawn) pixel &= 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DestroyIcon(icon);
  return drawn;
}

// Both programs' icons are a raised board cell: a dark outline, lit from
// above (a white bevel over the face) and shaded below (a grey one), on a
// transparent margin. Looked at down a column clear of the picture inside.
inline void ExpectRaisedCell(const std::vector<std::uint32_t>& icon, int size, std::uint32_t background) {
  ASSERT_EQ(icon.size(), static_cast<std::size_t>(size * size)) << size << " px";
  const int x = size / 4;
  auto firstAfter = [&](int y, int step, std::vector<std::uint32_t> skipped) {
    while (y >= 0 && y < size && std::find(skipped.begin(), skipped.end(), icon[y * size + x]) != skipped.end())
      y += step;
    return y >= 0 && y < size ? icon[y * size + x] : background;
  };
  constexpr std::uint32_t kOutline = 0x303030, kLight = 0xFFFFFF, kShade = 0x808080;
  EXPECT_EQ(icon[0], background) << size << " px: the corner is transparent";
  EXPECT_EQ(firstAfter(0, 1, {background}), kOutline) << size << " px";
  EXPECT_EQ(firstAfter(0, 1, {background, kOutline}), kLight) << size << " px: lit from above";
  EXPECT_EQ(firstAfter(size - 1, -1, {background, kOutline}), kShade) << size << " px: shaded below";
}

}  // namespace tobrek::testing
