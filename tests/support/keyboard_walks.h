#pragma once
// Walks through the settings window with the keyboard alone, the same on
// every platform: from a stored file whose choices are not the first
// options, some keys, then OK; and what OK must store. Tab and Shift+Tab
// stop once at each group of options, on its chosen button (at each
// button while none is chosen); the arrows
// move round the group and choose; Space on the chosen button changes
// nothing; arrows on a check box do nothing.
#include <ostream>
#include <vector>

namespace tobrek::testing {

enum class WalkKey { Tab, BackTab, Up, Down, Left, Right, Space };

struct KeyboardWalk {
  const char* what;
  const char* stored;  // Data.ini before, in plain text
  std::vector<WalkKey> keys;
  const char* saved;  // what OK leaves there
};

// A count of 40 on 16 x 16 with green tiles; a rate of 1 in 6 with blue
// ones, or with a style no option stands for. The game is not started.
inline constexpr char kCountGreen[] = "16\r\n16\r\n0\r\n0\r\n40\r\n3\r\n0\r\n0";
inline constexpr char kRateBlue[] = "16\r\n16\r\n0\r\n0\r\n1/6\r\n2\r\n0\r\n0";
inline constexpr char kRateNoStyle[] = "16\r\n16\r\n0\r\n0\r\n1/6\r\n7\r\n0\r\n0";

// Failures name the walk, not its bytes.
inline void PrintTo(const KeyboardWalk& walk, std::ostream* out) { *out << walk.what; }

inline std::vector<WalkKey> Repeat(WalkKey key, int times, std::vector<WalkKey> then = {}) {
  std::vector<WalkKey> keys(static_cast<std::size_t>(times), key);
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

inline const std::vector<KeyboardWalk>& KeyboardWalks() {
  using enum WalkKey;
  static const std::vector<KeyboardWalk> walks = {
      {"Tab to the mine options lands on the count; Space keeps it", kCountGreen, Repeat(Tab, 5, {Space}), kCountGreen},
      {"Tab to the style options lands on green; Space keeps it", kCountGreen, Repeat(Tab, 6, {Space}), kCountGreen},
      {"Up from the count chooses the rate, clamped to 8", kCountGreen, Repeat(Tab, 5, {Up}),
       "16\r\n16\r\n0\r\n0\r\n1/8\r\n3\r\n0\r\n0"},
      {"Down from the count wraps round to the rate", kCountGreen, Repeat(Tab, 5, {Down}),
       "16\r\n16\r\n0\r\n0\r\n1/8\r\n3\r\n0\r\n0"},
      {"Right from green wraps round to silver", kCountGreen, Repeat(Tab, 6, {Right}),
       "16\r\n16\r\n0\r\n0\r\n40\r\n1\r\n0\r\n0"},
      {"Right from blue chooses green", kRateBlue, Repeat(Tab, 6, {Right}), "16\r\n16\r\n0\r\n0\r\n1/6\r\n3\r\n0\r\n0"},
      {"Left from blue to silver, and on round to green", kRateBlue, Repeat(Tab, 6, {Left, Left}),
       "16\r\n16\r\n0\r\n0\r\n1/6\r\n3\r\n0\r\n0"},
      {"Shift+Tab from the width bar reaches blue after the buttons and boxes", kRateBlue, Repeat(BackTab, 5, {Left}),
       "16\r\n16\r\n0\r\n0\r\n1/6\r\n1\r\n0\r\n0"},
      {"Shift+Tab on to the rate; Space keeps it; Down chooses the count", kRateBlue, Repeat(BackTab, 6, {Space, Down}),
       "16\r\n16\r\n0\r\n0\r\n10\r\n2\r\n0\r\n0"},
      {"Tab out of the options and back keeps the choice", kRateBlue, Repeat(Tab, 6, {Right, Tab, BackTab, Space}),
       "16\r\n16\r\n0\r\n0\r\n1/6\r\n3\r\n0\r\n0"},
      {"With no style chosen each style option is a stop; Space chooses", kRateNoStyle, Repeat(Tab, 7, {Space}),
       "16\r\n16\r\n0\r\n0\r\n1/6\r\n2\r\n0\r\n0"},
      {"With no style chosen Tab passes the style options by", kRateNoStyle, Repeat(Tab, 9, {Space}),
       "16\r\n16\r\n0\r\n0\r\n1/6\r\n7\r\n1\r\n0"},
      {"Arrows on a check box change nothing; Space turns it", kRateBlue, Repeat(Tab, 7, {Right, Down, Space}),
       "16\r\n16\r\n0\r\n0\r\n1/6\r\n2\r\n1\r\n0"},
  };
  return walks;
}

}  // namespace tobrek::testing
