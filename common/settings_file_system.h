#pragma once
// The few file-system calls behind Data.ini, one implementation per
// platform (settings_file_posix.cpp here). What to do with their results
// is decided elsewhere (settings_save_plan.h).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/bounded_file.h"
#include "common/settings_file.h"
#include "common/settings_save_plan.h"

namespace tobrek {

// Whether a test asked for the failure of `step`.
inline bool FaultAt(const std::optional<SaveFault>& fault, SaveStep step) { return fault && fault->step == step; }

// The folder `file` stands in; "." for a bare name.
inline std::filesystem::path FolderOf(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? "." : folder;
}

// New entries can be made in `folder`. Permission bits count even for the
// superuser, as they do for the file itself, so tests running as root see
// what a user would.
bool CanWriteFolder(const std::filesystem::path& folder);

// What stands at folder/Data.ini, a link resolved once to its target.
SaveSite InspectSaveSite(const std::filesystem::path& folder);

// `bytes` replace the content of `file` (or become it) through a synced
// temporary file in the same folder; an existing file keeps its
// permissions. On failure `file` stays as it was.
SaveError ReplaceFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                          const std::optional<SaveFault>& fault);

// `bytes` are written into the existing `file` itself. An interruption can
// leave it damaged (never a shorter record), and the readers then use the
// defaults.
SaveError OverwriteFileWith(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                            const std::optional<SaveFault>& fault);

// Makes `folder` and any missing folder above it, each new one private to
// the user (0700). The last one must end up a real folder, not a link.
SaveError MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace tobrek
