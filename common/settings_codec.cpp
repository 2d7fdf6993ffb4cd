#include "common/settings_codec.h"

#include <algorithm>

namespace tobrek {

namespace {

constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr std::size_t kGroupDigits = 4;

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string EncodeSettingsText(const std::string& plain) {
  std::string digits;
  digits.reserve(plain.size() * kGroupDigits);
  for (unsigned char c : plain) {
    // The 16-bit complement, always four digits with its leading zeros.
    const unsigned complement = 0xFFFFu - c;
    for (int shift = 12; shift >= 0; shift -= 4) digits += kUpperDigits[(complement >> shift) & 0xFu];
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::optional<std::string> DecodeSettingsText(const std::string& stored) {
  if (stored.size() % kGroupDigits != 0) return std::nullopt;
  std::string digits(stored.rbegin(), stored.rend());
  std::string plain;
  plain.reserve(digits.size() / kGroupDigits);
  for (std::size_t at = 0; at < digits.size(); at += kGroupDigits) {
    unsigned value = 0;
    for (std::size_t k = 0; k < kGroupDigits; ++k) {
      const int digit = HexDigitValue(digits[at + k]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    const unsigned code = 0xFFFFu - value;
    if (code > 0x7Fu) return std::nullopt;
    plain += static_cast<char>(code);
  }
  return plain;
}

std::vector<std::uint8_t> StoredTextToBytes(const std::string& stored) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(stored.size() * 2);
  for (char c : stored) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
  }
  return bytes;
}

std::optional<std::string> BytesToStoredText(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string stored;
  stored.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at < bytes.size(); at += 2) {
    // UTF-16LE: low byte first; only ASCII code units belong here.
    if (bytes[at + 1] != 0 || bytes[at] > 0x7F) return std::nullopt;
    stored += static_cast<char>(bytes[at]);
  }
  return stored;
}

}  // namespace tobrek
