#pragma once
// The settings record: the eight lines both programs share through
// Data.ini, in its plain text form.
#include <optional>
#include <string>

namespace tobrek {

struct SettingsRecord {
  int width = 16;          // line 1: board width in cells
  int height = 16;         // line 2: board height in cells
  int hints = 0;           // line 3: -1 one peek, 0 none, n >= 1 that many hints
  int timeLimit = 0;       // line 4: seconds, 0 = no limit
  bool mineIsRate = true;  // line 5: "1/" N when true, N alone when false
  int mineValue = 5;       // line 5: N
  int boardStyle = 1;      // line 6
  int launch = 1;          // line 7: start the game after saving (settings program only)
  int mute = 0;            // line 8: 0 sound on, 1 mute

  bool operator==(const SettingsRecord&) const = default;
};

// The eight lines joined by CR LF, no line break after the last.
std::string FormatSettingsRecord(const SettingsRecord& record);

// The record in `text`, or nothing when the text is damaged: fewer than
// eight lines, a line that is not a 32-bit decimal integer where one is
// needed, or a board width or height outside 1 ... kMaxBoardCells.
std::optional<SettingsRecord> ParseSettingsRecord(const std::string& text);

// The largest board side a file may ask for: 256 cells need 8,256 pixels,
// more than an 8K screen shows, and a picture of hundreds of megabytes.
// A board of 1,000 cells a side would take gigabytes before a single click.
inline constexpr int kMaxBoardCells = 256;

}  // namespace tobrek
