#include "common/launcher_icon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scoped_environment.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kId = "io.github.tobrek.Tobrek";

void Touch(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
}

// A prefix with the program in lib/tobrek/bin and, when asked, its themed
// icon in share/icons.
class LauncherIconTest : public testing::Test {
 protected:
  fs::path Prefix() const { return folder_.Path() / "usr"; }
  fs::path Share() const { return Prefix() / "share"; }
  fs::path Game() const { return Prefix() / "lib" / "tobrek" / "bin" / "Tobrek"; }
  fs::path IconFile() const { return Prefix() / "lib" / "tobrek" / "share" / "tobrek" / "icons" / "tobrek.png"; }
  void InstallThemedIcon() const {
    Touch(Share() / "icons" / "hicolor" / "256x256" / "apps" / (std::string(kId) + ".png"));
  }
  void SetUp() override { Touch(Game()); }

  tobrek::testing::TemporaryFolder folder_{"tobrek-launcher-icon"};
};

TEST_F(LauncherIconTest, AnInstallThatADesktopSearchesGetsTheThemedName) {
  InstallThemedIcon();
  EXPECT_EQ(tobrek::LauncherIcon(Game(), kId, IconFile(), {"/nowhere/share", Share()}), fs::path(kId));
  // The data folder spelled another way is the same folder.
  EXPECT_EQ(tobrek::LauncherIcon(Game(), kId, IconFile(), {Share().string() + "/"}), fs::path(kId));
  fs::create_directory_symlink(Share(), folder_.Path() / "share-link");
  EXPECT_EQ(tobrek::LauncherIcon(Game(), kId, IconFile(), {folder_.Path() / "share-link"}), fs::path(kId));
}

TEST_F(LauncherIconTest, AnythingElseGetsTheIconFile) {
  InstallThemedIcon();
  const fs::path portable = folder_.Path() / "tobrek-1.0.0-linux-x86_64" / "bin" / "Tobrek";
  const fs::path buildTree = folder_.Path() / "build" / "bin" / "Tobrek";
  const fs::path otherLib = Prefix() / "lib" / "games" / "bin" / "Tobrek";
  Touch(portable);
  Touch(buildTree);
  Touch(otherLib);
  struct Case {
    const char* what;
    fs::path executable;
    std::vector<fs::path> dataFolders;
  };
  const Case cases[] = {
      {"a prefix no desktop searches", Game(), {"/usr/share", folder_.Path()}},
      {"no data folders at all", Game(), {}},
      {"a portable folder", portable, {Share()}},
      {"the build tree", buildTree, {Share()}},
      {"a lib folder not ours", otherLib, {Share()}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tobrek::LauncherIcon(c.executable, kId, IconFile(), c.dataFolders), IconFile()) << c.what;
}

TEST_F(LauncherIconTest, AnInstallWithoutTheThemedIconGetsTheIconFile) {
  EXPECT_EQ(tobrek::LauncherIcon(Game(), kId, IconFile(), {Share()}), IconFile());
  // A folder of that name is no icon.
  fs::create_directories(Share() / "icons" / "hicolor" / "256x256" / "apps" / (std::string(kId) + ".png"));
  EXPECT_EQ(tobrek::LauncherIcon(Game(), kId, IconFile(), {Share()}), IconFile());
  EXPECT_EQ(tobrek::LauncherIcon(Game(), kId, {}, {Share()}), fs::path());
}

TEST(DesktopDataFoldersTest, FollowTheBaseDirectoryRules) {
  struct Case {
    std::optional<std::string> dataHome, dataDirs;
    std::vector<fs::path> expected;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"", "", {"/home/u/.local/share", "/usr/local/share", "/usr/share"}},
      {"/data", "/a:/b", {"/data", "/a", "/b"}},
      {"relative", "/a::relative:/b/", {"/home/u/.local/share", "/a", "/b/"}},
  };
  for (const Case& c : cases) {
    tobrek::testing::ScopedEnvironment environment;
    environment.Set("HOME", "/home/u");
    environment.Set("XDG_DATA_HOME", c.dataHome);
    environment.Set("XDG_DATA_DIRS", c.dataDirs);
    EXPECT_EQ(tobrek::DesktopDataFolders(), c.expected)
        << c.dataHome.value_or("(unset)") << " / " << c.dataDirs.value_or("(unset)");
  }
}

}  // namespace
