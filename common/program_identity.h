#pragma once
// Who a running program is, for the shortcut it keeps on the desktop.
#include <filesystem>

namespace tobrek {

struct ProgramIdentity {
  std::filesystem::path executable{};     // the running program, links resolved
  std::filesystem::path desktopFolder{};  // where its shortcut lies; empty: none is kept
  std::filesystem::path icon{};           // shown by a shortcut made anew; may be empty
};

}  // namespace tobrek
