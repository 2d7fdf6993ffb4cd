#include "common/launcher_text.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/desktop_entry.h"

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

bool IsCommentOrBlank(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  return trimmed.empty() || trimmed.front() == '#';
}

bool IsThemedName(const fs::path& icon) { return !icon.empty() && icon.native().find('/') == std::string::npos; }

// A relative path with folders in it means nothing to a desktop.
bool IsUsableIcon(const fs::path& icon) { return icon.is_absolute() || IsThemedName(icon); }

// `icon`'s place relative to `program`, carried over to `oldProgram`:
// where our icon lay before the folder moved. Nothing for a themed name,
// which is the same wherever the program lies.
std::optional<fs::path> IconBeside(const fs::path& oldProgram, const fs::path& program, const fs::path& icon) {
  if (!icon.is_absolute() || !program.is_absolute() || !oldProgram.is_absolute()) return std::nullopt;
  const fs::path relation = icon.lexically_relative(program.parent_path());
  if (relation.empty()) return std::nullopt;
  return (oldProgram.parent_path() / relation).lexically_normal();
}

// `line` with its value replaced, keeping a carriage return that ended it.
std::string WithValue(const std::string& line, std::string_view key, const std::string& escapedValue) {
  std::string result = std::string(key) + "=" + escapedValue;
  if (!line.empty() && line.back() == '\r') result += '\r';
  return result;
}

// `arguments` follow the program as a desktop reads them, blank included.
std::string ExecValue(const fs::path& program, const std::string& arguments = {}) {
  return EscapeDesktopString(QuoteExecArgument(program.string()) + arguments);
}

}  // namespace

LauncherText SplitLauncherText(const std::string& content) {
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

std::string JoinLauncherText(const LauncherText& text) {
  std::string out;
  for (std::size_t i = 0; i < text.lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += text.lines[i];
  }
  if (text.endsWithNewline && !text.lines.empty()) out += '\n';
  return out;
}

LauncherText NewLauncherText(const std::string& programName, const fs::path& program, const fs::path& icon) {
  LauncherText text;
  text.lines = {std::string(kGroupHeader), "Type=Application", "Name=" + EscapeDesktopString(programName),
                "Exec=" + ExecValue(program), "Terminal=false"};
  if (IsUsableIcon(icon)) text.lines.push_back("Icon=" + EscapeDesktopString(icon.string()));
  return text;
}

bool IsDesktopEntry(const LauncherText& text) {
  for (const std::string& line : text.lines) {
    if (!IsCommentOrBlank(line)) return Trim(line) == kGroupHeader;
  }
  return false;
}

bool RetargetLauncherText(LauncherText& text, const fs::path& program, const LauncherIcons& icons) {
  auto& lines = text.lines;
  std::size_t header = 0;
  while (header < lines.size() && Trim(lines[header]) != kGroupHeader) ++header;
  if (header == lines.size()) return false;

  std::optional<std::size_t> execLine;
  std::optional<std::size_t> iconLine;
  std::size_t lastInGroup = header;
  for (std::size_t i = header + 1; i < lines.size() && !IsGroupHeader(lines[i]); ++i) {
    if (IsCommentOrBlank(lines[i])) continue;
    lastInGroup = i;
    if (!execLine && DesktopEntryValue(lines[i], "Exec")) execLine = i;
    if (!iconLine && DesktopEntryValue(lines[i], "Icon")) iconLine = i;
  }

  if (!execLine) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastInGroup) + 1, "Exec=" + ExecValue(program));
    return true;
  }
  const auto command = SplitExecProgram(UnescapeDesktopString(*DesktopEntryValue(lines[*execLine], "Exec")));
  if (command && command->program == program.string()) return false;
  // Only the program is replaced; arguments written after it stay.
  lines[*execLine] = WithValue(lines[*execLine], "Exec", ExecValue(program, command ? command->rest : std::string()));

  if (iconLine && command && IsUsableIcon(icons.shown)) {
    const fs::path shown = UnescapeDesktopString(*DesktopEntryValue(lines[*iconLine], "Icon"));
    const auto oldFile = IconBeside(command->program, program, icons.file);
    const bool ours =
        (!icons.themedName.empty() && shown == icons.themedName) || (oldFile && shown.lexically_normal() == *oldFile);
    if (ours) lines[*iconLine] = WithValue(lines[*iconLine], "Icon", EscapeDesktopString(icons.shown.string()));
  }
  return true;
}

}  // namespace tobrek
