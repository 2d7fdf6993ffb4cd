#pragma once
// The desktop's colours that both programs paint with: the button face and
// the four shades of a 3-D border, and the text and background of a window.
#include <cstdint>

namespace tobrek {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

struct SystemColours {
  Rgb face;        // button face: tiles, the settings window's background
  Rgb light;       // 3-D light: the outer top-left of a raised border
  Rgb highlight;   // the inner top-left of a raised border
  Rgb shadow;      // the inner bottom-right of a raised border
  Rgb darkShadow;  // the outer bottom-right of a raised border
  Rgb text;        // window text
  bool operator==(const SystemColours&) const = default;
};

// The classic light set: black digits, navy fours and covered cells stay
// apart from empty ones on it.
SystemColours ClassicLightColours();

// True when the colour's lightness (the mean of its brightest and darkest
// channel) is below one half.
bool IsDark(Rgb colour);

// How far apart two colours stand for the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (the same) to 21 (black on white).
double ContrastRatio(Rgb one, Rgb other);

// Greyed text that stays legible on `background`: the desktop's grey-text
// colour, unless it stands out less than 4.5 : 1; then (109, 109, 109), the
// grey current Windows itself uses, or the first grey below it that stands
// out 4.5 : 1 on a box too dark for that one.
Rgb LegibleGreyText(Rgb grey, Rgb background);

// The desktop's colours, unless its button face is dark: the tiles' black
// and navy figures would then all but vanish, so the classic light set
// stands in.
SystemColours LegibleColours(const SystemColours& desktop);

}  // namespace tobrek
