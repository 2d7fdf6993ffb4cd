#include "common/system_colours.h"

#include <algorithm>
#include <cmath>

namespace tobrek {

SystemColours ClassicLightColours() {
  return {.face = {240, 240, 240},
          .light = {227, 227, 227},
          .highlight = {255, 255, 255},
          .shadow = {160, 160, 160},
          .darkShadow = {105, 105, 105},
          .text = kBlack};
}

bool IsDark(Rgb colour) {
  const int brightest = std::max({colour.red, colour.green, colour.blue});
  const int darkest = std::min({colour.red, colour.green, colour.blue});
  return brightest + darkest < 255;
}

namespace {

double Luminance(Rgb colour) {
  auto linear = [](std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

}  // namespace

double ContrastRatio(Rgb one, Rgb other) {
  const double a = Luminance(one), b = Luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb LegibleGreyText(Rgb grey, Rgb background) {
  constexpr double kLegible = 4.5;
  if (ContrastRatio(grey, background) >= kLegible) return grey;
  // Windows' own grey, a shade darker still on a box that is not quite
  // white (#EFEFEF gives it 4.49 : 1).
  std::uint8_t level = 109;
  while (level > 0 && ContrastRatio({level, level, level}, background) < kLegible) --level;
  return {level, level, level};
}

SystemColours LegibleColours(const SystemColours& desktop) {
  return IsDark(desktop.face) ? ClassicLightColours() : desktop;
}

}  // namespace tobrek
