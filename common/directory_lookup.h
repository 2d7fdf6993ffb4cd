#pragma once
// Looks one path up the way the programs expect of a directory listing:
// the name must stand in the folder spelled exactly so, letter case
// included, whatever the file system folds.
#include <filesystem>
#include <optional>
#include <string>

namespace tobrek {

enum class EntryFilter {
  OrdinaryFiles,  // regular files whose name does not start with "."
  AnyEntry,       // files, folders, links and hidden entries alike
};

// The bare name of the entry found at `path`, or nothing.
std::optional<std::string> LookUpEntry(const std::filesystem::path& path, EntryFilter filter);

}  // namespace tobrek
