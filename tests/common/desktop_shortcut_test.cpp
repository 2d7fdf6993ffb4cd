#include "common/desktop_shortcut.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "common/desktop_entry.h"
#include "support/temporary_folder.h"
#include "support/test_user.h"

namespace fs = std::filesystem;

namespace {

using tobrek::testing::NamesIn;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// The Exec value of the first Exec line, as it stands in the file.
std::optional<std::string> RawExec(const std::string& content) {
  std::size_t at = 0;
  while (at < content.size()) {
    std::size_t end = content.find('\n', at);
    if (end == std::string::npos) end = content.size();
    const std::string line = content.substr(at, end - at);
    if (line.rfind("Exec=", 0) == 0) return line.substr(5);
    at = end + 1;
  }
  return std::nullopt;
}

// A desktop's reading of an Exec value, written here from the rules rather
// than taken from the code under test: string escapes first, then words
// split on blanks outside double quotes, with the quoted escapes undone,
// then "%%" read as "%". Nothing when the value is malformed.
std::optional<std::vector<std::string>> DesktopArgv(const std::string& raw) {
  std::string value;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      value += raw[i];
      continue;
    }
    if (++i == raw.size()) return std::nullopt;
    switch (raw[i]) {
      case '\\':
        value += '\\';
        break;
      case 's':
        value += ' ';
        break;
      case 'n':
        value += '\n';
        break;
      case 't':
        value += '\t';
        break;
      case 'r':
        value += '\r';
        break;
      default:
        return std::nullopt;  // a strict reader refuses other escapes
    }
  }

  std::vector<std::string> words;
  std::optional<std::string> word;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == ' ') {
      if (word) words.push_back(*word);
      word.reset();
      continue;
    }
    if (!word) word.emplace();
    if (c == '"') {
      for (++i;; ++i) {
        if (i == value.size()) return std::nullopt;
        if (value[i] == '"') break;
        if (value[i] == '\\') {
          if (++i == value.size()) return std::nullopt;
          const char e = value[i];
          if (e != '"' && e != '`' && e != '$' && e != '\\') return std::nullopt;
        }
        *word += value[i];
      }
    } else if (c == '\\' || c == '`' || c == '$' || c == '\t' || c == '\n') {
      return std::nullopt;  // reserved outside quotes
    } else {
      *word += c;
    }
  }
  if (word) words.push_back(*word);

  for (auto& w : words) {
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i) {
      if (w[i] == '%') {
        if (i + 1 < w.size() && w[i + 1] == '%') {
          out += '%';
          ++i;
          continue;
        }
        return std::nullopt;  // a field code where a path was expected
      }
      out += w[i];
    }
    w = out;
  }
  return words;
}

// desktop-file-validate prints what it finds wrong; an empty report and a
// zero status mean the launcher is one every desktop accepts.
void ExpectValidLauncher(const fs::path& launcher) {
  std::string quoted = "'";
  for (char c : launcher.string()) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  quoted += "'";
  const std::string command = "desktop-file-validate " + quoted + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string report;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) report += buffer;
  EXPECT_EQ(::pclose(pipe), 0) << report;
  EXPECT_EQ(report, "");
}

class DesktopShortcutTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.Path();
    fs::create_directories(root_ / "Desktop");
    desktop_ = root_ / "Desktop";
  }

  static std::string Launcher(const std::string& name, const std::string& exec) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec + "\nTerminal=false\n";
  }

  static void MakeOld(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(72));
  }

  // An old time shows a rewrite; a link's or a FIFO's is left as it is.
  static void MakeOldIfFile(const fs::path& path) {
    if (fs::symlink_status(path).type() == fs::file_type::regular) MakeOld(path);
  }

  // An ordinary user's desktop: permission bits bind as they would.
  tobrek::testing::TestUser user_;
  tobrek::testing::TemporaryFolder folder_{"tobrek-shortcut"};
  fs::path root_;
  fs::path desktop_;
};

