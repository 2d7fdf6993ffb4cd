#include "common/settings_record.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tobrek {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kRecordLines = 8;

// An optional minus sign and at least one digit, nothing else, within
// 32 bits. Leading zeros are harmless; a plus sign, a blank or an empty
// line is damage.
std::optional<int> ParseWholeNumber(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The first `count` lines of `text` split at CR LF, or fewer when the text
// has fewer.
std::vector<std::string_view> SplitLines(std::string_view text, int count) {
  std::vector<std::string_view> lines;
  while (static_cast<int>(lines.size()) < count) {
    const std::size_t at = text.find(kLineBreak);
    if (at == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at + kLineBreak.size());
  }
  return lines;
}

}  // namespace

std::string FormatSettingsRecord(const SettingsRecord& record) {
  const std::string mines =
      record.mineIsRate ? "1/" + std::to_string(record.mineValue) : std::to_string(record.mineValue);
  const std::string lines[kRecordLines] = {
      std::to_string(record.width),
      std::to_string(record.height),
      std::to_string(record.hints),
      std::to_string(record.timeLimit),
      mines,
      std::to_string(record.boardStyle),
      std::to_string(record.launch),
      std::to_string(record.mute),
  };
  std::string text;
  for (int i = 0; i < kRecordLines; ++i) {
    if (i > 0) text += kLineBreak;
    text += lines[i];
  }
  return text;
}

std::optional<SettingsRecord> ParseSettingsRecord(const std::string& text) {
  const std::vector<std::string_view> lines = SplitLines(text, kRecordLines);
  if (static_cast<int>(lines.size()) < kRecordLines) return std::nullopt;

  // Line 5 in rate form: only what follows the first "/" counts.
  std::string_view mineLine = lines[4];
  const std::size_t slash = mineLine.find('/');
  const bool mineIsRate = slash != std::string_view::npos;
  if (mineIsRate) mineLine.remove_prefix(slash + 1);

  const std::optional<int> width = ParseWholeNumber(lines[0]);
  const std::optional<int> height = ParseWholeNumber(lines[1]);
  const std::optional<int> hints = ParseWholeNumber(lines[2]);
  const std::optional<int> timeLimit = ParseWholeNumber(lines[3]);
  const std::optional<int> mineValue = ParseWholeNumber(mineLine);
  const std::optional<int> boardStyle = ParseWholeNumber(lines[5]);
  const std::optional<int> launch = ParseWholeNumber(lines[6]);
  const std::optional<int> mute = ParseWholeNumber(lines[7]);
  if (!width || !height || !hints || !timeLimit || !mineValue || !boardStyle || !launch || !mute) {
    return std::nullopt;
  }
  // No window could hold a board beyond these bounds.
  if (*width < 1 || *width > kMaxBoardCells || *height < 1 || *height > kMaxBoardCells) {
    return std::nullopt;
  }

  SettingsRecord record;
  record.width = *width;
  record.height = *height;
  record.hints = *hints;
  record.timeLimit = *timeLimit;
  record.mineIsRate = mineIsRate;
  record.mineValue = *mineValue;
  record.boardStyle = *boardStyle;
  record.launch = *launch;
  record.mute = *mute;
  return record;
}

}  // namespace tobrek
