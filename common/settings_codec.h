#pragma once
// The stored form of the settings record: each character as the four
// upper-case hex digits of its 16-bit complement, the digit string
// reversed, written as UTF-16LE code units without byte order mark.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tobrek {

// Plain text (ASCII) to stored text.
std::string EncodeSettingsText(const std::string& plain);

// Stored text to plain text; nothing when the text is not a whole number
// of four-digit hex groups (either letter case), or a group decodes to a
// character outside ASCII.
std::optional<std::string> DecodeSettingsText(const std::string& stored);

// Stored text to its file bytes and back (nothing for an odd byte count or
// a code unit that is not ASCII).
std::vector<std::uint8_t> StoredTextToBytes(const std::string& stored);
std::optional<std::string> BytesToStoredText(const std::vector<std::uint8_t>& bytes);

}  // namespace tobrek