TEST_F(DesktopShortcutTest, FirstCallCreatesAnExecutableLauncher) {
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/games/tobrek/Tobrek");

  const fs::path launcher = desktop_ / "Tobrek.desktop";
  ASSERT_TRUE(fs::is_regular_file(launcher));
  EXPECT_EQ(ReadFile(launcher), Launcher("Tobrek", "\"/opt/games/tobrek/Tobrek\""));
  const fs::perms mode = fs::status(launcher).permissions();
  EXPECT_EQ(mode & fs::perms::all, fs::perms(0755));
  // The temporary file is gone: the desktop holds the launcher alone.
  EXPECT_EQ(NamesIn(desktop_), std::vector<std::string>{"Tobrek.desktop"});
}

TEST_F(DesktopShortcutTest, ANewLauncherShowsTheIconGiven) {
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek", {.shown = "/opt/share/tobrek/icons/tobrek.png"});
  EXPECT_EQ(ReadFile(desktop_ / "Tobrek.desktop"),
            Launcher("Tobrek", "\"/opt/tobrek/Tobrek\"") + "Icon=/opt/share/tobrek/icons/tobrek.png\n");
}

TEST_F(DesktopShortcutTest, SettingsProgramGetsItsOwnLauncherBesideTheGame) {
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/設定");

  EXPECT_EQ(NamesIn(desktop_), (std::vector<std::string>{"Tobrek.desktop", "設定.desktop"}));
  EXPECT_EQ(ReadFile(desktop_ / "設定.desktop"), Launcher("設定", "\"/opt/tobrek/設定\""));
  EXPECT_EQ(ReadFile(desktop_ / "Tobrek.desktop"), Launcher("Tobrek", "\"/opt/tobrek/Tobrek\""));
}

TEST_F(DesktopShortcutTest, LauncherThatIsRightIsNotWritten) {
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");
  MakeOld(launcher);
  const auto before = fs::last_write_time(launcher);
  const std::string bytes = ReadFile(launcher);

  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");

  EXPECT_EQ(fs::last_write_time(launcher), before);
  EXPECT_EQ(ReadFile(launcher), bytes);
}

TEST_F(DesktopShortcutTest, HandWrittenLauncherThatIsRightIsNotWritten) {
  // Another spelling of the same target: unquoted, blanks around "=".
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  WriteFile(launcher, "[Desktop Entry]\nExec = /opt/tobrek/Tobrek\n");
  fs::permissions(launcher, fs::perms(0600));
  MakeOld(launcher);
  const auto before = fs::last_write_time(launcher);

  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");

  EXPECT_EQ(fs::last_write_time(launcher), before);
  EXPECT_EQ(ReadFile(launcher), "[Desktop Entry]\nExec = /opt/tobrek/Tobrek\n");
  EXPECT_EQ(fs::status(launcher).permissions() & fs::perms::all, fs::perms(0600));
}

TEST_F(DesktopShortcutTest, MovedFolderRewritesOnlyTheExecLine) {
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  WriteFile(launcher,
            "# kept\n"
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Tobrek\n"
            "Name[ja]=トブレク\n"
            "Icon=/usr/share/icons/tobrek.png\n"
            "Exec=\"/old place/Tobrek\"\n"
            "Terminal=false\n"
            "\n"
            "[Desktop Action Other]\n"
            "Exec=/somewhere/else\n");
  fs::permissions(launcher, fs::perms(0640));
  MakeOld(launcher);
  const auto before = fs::last_write_time(launcher);

  tobrek::EnsureDesktopShortcut(desktop_, "/new place/Tobrek");

  EXPECT_EQ(ReadFile(launcher),
            "# kept\n"
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Tobrek\n"
            "Name[ja]=トブレク\n"
            "Icon=/usr/share/icons/tobrek.png\n"
            "Exec=\"/new place/Tobrek\"\n"
            "Terminal=false\n"
            "\n"
            "[Desktop Action Other]\n"
            "Exec=/somewhere/else\n");
  EXPECT_NE(fs::last_write_time(launcher), before);
  // Its mode is kept, made executable for whoever may read it.
  EXPECT_EQ(fs::status(launcher).permissions() & fs::perms::all, fs::perms(0750));
  EXPECT_EQ(NamesIn(desktop_), std::vector<std::string>{"Tobrek.desktop"});
}

