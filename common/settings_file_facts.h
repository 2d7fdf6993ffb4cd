#pragma once
// Data.ini's name and size bound, shared by its readers and its writers
// on every platform.
#include <cstddef>

namespace tobrek {

inline constexpr char kSettingsFileName[] = "Data.ini";

// A real file is about 300 bytes; anything beyond this is damage and is
// refused without being read whole.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{64} * 1024;

}  // namespace tobrek
