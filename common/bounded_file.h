#pragma once
// Reading a small file whole, safely, wherever it came from: opened once
// and without blocking (a FIFO or a device put where a file was expected
// must not hang the reader), and taken only when that very file is a
// regular one, so what was checked is what is used. One implementation
// per platform, beside its other file calls.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace tobrek {

// At most `limit` + 1 bytes of the regular file at `path`, so that an
// oversized file shows as such without being read whole; nothing when it
// cannot be opened, is not a regular file or says it is larger than
// `limit`.
std::optional<std::vector<std::uint8_t>> ReadFileBounded(const std::filesystem::path& path, std::size_t limit);

}  // namespace tobrek
