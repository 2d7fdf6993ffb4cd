// Saves killed at random moments, for real: a child process saves records
// in turn, on and on, through the real save path, until SIGKILL ends it at
// a random moment. After every kill Data.ini must read as one of the
// records (a kill leaves the old record or the new one), and at most the
// one temporary name that a kill between naming the new file and the
// rename can leave may stand beside it; the next save removes that too.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/posix_temporaries.h"
#include "common/settings_file.h"
#include "support/file_modes.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"
#include "support/test_user.h"

namespace tobrek {
namespace {

using testing::InodeOf;
using testing::NamesIn;
using testing::ReadBytesFrom;
using testing::SetMode;
using testing::TemporaryFolder;
using testing::TestUser;
using testing::WriteBytesTo;

constexpr int kKills = 300;

// Shorter and longer than each other, and a pair (the first two) whose
// careless mix would read as a third record: a width of 116.
const std::vector<SettingsRecord> kRecords = {
    {100, 16, 0, 0, true, 5, 1, 1, 0},
    {16, 16, 0, 0, true, 5, 1, 1, 0},
    {256, 256, 10, 999, false, 65025, 3, 1, 1},
};

std::vector<std::uint8_t> BytesOf(const SettingsRecord& record) {
  return testing::StoredBytes(FormatSettingsRecord(record));
}

// Where a case saves and what must be seen there after every kill.
struct Site {
  std::filesystem::path programs;  // the folder saved into
  std::filesystem::path file;      // where the bytes land
  std::vector<std::string> names;  // what the file's folder holds between saves
};

struct KillCase {
  const char* name;
  std::function<Site(const std::filesystem::path& root)> arrange;
};

void PrintTo(const KillCase& killCase, std::ostream* out) { *out << killCase.name; }

std::vector<KillCase> KillCases() {
  return {
      {"Atomic",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directory(root / "programs");
         WriteBytesTo(root / "programs" / "Data.ini", BytesOf(kRecords[0]));
         return Site{root / "programs", root / "programs" / "Data.ini", {"Data.ini"}};
       }},
      {"ThroughALink",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directory(root / "programs");
         std::filesystem::create_directory(root / "elsewhere");
         WriteBytesTo(root / "elsewhere" / "settings.ini", BytesOf(kRecords[0]));
         std::filesystem::create_symlink("../elsewhere/settings.ini", root / "programs" / "Data.ini");
         return Site{root / "programs", root / "elsewhere" / "settings.ini", {"settings.ini"}};
       }},
      {"InPlace",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directory(root / "programs");
         WriteBytesTo(root / "programs" / "Data.ini", BytesOf(kRecords[0]));
         SetMode(root / "programs", 0555);
         return Site{root / "programs", root / "programs" / "Data.ini", {"Data.ini"}};
       }},
  };
}

// Which of the records `bytes` read as; -1 for none.
int RecordIndex(const std::vector<std::uint8_t>& bytes) {
  const std::optional<SettingsRecord> read = ParseSettingsBytes(bytes);
  const auto found = std::find(kRecords.begin(), kRecords.end(), read);
  return read && found != kRecords.end() ? static_cast<int>(found - kRecords.begin()) : -1;
}

// A process that saves the records in turn from the one after `current`
// until it is killed. It says when it starts; it ends with 1 only if a
// save fails.
pid_t StartSaving(const std::filesystem::path& programs, int current) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    const char started = 's';
    if (::write(ready[1], &started, 1) != 1) ::_exit(2);
    for (std::size_t next = static_cast<std::size_t>(current) + 1;; ++next) {
      if (WriteSettingsFile(programs, kRecords[next % kRecords.size()]) != SaveError::None) ::_exit(1);
    }
  }
  ::close(ready[1]);
  char started = 0;
  const bool began = child > 0 && ::read(ready[0], &started, 1) == 1;
  ::close(ready[0]);
  return began ? child : -1;
}

// How long one save takes here, so that the kills spread over a few.
std::chrono::microseconds SaveDuration(const std::filesystem::path& programs) {
  constexpr int kSaves = 20;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kSaves; ++i) WriteSettingsFile(programs, kRecords[static_cast<std::size_t>(i) % 2]);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return std::max(std::chrono::microseconds(20),
                  std::chrono::duration_cast<std::chrono::microseconds>(elapsed / kSaves));
}

class KillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  TestUser user_;
  TemporaryFolder folder_{"tobrek-kill"};
};

TEST_P(KillTest, EveryKillLeavesARecordAndNoTemporaryFileOutlivesTheNextSave) {
  const Site site = GetParam().arrange(folder_.Path());
  const ino_t inode = InodeOf(site.file);
  const std::string name = site.file.filename();
  const std::chrono::microseconds save = SaveDuration(site.programs);
  WriteBytesTo(site.file, BytesOf(kRecords[0]));

  std::random_device seed;
  const unsigned seedValue = seed();
  SCOPED_TRACE("seed " + std::to_string(seedValue));
  std::mt19937 random(seedValue);
  std::uniform_int_distribution<long> delay(0, 3 * save.count());
  int padded = 0, leftovers = 0;
  std::vector<int> seen(kRecords.size(), 0);
  for (int kill = 0; kill < kKills; ++kill) {
    const int current = RecordIndex(ReadBytesFrom(site.file));
    const pid_t saver = StartSaving(site.programs, current);
    ASSERT_GT(saver, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed: " << status;

    const std::vector<std::uint8_t> bytes = ReadBytesFrom(site.file);
    const int index = RecordIndex(bytes);
    ASSERT_GE(index, 0) << "kill " << kill << " left " << bytes.size()
                        << " bytes that read as none of the records saved";
    ++seen[static_cast<std::size_t>(index)];
    if (bytes != BytesOf(kRecords[static_cast<std::size_t>(index)])) ++padded;

    std::vector<std::string> others;
    for (const std::string& entry : NamesIn(site.file.parent_path())) {
      if (std::find(site.names.begin(), site.names.end(), entry) == site.names.end()) others.push_back(entry);
    }
    // One killed writer's, or an earlier one's when this one died before
    // its first save cleared it away.
    ASSERT_LE(others.size(), 1u) << "temporary files pile up, the first " << others.front();
    if (!others.empty()) {
      ASSERT_TRUE(WriterOfTemporary(others.front(), name)) << others.front();
      ++leftovers;
    }
  }

  ASSERT_EQ(WriteSettingsFile(site.programs, kRecords[1]), SaveError::None);
  EXPECT_EQ(NamesIn(site.file.parent_path()), site.names) << "the next save removes what a kill left";
  EXPECT_EQ(ReadSettingsFile(site.programs), kRecords[1]);
  EXPECT_TRUE(std::filesystem::is_regular_file(site.file));
  if (std::string(GetParam().name) == "InPlace") {
    EXPECT_EQ(InodeOf(site.file), inode);
  } else if (std::string(GetParam().name) == "ThroughALink") {
    EXPECT_EQ(std::filesystem::read_symlink(site.programs / "Data.ini"), "../elsewhere/settings.ini");
  }
  std::cout << GetParam().name << ": " << kKills << " kills over saves of about " << save.count()
            << " us; records left " << seen[0] << " / " << seen[1] << " / " << seen[2] << ", padded " << padded
            << ", a temporary name left " << leftovers << " times (removed by the next save)\n";
}

INSTANTIATE_TEST_SUITE_P(Saves, KillTest, ::testing::ValuesIn(KillCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tobrek
