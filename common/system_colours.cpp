#include "common/system_colours.h"

#include <algorithm>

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

SystemColours LegibleColours(const SystemColours& desktop) {
  return IsDark(desktop.face) ? ClassicLightColours() : desktop;
}

}  // namespace tobrek