TEST_F(DesktopShortcutTest, TargetDifferingOnlyInLetterCaseIsRewritten) {
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  WriteFile(launcher, Launcher("Tobrek", "\"/opt/TOBREK/Tobrek\""));
  MakeOld(launcher);
  const auto before = fs::last_write_time(launcher);

  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");

  EXPECT_EQ(ReadFile(launcher), Launcher("Tobrek", "\"/opt/tobrek/Tobrek\""));
  EXPECT_NE(fs::last_write_time(launcher), before);
}

TEST_F(DesktopShortcutTest, ArgumentsAfterTheProgramAreKept) {
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  WriteFile(launcher, "[Desktop Entry]\nExec=/old/Tobrek --fast \"a b\" %U\nType=Application\n");

  tobrek::EnsureDesktopShortcut(desktop_, "/new/Tobrek");

  EXPECT_EQ(ReadFile(launcher), "[Desktop Entry]\nExec=\"/new/Tobrek\" --fast \"a b\" %U\nType=Application\n");
}

TEST_F(DesktopShortcutTest, LauncherWithoutExecGetsOneInItsGroup) {
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  WriteFile(launcher, "[Desktop Entry]\nType=Application\n\n[Other]\nExec=/x\n");

  tobrek::EnsureDesktopShortcut(desktop_, "/opt/Tobrek");

  EXPECT_EQ(ReadFile(launcher), "[Desktop Entry]\nType=Application\nExec=\"/opt/Tobrek\"\n\n[Other]\nExec=/x\n");
}

TEST_F(DesktopShortcutTest, RenamedExecutableGetsANewLauncherAndTheOldStays) {
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");
  const fs::path old = desktop_ / "Tobrek.desktop";
  MakeOld(old);
  const auto before = fs::last_write_time(old);
  const std::string bytes = ReadFile(old);

  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek2");

  EXPECT_EQ(NamesIn(desktop_), (std::vector<std::string>{"Tobrek.desktop", "Tobrek2.desktop"}));
  EXPECT_EQ(ReadFile(desktop_ / "Tobrek2.desktop"), Launcher("Tobrek2", "\"/opt/tobrek/Tobrek2\""));
  EXPECT_EQ(ReadFile(old), bytes);
  EXPECT_EQ(fs::last_write_time(old), before);
}

TEST_F(DesktopShortcutTest, OnlyTheExactNameCounts) {
  const fs::path other = desktop_ / "tobrek.desktop";
  WriteFile(other, Launcher("tobrek", "\"/elsewhere/tobrek\""));
  MakeOld(other);
  const auto before = fs::last_write_time(other);

  tobrek::EnsureDesktopShortcut(desktop_, "/opt/tobrek/Tobrek");

  // On a case-folding file system the two names would be one file; the
  // listing-based lookup still never takes "tobrek.desktop" for ours.
  EXPECT_EQ(ReadFile(desktop_ / "Tobrek.desktop"), Launcher("Tobrek", "\"/opt/tobrek/Tobrek\""));
  EXPECT_EQ(ReadFile(other), Launcher("tobrek", "\"/elsewhere/tobrek\""));
  EXPECT_EQ(fs::last_write_time(other), before);
}

TEST_F(DesktopShortcutTest, HiddenDesktopFolderEntriesDoNotDisturb) {
  WriteFile(desktop_ / ".Tobrek.desktop", "junk");
  tobrek::EnsureDesktopShortcut(desktop_, "/opt/Tobrek");
  EXPECT_EQ(ReadFile(desktop_ / ".Tobrek.desktop"), "junk");
  EXPECT_EQ(ReadFile(desktop_ / "Tobrek.desktop"), Launcher("Tobrek", "\"/opt/Tobrek\""));
}

TEST_F(DesktopShortcutTest, ExecQuotingIsExact) {
  tobrek::EnsureDesktopShortcut(desktop_, "/a b/q\"$`\\%/Tobrek");
  // Quoting adds one backslash before " $ ` \ and doubles %; the string
  // level then doubles every backslash.
  EXPECT_EQ(RawExec(ReadFile(desktop_ / "Tobrek.desktop")), "\"/a b/q\\\\\"\\\\$\\\\`\\\\\\\\%%/Tobrek\"");
}

