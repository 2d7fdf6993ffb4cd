#include "common/desktop_shortcut.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/desktop_entry.h"
#include "common/directory_lookup.h"

namespace tobrek {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGroupHeader = "[Desktop Entry]";

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsGroupHeader(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  return !trimmed.empty() && trimmed.front() == '[';
}

// `arguments` follow the program as a desktop reads them, blank included.
std::string ExecLine(const fs::path& target, const std::string& arguments = {}) {
  return "Exec=" + EscapeDesktopString(QuoteExecArgument(target.string()) + arguments);
}

std::vector<std::string> NewGroup(const std::string& programName, const fs::path& target, const fs::path& icon) {
  std::vector<std::string> group{std::string(kGroupHeader), "Type=Application",
                                 "Name=" + EscapeDesktopString(programName), ExecLine(target), "Terminal=false"};
  if (!icon.empty()) group.push_back("Icon=" + EscapeDesktopString(icon.string()));
  return group;
}

// The launcher's lines without their "\n"; a file that ends in one has it
// put back on joining.
struct LauncherText {
  std::vector<std::string> lines;
  bool endsWithNewline = true;
};

LauncherText SplitLines(const std::string& content) {
  LauncherText text;
  if (content.empty()) return text;
  std::string_view rest = content;
  text.endsWithNewline = rest.back() == '\n';
  if (text.endsWithNewline) rest.remove_suffix(1);
  for (;;) {
    const std::size_t end = rest.find('\n');
    text.lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return text;
}

std::string JoinLines(const LauncherText& text) {
  std::string out;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += text.lines[i];
  }
  if (text.endsWithNewline && !text.lines.empty()) out += '\n';
  return out;
}

// The value after "Exec" and "=" when `line` is that key, blanks around
// "=" ignored; a trailing carriage return is not part of it.
std::optional<std::string_view> ExecValue(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view rest = line;
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.starts_with("Exec")) return std::nullopt;
  rest.remove_prefix(4);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  rest.remove_prefix(1);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  return rest;
}

// Brings the launcher's text to start `target`; false when it already does.
bool CorrectLauncher(LauncherText& text, const std::string& programName, const fs::path& target,
                     const fs::path& icon) {
  auto& lines = text.lines;
  std::size_t header = 0;
  while (header < lines.size() && Trim(lines[header]) != kGroupHeader) ++header;
  if (header == lines.size()) {
    // Not a launcher yet: its group goes before any other group, after
    // the comments that may open the file.
    std::size_t at = 0;
    while (at < lines.size() && !IsGroupHeader(lines[at])) ++at;
    const auto group = NewGroup(programName, target, icon);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), group.begin(), group.end());
    return true;
  }

  std::size_t lastInGroup = header;
  for (std::size_t i = header + 1; i < lines.size() && !IsGroupHeader(lines[i]); ++i) {
    if (Trim(lines[i]).empty()) continue;
    lastInGroup = i;
    if (Trim(lines[i]).front() == '#') continue;
    const auto value = ExecValue(lines[i]);
    if (!value) continue;
    const auto command = SplitExecProgram(UnescapeDesktopString(*value));
    if (command && command->program == target.string()) return false;
    // Only the program is replaced; arguments written after it stay.
    std::string line = ExecLine(target, command ? command->rest : std::string());
    if (!lines[i].empty() && lines[i].back() == '\r') line += '\r';
    lines[i] = std::move(line);
    return true;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInGroup) + 1, ExecLine(target));
  return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

// A name of its own beside the launcher, hidden so that no desktop shows
// it while it is being written.
fs::path TemporaryName(const fs::path& launcher, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  char suffix[40];
  std::snprintf(suffix, sizeof suffix, ".tmp-%llx-%x-%x", ticks, counter.fetch_add(1), attempt);
  return launcher.parent_path() / ("." + launcher.filename().string() + suffix);
}

// Writes the whole launcher under a temporary name and renames it into
// place, so the launcher is either the old one or the complete new one.
void ReplaceFile(const fs::path& launcher, const std::string& content, fs::perms mode) {
  fs::path temporary;
  std::FILE* file = nullptr;
  for (unsigned attempt = 0; attempt < 16 && file == nullptr; ++attempt) {
    temporary = TemporaryName(launcher, attempt);
    // "x": never open a file that someone else already made under that name.
    file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr && errno != EEXIST) return;
  }
  if (file == nullptr) return;

  const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (written && closed) fs::permissions(temporary, mode, fs::perm_options::replace, error);
  if (written && closed && !error) fs::rename(temporary, launcher, error);
  if (!written || !closed || error) fs::remove(temporary, error);
}

// A launcher must be executable before a desktop starts it: whoever may
// read it may run it.
fs::perms Executable(fs::perms mode) {
  using fs::perms;
  if ((mode & perms::owner_read) != perms::none) mode |= perms::owner_exec;
  if ((mode & perms::group_read) != perms::none) mode |= perms::group_exec;
  if ((mode & perms::others_read) != perms::none) mode |= perms::others_exec;
  return mode | perms::owner_exec;
}

void Ensure(const fs::path& desktopFolder, const fs::path& executable, const fs::path& icon) {
  const std::string programName = executable.stem().string();
  if (programName.empty()) return;
  std::error_code error;
  if (!fs::is_directory(desktopFolder, error)) return;

  const fs::path shortcut = desktopFolder / (programName + ".desktop");
  const fs::path target = executable.parent_path() / executable.filename();

  if (!LookUpEntry(shortcut, EntryFilter::AnyEntry)) {
    LauncherText text;
    text.lines = NewGroup(programName, target, icon);
    using fs::perms;
    ReplaceFile(shortcut, JoinLines(text),
                perms::owner_all | perms::group_read | perms::group_exec | perms::others_read |
                    perms::others_exec);
    return;
  }

  // A link is followed, and the file it names is corrected where it lies.
  const fs::file_status status = fs::status(shortcut, error);
  if (error || !fs::is_regular_file(status)) return;
  fs::path launcher = shortcut;
  if (fs::is_symlink(fs::symlink_status(shortcut, error))) {
    launcher = fs::canonical(shortcut, error);
    if (error) return;
  }

  const auto content = ReadWholeFile(launcher);
  if (!content) return;
  LauncherText text = SplitLines(*content);
  if (!CorrectLauncher(text, programName, target, icon)) return;
  ReplaceFile(launcher, JoinLines(text), Executable(status.permissions()));
}

}  // namespace

void EnsureDesktopShortcut(const fs::path& desktopFolder, const fs::path& executable, const fs::path& icon) noexcept {
  // Nothing at start-up depends on the launcher, so nothing may escape.
  try {
    Ensure(desktopFolder, executable, icon);
  } catch (...) {
  }
}

}  // namespace tobrek
