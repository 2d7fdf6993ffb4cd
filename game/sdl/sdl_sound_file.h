#pragma once
// Reading a sound file whole, safely: opened once and without blocking (a
// FIFO or a device put where a sound file was expected must not hang the
// sound thread), taken only when that very file is a regular file of at
// most `limit` bytes, so what was checked is what is played.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

std::optional<std::vector<std::uint8_t>> ReadSoundFile(const std::string& path, std::size_t limit);

}  // namespace game