TEST_F(DesktopShortcutTest, AwkwardFoldersRoundTripAndStartExactlyTheProgram) {
  const std::vector<std::string> folders = {
      "/home/u/My Games",
      "/home/u/\"quoted\"",
      "/home/u/$HOME",
      "/home/u/100%",
      "/home/u/%f %U %%",
      "/home/u/`rm -rf x`",
      "/home/u/back\\slash\\\\double",
      "/home/u/it's; a & b | c > d < e ~ * ? # ( )",
      "/home/u/tab\there",
      "/home/u/new\nline",
      "/home/u/trailing\\",
      "/home/u/ leading blank",
      "/home/u/設定フォルダ",
      "/home/u/=equals",
  };
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder);
    const fs::path desktop = root_ / ("D" + std::to_string(&folder - folders.data()));
    fs::create_directory(desktop);
    const fs::path executable = fs::path(folder) / "Tobrek";

    tobrek::EnsureDesktopShortcut(desktop, executable);
    const fs::path launcher = desktop / "Tobrek.desktop";
    const std::string content = ReadFile(launcher);
    const auto raw = RawExec(content);
    ASSERT_TRUE(raw);
    const auto argv = DesktopArgv(*raw);
    ASSERT_TRUE(argv) << *raw;
    EXPECT_EQ(*argv, std::vector<std::string>{executable.string()}) << *raw;
    ExpectValidLauncher(launcher);

    // Reading it back finds the same target: the second call writes nothing.
    MakeOld(launcher);
    const auto before = fs::last_write_time(launcher);
    tobrek::EnsureDesktopShortcut(desktop, executable);
    EXPECT_EQ(fs::last_write_time(launcher), before);
    EXPECT_EQ(ReadFile(launcher), content);
  }
}

// A desktop reads launchers as UTF-8: a program's folder named otherwise
// gets none, and whatever stands under the name stays as it was.
TEST_F(DesktopShortcutTest, PathsThatAreNotUtf8GetNoLauncher) {
  const std::string old = Launcher("Tobrek", "\"/old/Tobrek\"");
  for (const std::string& folder : {std::string("/home/u/bad\xFFname"), std::string("/home/u/\xC0\xAFslash"),
                                    std::string("/home/u/\xED\xA0\x80surrogate"), std::string("/home/u/cut\xE8\xA8")}) {
    SCOPED_TRACE(folder);
    fs::remove_all(desktop_);
    fs::create_directory(desktop_);
    tobrek::EnsureDesktopShortcut(desktop_, fs::path(folder) / "Tobrek");
    EXPECT_TRUE(NamesIn(desktop_).empty());

    WriteFile(desktop_ / "Tobrek.desktop", old);
    MakeOld(desktop_ / "Tobrek.desktop");
    const auto before = fs::last_write_time(desktop_ / "Tobrek.desktop");
    tobrek::EnsureDesktopShortcut(desktop_, fs::path(folder) / "Tobrek");
    tobrek::EnsureDesktopShortcut(desktop_, "/home/u/ok/Tobrek", {.shown = fs::path(folder) / "tobrek.png"});
    tobrek::EnsureDesktopShortcut(desktop_, "/home/u/ok/Tobrek", {.file = fs::path(folder) / "tobrek.png"});
    EXPECT_EQ(ReadFile(desktop_ / "Tobrek.desktop"), old);
    EXPECT_EQ(fs::last_write_time(desktop_ / "Tobrek.desktop"), before);
    EXPECT_EQ(NamesIn(desktop_), std::vector<std::string>{"Tobrek.desktop"});
  }
}

TEST(DesktopEntryTest, TellsWellFormedUtf8) {
  for (const char* good : {"", "ascii", "設定", "\xC2\x80", "\xF0\x9F\x8E\xAE", "\xF4\x8F\xBF\xBF", "\xEF\xBF\xBF"}) {
    EXPECT_TRUE(tobrek::IsValidUtf8(good)) << good;
  }
  for (const char* bad : {"\xFF", "\x80", "\xC1\xBF", "\xE0\x80\xAF", "\xED\xBF\xBF", "\xF4\x90\x80\x80",
                          "\xF5\x80\x80\x80", "\xE8\xA8", "\xE8\xA8x"}) {
    EXPECT_FALSE(tobrek::IsValidUtf8(bad)) << bad;
  }
}

