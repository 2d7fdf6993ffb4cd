#pragma once
// The two levels of escaping a freedesktop launcher puts on its values:
// the string escapes of every value in the file (backslash doubled, tab,
// newline and carriage return spelled out), and, inside Exec, the quoting
// of one argument with "%" written as "%%". Both are undone on reading
// in the order a desktop undoes them: string level first.
#include <optional>
#include <string>
#include <string_view>

namespace tobrek {

// The value of `line` when it sets `key` (blanks around "=" allowed, a
// trailing carriage return left out), still string-escaped; nothing for
// any other line, a localised "key[xx]" included.
std::optional<std::string_view> DesktopEntryValue(std::string_view line, std::string_view key);

// A value as it stands in the file after "Key=": "\\" for a backslash,
// "\n", "\t", "\r", and "\s" for a leading blank that would be trimmed.
std::string EscapeDesktopString(std::string_view value);

// Undoes EscapeDesktopString. An unknown escape is kept as it stands, the
// way lenient readers keep it.
std::string UnescapeDesktopString(std::string_view text);

// Whether `text` is well-formed UTF-8, as every value of a launcher must
// be: no stray byte, no overlong or surrogate form, nothing past U+10FFFF.
bool IsValidUtf8(std::string_view text);

// One Exec argument, always in double quotes so that no character of a
// path can split it or reach a shell: `"`, "`", "$" and "\" get a
// backslash, "%" becomes "%%". The result is still to be string-escaped.
std::string QuoteExecArgument(std::string_view argument);

// The program of a command line, read the way a desktop splits it, and
// the text that follows it (its blank included), untouched.
struct ExecProgram {
  std::string program;
  std::string rest;
};

// Splits the first argument off an Exec value whose string escapes are
// already undone: double-quoted parts with their four escapes, single-
// quoted parts, backslash escapes outside quotes, then "%%" read as "%".
// Nothing when the value holds no program or a quote is left open.
std::optional<ExecProgram> SplitExecProgram(std::string_view command);

}  // namespace tobrek
