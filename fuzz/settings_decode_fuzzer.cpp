// File bytes through every stage of the decoder. Beyond not crashing, a
// text that decodes must encode back to itself (in upper case), and a
// record that parses must survive its own write and read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/settings_codec.h"
#include "common/settings_file.h"
#include "common/settings_record.h"

namespace {

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tobrek;
  const std::vector<std::uint8_t> bytes(data, data + size);

  const std::optional<std::string> stored = BytesToStoredText(bytes);
  if (stored && StoredTextToBytes(*stored) != bytes) std::abort();

  // The decoder on its own, fed the raw bytes as text too.
  const std::string raw(reinterpret_cast<const char*>(data), size);
  for (const std::string* text : {&raw, stored ? &*stored : nullptr}) {
    if (text == nullptr) continue;
    const std::optional<std::string> plain = DecodeSettingsText(*text);
    if (!plain) continue;
    if (EncodeSettingsText(*plain) != UpperCase(*text)) std::abort();
    ParseSettingsRecord(*plain);
  }

  // The record text parser on raw bytes.
  if (const std::optional<SettingsRecord> record = ParseSettingsRecord(raw)) {
    if (ParseSettingsRecord(FormatSettingsRecord(*record)) != record) std::abort();
  }

  const std::optional<SettingsRecord> record = ParseSettingsBytes(bytes);
  if (record) {
    const std::vector<std::uint8_t> again = StoredTextToBytes(EncodeSettingsText(FormatSettingsRecord(*record)));
    if (ParseSettingsBytes(again) != record) std::abort();
  }
  return 0;
}