TEST_F(DesktopShortcutTest, MissingDesktopFolderIsNotCreated) {
  const fs::path missing = root_ / "NoDesktop";
  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(missing, "/opt/Tobrek"));
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(NamesIn(root_), std::vector<std::string>{"Desktop"});

  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(fs::path(), "/opt/Tobrek"));
  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(desktop_, fs::path()));
  EXPECT_TRUE(NamesIn(desktop_).empty());
}

TEST_F(DesktopShortcutTest, DesktopPathThatIsAFileIsLeftAlone) {
  const fs::path file = root_ / "DesktopFile";
  WriteFile(file, "not a folder");
  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(file, "/opt/Tobrek"));
  EXPECT_EQ(ReadFile(file), "not a folder");
  EXPECT_EQ(NamesIn(root_), (std::vector<std::string>{"Desktop", "DesktopFile"}));
}

TEST_F(DesktopShortcutTest, UnwritableDesktopFolderIsSkipped) {
  fs::permissions(desktop_, fs::perms(0555));
  {
    std::ofstream probe(desktop_ / "probe");
    if (probe) {
      probe.close();
      fs::remove(desktop_ / "probe");
      GTEST_SKIP() << "running with the right to write into a read-only folder (root)";
    }
  }
  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(desktop_, "/opt/Tobrek"));
  EXPECT_TRUE(NamesIn(desktop_).empty());
}

TEST_F(DesktopShortcutTest, FolderNobodyMayWriteIntoIsSkipped) {
  // Even root cannot make files in /proc: the write fails for everyone.
  const fs::path proc = "/proc";
  if (!fs::is_directory(proc)) GTEST_SKIP() << "no /proc here";
  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(proc, "/opt/Tobrek"));
  EXPECT_FALSE(fs::exists(proc / "Tobrek.desktop"));
}

TEST_F(DesktopShortcutTest, FolderBearingTheLauncherNameIsLeftAlone) {
  fs::create_directory(desktop_ / "Tobrek.desktop");
  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(desktop_, "/opt/Tobrek"));
  EXPECT_TRUE(fs::is_directory(desktop_ / "Tobrek.desktop"));
  EXPECT_TRUE(NamesIn(desktop_ / "Tobrek.desktop").empty());
  EXPECT_EQ(NamesIn(desktop_), std::vector<std::string>{"Tobrek.desktop"});
}

TEST_F(DesktopShortcutTest, UnreadableLauncherIsLeftAlone) {
  const fs::path launcher = desktop_ / "Tobrek.desktop";
  WriteFile(launcher, Launcher("Tobrek", "\"/old/Tobrek\""));
  fs::permissions(launcher, fs::perms::none);
  if (std::ifstream(launcher)) GTEST_SKIP() << "running with the right to read any file (root)";

  EXPECT_NO_THROW(tobrek::EnsureDesktopShortcut(desktop_, "/new/Tobrek"));
  fs::permissions(launcher, fs::perms::owner_read);
  EXPECT_EQ(ReadFile(launcher), Launcher("Tobrek", "\"/old/Tobrek\""));
  EXPECT_EQ(NamesIn(desktop_), std::vector<std::string>{"Tobrek.desktop"});
}

// What the file system holds at one path, read without following a link.
struct EntrySnapshot {
  fs::file_type type = fs::file_type::not_found;
  std::string bytes;  // a file's content or a link's target
  fs::perms mode = fs::perms::none;
  fs::file_time_type time;
  blkcnt_t blocks = 0;
  bool operator==(const EntrySnapshot&) const = default;
};

