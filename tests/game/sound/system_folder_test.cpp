// The stand-in for the Windows folder: the environment's choice, else the
// data folder installed beside the programs.
#include "game/sound/system_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/executable_path.h"
#include "support/scoped_environment.h"

namespace {

std::string InstalledDataFolder() { return (tobrek::ExecutableFolder().parent_path() / "share" / "tobrek").string(); }

struct FolderCase {
  const char* name;
  std::optional<std::string> variable;
  std::optional<std::string> expected;  // nothing: the installed data folder
};

class SystemFolderChoice : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SystemFolderChoice, VariableWhenSetElseInstalledData) {
  tobrek::testing::ScopedEnvironment variable("TOBREK_WINDOWS_DIR", GetParam().variable);
  EXPECT_EQ(game::SystemFolder(), GetParam().expected.value_or(InstalledDataFolder()));
}

INSTANTIATE_TEST_SUITE_P(Table, SystemFolderChoice,
                         ::testing::Values(FolderCase{"Set", "/tmp/windows", "/tmp/windows"},
                                           FolderCase{"SetWithBlank", "/tmp/my windows", "/tmp/my windows"},
                                           FolderCase{"SetRelative", "windows", "windows"},
                                           FolderCase{"Unset", std::nullopt, std::nullopt},
                                           FolderCase{"Empty", "", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SystemFolderChoice, InstalledDataFolderIsNormalised) {
  tobrek::testing::ScopedEnvironment variable("TOBREK_WINDOWS_DIR", std::nullopt);
  const std::string folder = game::SystemFolder();
  EXPECT_EQ(folder.find("/../"), std::string::npos) << folder;
  EXPECT_EQ(folder.find("/./"), std::string::npos) << folder;
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), '/');
  EXPECT_TRUE(folder.ends_with("/share/tobrek")) << folder;
}

}  // namespace
