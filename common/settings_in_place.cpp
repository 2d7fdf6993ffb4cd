#include "common/settings_in_place.h"

#include "common/settings_codec.h"
#include "common/settings_file_facts.h"

namespace tobrek {

namespace {

// Each plain character stands as four stored digits of two bytes each.
constexpr std::uintmax_t kBytesPerCharacter = 8;

}  // namespace

std::vector<std::uint8_t> StoredBytesOfPlain(const std::string& plain) {
  return StoredTextToBytes(EncodeSettingsText(plain));
}

std::vector<std::uint8_t> InPlaceFirstBytes(const std::string& plain, std::uintmax_t oldSize) {
  const std::uintmax_t exactSize = plain.size() * kBytesPerCharacter;
  if (oldSize <= exactSize || oldSize > kMaxSettingsFileBytes) return StoredBytesOfPlain(plain);
  const std::size_t zeros = static_cast<std::size_t>((oldSize - exactSize) / kBytesPerCharacter);
  return StoredBytesOfPlain(std::string(zeros, '0') + plain);
}

}  // namespace tobrek
