#pragma once
// A file replaced whole: the new content is written and synced in a new
// file of its own, which then takes the name in one rename. A kill at any
// moment leaves the old file or the new one under the name, never a mix,
// and no temporary file survives its save (see posix_temporaries.h).
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/posix_files.h"

namespace tobrek {

// The steps of a write, named so that a failure says where it happened.
enum class FileStep { Create, Write, Sync, Rename };

// A failure at `step` with errno `error` (0: no system error to tell).
struct StepError {
  FileStep step;
  int error;
};

// Puts `bytes` under `name` in the open `folder`. Whatever stands under the
// name is replaced, not followed, and a failure leaves it as it was and no
// new file. The new file gets `mode`, or else the old file's mode, or else
// 0666 less the umask. On Linux it is made unnamed (O_TMPFILE) where the
// file system allows, and named only for the rename; elsewhere it bears a
// temporary name from the start. Temporary files of `name` that killed
// writers left are removed first.
std::optional<StepError> ReplaceInFolder(const FileHandle& folder, const std::string& name,
                                         const std::vector<std::uint8_t>& bytes, std::optional<mode_t> mode);

// The same for the file at `file`, in the folder its path names.
std::optional<StepError> ReplaceThroughSibling(const std::filesystem::path& file,
                                               const std::vector<std::uint8_t>& bytes, std::optional<mode_t> mode,
                                               const FileCalls& calls = SystemFileCalls());

// The folder at `path` opened to work in (O_PATH, links followed unless
// `extraFlags` holds O_NOFOLLOW); invalid, with errno, when it cannot be.
FileHandle OpenFolder(const std::filesystem::path& path, int extraFlags, const FileCalls& calls);

}  // namespace tobrek