EntrySnapshot Snapshot(const fs::path& path) {
  EntrySnapshot snapshot;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return snapshot;
  const fs::file_status status = fs::symlink_status(path);
  snapshot.type = status.type();
  snapshot.mode = status.permissions();
  snapshot.blocks = info.st_blocks;
  if (snapshot.type == fs::file_type::symlink) {
    snapshot.bytes = fs::read_symlink(path).string();
  } else if (snapshot.type == fs::file_type::regular) {
    snapshot.bytes = ReadFile(path);
    snapshot.time = fs::last_write_time(path);
  }
  return snapshot;
}

// Every entry below `root` but `except`, so that a test sees any file it
// did not expect to change, and any leftover temporary file.
std::map<fs::path, EntrySnapshot> SnapshotTree(const fs::path& root, const fs::path& except) {
  std::map<fs::path, EntrySnapshot> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path() != except) tree[entry.path()] = Snapshot(entry.path());
  }
  return tree;
}

constexpr char kForeignBytes[] = "root:x:0:0:root:/root:/bin/bash\n";

// One state of the launcher's name before a start, and what must stand
// there afterwards.
struct LauncherCase {
  // Puts the launcher (or what stands in its place) at `launcher`; a file
  // outside the desktop holding kForeignBytes lies at `foreign`.
  using Arrange = std::function<void(const fs::path& launcher, const fs::path& foreign)>;

  // `expected` nothing: the launcher's name must hold exactly what was
  // arranged.
  LauncherCase(std::string caseName, Arrange arrangeCase, std::optional<std::string> expectedText)
      : name(std::move(caseName)), arrange(std::move(arrangeCase)), expected(std::move(expectedText)) {}

  LauncherCase Running(std::string program, std::string launcher) && {
    executable = std::move(program);
    launcherName = std::move(launcher);
    return std::move(*this);
  }
  // The program shows `shown`; its own icon file is `file`, its themed
  // name io.example.Tobrek.
  LauncherCase WithIcon(std::string shown, std::string file = "/new/share/tobrek/icons/tobrek.png") && {
    icons = {.shown = std::move(shown), .file = std::move(file), .themedName = "io.example.Tobrek"};
    return std::move(*this);
  }
  LauncherCase WithMode(fs::perms mode) && {
    expectedMode = mode;
    return std::move(*this);
  }

  std::string name;
  Arrange arrange;
  std::optional<std::string> expected;
  std::string executable = "/new/bin/Tobrek";
  std::string launcherName = "Tobrek.desktop";
  tobrek::LauncherIcons icons;
  fs::perms expectedMode = fs::perms(0755);
};

void PrintTo(const LauncherCase& c, std::ostream* out) { *out << c.name; }

std::string Fresh(const std::string& name, const std::string& program, const std::string& icon = {}) {
  std::string text = "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=\"" + program + "\"\nTerminal=false\n";
  if (!icon.empty()) text += "Icon=" + icon + "\n";
  return text;
}

std::string OldLauncher(const std::string& icon = {}) { return Fresh("Tobrek", "/old/bin/Tobrek", icon); }

// A launcher of exactly `size` bytes, its Exec naming `program`, padded by
// a comment.
std::string LauncherOfSize(std::size_t size, const std::string& program) {
  std::string text = "[Desktop Entry]\nType=Application\nName=Tobrek\nExec=\"" + program + "\"\n#";
  text += std::string(size - text.size() - 1, 'x') + "\n";
  return text;
}

void Write(const fs::path& path, const std::string& content, fs::perms mode) {
  WriteFile(path, content);
  fs::permissions(path, mode);
}

// The launcher's name holds a file of this content and mode.
LauncherCase::Arrange File(const std::string& content, fs::perms mode) {
  return [=](const fs::path& launcher, const fs::path&) { Write(launcher, content, mode); };
}

// The launcher's name is a link to `target`, a name beside the foreign
// file; `content` is written there first, with `mode`, when given.
LauncherCase::Arrange LinkTo(const std::string& target, const std::optional<std::string>& content = {},
                             fs::perms mode = fs::perms(0644)) {
  return [=](const fs::path& launcher, const fs::path& foreign) {
    const fs::path path = foreign.parent_path() / target;
    if (content) Write(path, *content, mode);
    fs::create_symlink(path, launcher);
  };
}

