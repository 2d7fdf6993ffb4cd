/*
 * Reads the melody shorthand into timed notes. ParseLine cuts the text into tokens and walks them
 * with a running tick, using LengthTicks for the part after the colon and KeyNumber for the part
 * before it. Malformed text ends in an exception, so a caller gets either the whole line or
 * nothing.
 */
#include "notation.h"

#include <stdexcept>
#include <string>

namespace tobrek::media {
namespace {

// Words split at blanks; a bar line is a word of its own even when it
// touches its neighbours.
std::vector<std::string_view> Tokens(std::string_view line) {
  // The tokens are views into the caller's text, so that text must outlive them.
  std::vector<std::string_view> tokens;
  auto isBlank = [](char c) { return c == ' ' || c == '\n' || c == '\t'; };
  std::size_t at = 0;
  while (at < line.size()) {
    if (isBlank(line[at])) {
      ++at;
    } else if (line[at] == '|') {
      tokens.push_back(line.substr(at++, 1));
    } else {
      std::size_t end = at;
      while (end < line.size() && !isBlank(line[end]) && line[end] != '|') ++end;
      tokens.push_back(line.substr(at, end - at));
      at = end;
    }
  }
  return tokens;
}

}  // namespace

int KeyNumber(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad pitch: " + std::string(name));
  // Accidentals add up and may cross the octave: Bb5 is 12 * 6 + 11 - 1 = 82, and B#4 is 60 + 12 =
  // 72, the same key as C5.
  int pitchClass = kSteps[name[0] - 'A'];
  std::size_t at = 1;
  for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) pitchClass += name[at] == '#' ? 1 : -1;
  if (at >= name.size()) throw std::invalid_argument("pitch without octave: " + std::string(name));
  const int octave = std::stoi(std::string(name.substr(at)));
  return 12 * (octave + 1) + pitchClass;
}

int LengthTicks(std::string_view length) {
  if (length.empty()) throw std::invalid_argument("empty length");
  int ticks = 0;
  switch (length[0]) {
    case 'w':
      ticks = 4 * kTicksPerQuarter;
      break;
    case 'h':
      ticks = 2 * kTicksPerQuarter;
      break;
    case 'q':
      ticks = kTicksPerQuarter;
      break;
    case 'e':
      ticks = kTicksPerQuarter / 2;
      break;
    case 's':
      ticks = kTicksPerQuarter / 4;
      break;
    default:
      throw std::invalid_argument("bad length: " + std::string(length));
  }
  // The division is exact for all five letters: even a sixteenth, 120 ticks, becomes 180.
  if (length.size() == 2 && length[1] == '.') return ticks * 3 / 2;
  if (length.size() != 1) throw std::invalid_argument("bad length: " + std::string(length));
  return ticks;
}

std::vector<Note> ParseLine(std::string_view line, int startTick, int barTicks, int velocity) {
  std::vector<Note> notes;
  int tick = startTick;
  int barStart = startTick;
  for (std::string_view token : Tokens(line)) {
    if (token == "|") {
      // The length is measured from the previous bar line, so a leading or doubled bar line counts
      // as a bar of 0 ticks and throws.
      if (tick - barStart != barTicks)
        throw std::invalid_argument("bar of " + std::to_string(tick - barStart) + " ticks before tick " +
                                    std::to_string(tick));
      barStart = tick;
      continue;
    }
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("token without length: " + std::string(token));
    const int length = LengthTicks(token.substr(colon + 1));
    const std::string_view pitch = token.substr(0, colon);
    if (pitch != "r") notes.push_back({tick, length, KeyNumber(pitch), velocity});
    tick += length;
  }
  // A line may end with or without a bar line. After a closing one tick equals barStart and there
  // is nothing left to check; otherwise the last bar must be full too.
  if (tick != barStart && tick - barStart != barTicks)
    throw std::invalid_argument("last bar of " + std::to_string(tick - barStart) + " ticks");
  return notes;
}

}  // namespace tobrek::media
