#pragma once
// The names a new file bears beside the one it replaces until it takes its
// place: "<prefix><process>-<count>-<attempt>", unique to its writer, and
// read back to tell whose a file left behind is. Each platform chooses the
// prefix (hidden where names can hide).
#include <optional>
#include <string>
#include <string_view>

namespace tobrek {

// A new name for the process `process`.
std::string TemporaryNameFor(std::string_view prefix, unsigned long process, unsigned attempt);

// The writing process a name made by TemporaryNameFor with `prefix` names;
// nothing for any other name.
std::optional<unsigned long> WriterInTemporaryName(std::string_view entry, std::string_view prefix);

}  // namespace tobrek
