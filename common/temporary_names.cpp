#include "common/temporary_names.h"

#include <atomic>
#include <charconv>

namespace tobrek {

namespace {

// A decimal number at the front of `text`, taken off it; nothing when the
// text does not start with a digit.
std::optional<unsigned long> TakeNumber(std::string_view& text) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

}  // namespace

std::string TemporaryNameFor(std::string_view prefix, unsigned long process, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  return std::string(prefix) + std::to_string(process) + "-" + std::to_string(counter.fetch_add(1) + 1) + "-" +
         std::to_string(attempt);
}

std::optional<unsigned long> WriterInTemporaryName(std::string_view entry, std::string_view prefix) {
  if (!entry.starts_with(prefix)) return std::nullopt;
  entry.remove_prefix(prefix.size());
  const std::optional<unsigned long> process = TakeNumber(entry);
  for (int part = 0; part < 2; ++part) {
    if (!entry.starts_with('-')) return std::nullopt;
    entry.remove_prefix(1);
    if (!TakeNumber(entry)) return std::nullopt;
  }
  if (!process || *process == 0 || !entry.empty()) return std::nullopt;
  return process;
}

}  // namespace tobrek