const std::vector<LauncherCase>& LauncherCases() {
  const std::string fresh = Fresh("Tobrek", "/new/bin/Tobrek");
  const std::string ourOldIcon = "/old/share/tobrek/icons/tobrek.png";
  const std::string ourNewIcon = "/new/share/tobrek/icons/tobrek.png";
  const auto nothing = [](const fs::path&, const fs::path&) {};
  static const std::vector<LauncherCase> cases = {
      LauncherCase("LinkToAForeignFile", LinkTo("foreign"), fresh),
      LauncherCase("LinkToOurOwnLauncher", LinkTo("ours.desktop", OldLauncher()), fresh),
      // Neither read nor judged by its target: not corrected line by line,
      // nor left alone for being read-only.
      LauncherCase("LinkToAnotherUsersLauncher",
                   LinkTo("theirs.desktop", OldLauncher() + "Comment=theirs\n", fs::perms(0444)), fresh),
      LauncherCase("DanglingLink", LinkTo("gone"), fresh),
      LauncherCase("LinkToAFolder", LinkTo("."), fresh),
      LauncherCase("FileThatIsNoLauncher", File("# note\n[Other]\nExec=/x\n", fs::perms(0644)), fresh),
      LauncherCase("EntryGroupNotFirst", File("Name=x\n[Desktop Entry]\nExec=/old/bin/Tobrek\n", fs::perms(0600)),
                   fresh),
      LauncherCase("EmptyFile", File("", fs::perms(0644)), fresh),
      LauncherCase("CommentsBeforeTheEntryGroup", File("\n# mine\n\n" + OldLauncher(), fs::perms(0600)),
                   "\n# mine\n\n" + fresh)
          .WithMode(fs::perms(0700)),
      LauncherCase("ReadOnlyLauncher", File(OldLauncher(), fs::perms(0444)), std::nullopt),
      LauncherCase("WritableOnlyForOthers", File(OldLauncher(), fs::perms(0466)), std::nullopt),
      LauncherCase("LauncherOfTheLargestSize", File(LauncherOfSize(64 * 1024, "/old/bin/Tobrek"), fs::perms(0644)),
                   LauncherOfSize(64 * 1024, "/new/bin/Tobrek")),
      LauncherCase(
          "LauncherOneByteTooLarge",
          [](const fs::path& launcher, const fs::path&) {
            // Sparse: the launcher's lines, then a hole up to the size.
            Write(launcher, OldLauncher(), fs::perms(0644));
            fs::resize_file(launcher, 64 * 1024 + 1);
          },
          std::nullopt),
      LauncherCase(
          "Fifo", [](const fs::path& launcher, const fs::path&) { ASSERT_EQ(::mkfifo(launcher.c_str(), 0644), 0); },
          std::nullopt),
      LauncherCase(
          "DottedProgramName",
          [fresh](const fs::path& launcher, const fs::path&) {
            // The plain name's launcher is another program's and stays.
            Write(launcher.parent_path() / "Tobrek.desktop", fresh, fs::perms(0755));
          },
          Fresh("Tobrek.old", "/new/bin/Tobrek.old"))
          .Running("/new/bin/Tobrek.old", "Tobrek.old.desktop"),
      LauncherCase("MovedWithOurIcon", File(OldLauncher(ourOldIcon), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", ourNewIcon))
          .WithIcon(ourNewIcon),
      LauncherCase("MovedWithOurIconSpelledLonger",
                   File(OldLauncher("/old/bin/../share/tobrek/icons/tobrek.png"), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", ourNewIcon))
          .WithIcon(ourNewIcon),
      LauncherCase("MovedWithAUsersIcon", File(OldLauncher("/home/u/pictures/mine.png"), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", "/home/u/pictures/mine.png"))
          .WithIcon(ourNewIcon),
      LauncherCase("MovedWithTheIconOfTheOtherProgram",
                   File(OldLauncher("/old/share/tobrek/icons/settings.png"), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", "/old/share/tobrek/icons/settings.png"))
          .WithIcon(ourNewIcon),
      LauncherCase("NewWithAThemedIcon", nothing, Fresh("Tobrek", "/new/bin/Tobrek", "io.example.Tobrek"))
          .WithIcon("io.example.Tobrek"),
      // A launcher an installed copy made names the themed icon, which goes
      // with that copy: a copy elsewhere shows its own file instead.
      LauncherCase("OurThemedIconFollowsToTheFile", File(OldLauncher("io.example.Tobrek"), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", ourNewIcon))
          .WithIcon(ourNewIcon),
      LauncherCase("AnotherThemedIconStays", File(OldLauncher("io.example.Other"), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", "io.example.Other"))
          .WithIcon(ourNewIcon),
      LauncherCase("MovedToAThemedIconFollows", File(OldLauncher(ourOldIcon), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", "io.example.Tobrek"))
          .WithIcon("io.example.Tobrek"),
      LauncherCase("MovedWithoutAnyIconOfItsOwnKeepsTheOldIcon",
                   File(OldLauncher("io.example.Tobrek"), fs::perms(0644)),
                   Fresh("Tobrek", "/new/bin/Tobrek", "io.example.Tobrek"))
          .WithIcon("", ""),
  };
  return cases;
}

class LauncherCaseTest : public DesktopShortcutTest, public testing::WithParamInterface<LauncherCase> {};

TEST_P(LauncherCaseTest, LeavesWhatItMustAndWritesOnlyItsOwnFile) {
  const LauncherCase& c = GetParam();
  const fs::path launcher = desktop_ / c.launcherName;
  const fs::path foreign = root_ / "foreign";
  Write(foreign, kForeignBytes, fs::perms(0644));
  c.arrange(launcher, foreign);
  MakeOldIfFile(launcher);
  const EntrySnapshot before = Snapshot(launcher);
  const auto others = SnapshotTree(root_, launcher);

  tobrek::EnsureDesktopShortcut(desktop_, c.executable, c.icons);

  EXPECT_EQ(SnapshotTree(root_, launcher), others) << "only the launcher may change";
  EXPECT_EQ(ReadFile(foreign), kForeignBytes);
  EXPECT_EQ(fs::status(foreign).permissions(), fs::perms(0644));
  if (!c.expected) {
    EXPECT_TRUE(Snapshot(launcher) == before) << "the launcher must be left alone";
    return;
  }
  ASSERT_EQ(fs::symlink_status(launcher).type(), fs::file_type::regular);
  EXPECT_EQ(ReadFile(launcher), *c.expected);
  EXPECT_EQ(fs::status(launcher).permissions(), c.expectedMode);
  ExpectValidLauncher(launcher);
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherCaseTest, testing::ValuesIn(LauncherCases()),
                         [](const testing::TestParamInfo<LauncherCase>& info) { return info.param.name; });

// The two levels of escaping on their own.

TEST(DesktopEntryTest, StringLevelRoundTrips) {
  for (const std::string value : {"", "plain", " lead", "a\\b", "tab\tnl\ncr\r", "\\s literal", "x\\"}) {
    EXPECT_EQ(tobrek::UnescapeDesktopString(tobrek::EscapeDesktopString(value)), value) << value;
  }
  EXPECT_EQ(tobrek::EscapeDesktopString(" a b\\"), "\\sa b\\\\");
  EXPECT_EQ(tobrek::UnescapeDesktopString("\\q"), "\\q");
}

TEST(DesktopEntryTest, SplitsTheProgramOffLikeADesktop) {
  auto split = tobrek::SplitExecProgram("  \"/a \\\"b\\\" \\$c\\`\\\\ \\x\" --x %U");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->program, "/a \"b\" $c`\\ \\x");
  EXPECT_EQ(split->rest, " --x %U");

  split = tobrek::SplitExecProgram("/usr/bin/prog\\ name 'single q'x");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->program, "/usr/bin/prog name");

  split = tobrek::SplitExecProgram("\"/100%%\"");
  ASSERT_TRUE(split);
  EXPECT_EQ(split->program, "/100%");

  EXPECT_FALSE(tobrek::SplitExecProgram("\"open"));
  EXPECT_FALSE(tobrek::SplitExecProgram("   "));
}

}  // namespace
