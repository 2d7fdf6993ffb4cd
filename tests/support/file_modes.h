#pragma once
// File modes and identities in tests of code that must tell a file
// rewritten in place from one replaced by a new file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace tobrek::testing {

// The permission bits of `path` itself, a link's own included; 0 when
// nothing is there.
inline mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

inline void SetMode(const std::filesystem::path& path, mode_t mode) { ASSERT_EQ(::chmod(path.c_str(), mode), 0); }

// Tells a file rewritten in place from one replaced by a new file.
inline ino_t InodeOf(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace tobrek::testing
