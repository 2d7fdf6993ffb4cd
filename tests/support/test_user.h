#pragma once
// Permission checks tested as an ordinary user meets them: the superuser
// passes every one. While a TestUser lives in a test run as root, the
// process acts as a throwaway user: that user's ids are the effective
// ones, which the kernel checks, and root's capabilities go with them.
// Root stays the saved id, so that AsRoot can still arrange another
// user's files for a moment, and the TestUser's end gives root back.
// Run by anyone else the tests already act as an ordinary user, and
// nothing changes.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace tobrek::testing {

// No accounts: only the numbers matter.
inline constexpr uid_t kThrowawayUser = 47011;
inline constexpr gid_t kThrowawayGroup = 47011;
inline constexpr uid_t kOtherUser = 47012;
inline constexpr gid_t kOtherGroup = 47012;

inline bool SavedIdIsRoot() {
  uid_t real = 0, effective = 0, saved = 0;
  return ::getresuid(&real, &effective, &saved) == 0 && saved == 0;
}

class TestUser {
 public:
  TestUser() {
    if (::geteuid() != 0) return;
    groups_.resize(static_cast<std::size_t>(::getgroups(0, nullptr)));
    ::getgroups(static_cast<int>(groups_.size()), groups_.data());
    // Root's own groups would still open root's group-writable files.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(-1, kThrowawayGroup, -1) != 0 ||
        ::setresuid(-1, kThrowawayUser, -1) != 0) {
      ADD_FAILURE() << "could not act as the test user";
      return;
    }
    acting_ = true;
  }
  TestUser(const TestUser&) = delete;
  TestUser& operator=(const TestUser&) = delete;
  ~TestUser() {
    if (!acting_) return;
    if (::setresuid(-1, 0, -1) != 0 || ::setresgid(-1, 0, -1) != 0 ||
        ::setgroups(groups_.size(), groups_.data()) != 0) {
      ADD_FAILURE() << "could not act as root again";
    }
  }

  // Whether files of another owner can be made: only with root behind.
  static bool CanArrangeOthers() { return SavedIdIsRoot(); }

 private:
  bool acting_ = false;
  std::vector<gid_t> groups_;
};

// Root for one scope, inside a TestUser of a test run as root; nothing
// otherwise.
class AsRoot {
 public:
  AsRoot() {
    if (::geteuid() == 0 || !SavedIdIsRoot()) return;
    user_ = ::geteuid();
    group_ = ::getegid();
    switched_ = ::setresuid(-1, 0, -1) == 0 && ::setresgid(-1, 0, -1) == 0;
  }
  AsRoot(const AsRoot&) = delete;
  AsRoot& operator=(const AsRoot&) = delete;
  ~AsRoot() {
    if (switched_ && (::setresgid(-1, group_, -1) != 0 || ::setresuid(-1, user_, -1) != 0)) {
      ADD_FAILURE() << "could not act as the test user again";
    }
  }

 private:
  bool switched_ = false;
  uid_t user_ = 0;
  gid_t group_ = 0;
};

// Gives `path` (not a link's target) to `owner`, as root.
inline void GiveTo(const std::filesystem::path& path, uid_t owner, gid_t group) {
  const AsRoot root;
  ASSERT_EQ(::lchown(path.c_str(), owner, group), 0) << path;
}

// Gives `folder` and all in it to the test user, when the tests run as
// root, so that a TestUser can work in a folder made before it.
inline void GiveTreeToTestUser(const std::filesystem::path& folder) {
  if (!TestUser::CanArrangeOthers()) return;
  GiveTo(folder, kThrowawayUser, kThrowawayGroup);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    GiveTo(entry.path(), kThrowawayUser, kThrowawayGroup);
  }
}

}  // namespace tobrek::testing
