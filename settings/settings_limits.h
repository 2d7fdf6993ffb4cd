#pragma once
// What the settings program offers for each line of the settings record:
// the bars' ranges (the defaults are those SettingsRecord starts with).
// The width and height maxima depend on the screen (CellsThatFit).
namespace tobrek {

struct ValueRange {
  int minimum;
  int maximum;
};

// A board this many cells across or down always fits a screen.
inline constexpr int kMinimumBoardCells = 9;
inline constexpr ValueRange kHintRange{-1, 10};
inline constexpr ValueRange kTimeLimitRange{0, 999};
inline constexpr ValueRange kMineRateRange{2, 8};
inline constexpr int kMinimumMineCount = 10;

// The most mines a count may ask for on a board of this size.
constexpr int MaximumMineCount(int width, int height) { return (width - 1) * (height - 1); }

}  // namespace tobrek
