#pragma once
// The stored bytes of a plain settings record, worked out here on their
// own: each character as four upper-case hex digits of its complement, the
// digits reversed, every digit followed by a zero byte.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tobrek::testing {

inline std::vector<std::uint8_t> StoredBytes(const std::string& plain) {
  std::string digits;
  for (unsigned char c : plain) {
    char group[8];
    std::snprintf(group, sizeof group, "%04X", 0xFFFF - c);
    digits += group;
  }
  std::vector<std::uint8_t> bytes;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    bytes.push_back(static_cast<std::uint8_t>(*it));
    bytes.push_back(0);
  }
  return bytes;
}

}  // namespace tobrek::testing
