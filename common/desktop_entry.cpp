#include "common/desktop_entry.h"

namespace tobrek {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string_view SkipSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// "%%" is the only field code a program path may carry; any other stays as
// written, so a launcher holding one compares unequal and is rewritten.
std::string UndoPercentDoubling(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    out += word[i];
    if (word[i] == '%' && i + 1 < word.size() && word[i + 1] == '%') ++i;
  }
  return out;
}

}  // namespace

std::optional<std::string_view> DesktopEntryValue(std::string_view line, std::string_view key) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string_view rest = SkipSpaces(line);
  if (!rest.starts_with(key)) return std::nullopt;
  rest = SkipSpaces(rest.substr(key.size()));
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  return SkipSpaces(rest.substr(1));
}

std::string EscapeDesktopString(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 8);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case ' ':
        // Readers trim blanks after "="; a leading one must be spelled out.
        out += i == 0 ? "\\s" : " ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string UnescapeDesktopString(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[i + 1]) {
      case '\\':
        out += '\\';
        break;
      case 's':
        out += ' ';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        out += text[i];
        out += text[i + 1];
        break;
    }
    ++i;
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    // The sequence's length and the range its second byte may take, which
    // rules out overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (text.size() - at < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    at += length;
  }
  return true;
}

std::string QuoteExecArgument(std::string_view argument) {
  std::string out = "\"";
  for (char c : argument) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  out += '"';
  return out;
}

std::optional<ExecProgram> SplitExecProgram(std::string_view command) {
  std::size_t i = 0;
  while (i < command.size() && IsBlank(command[i])) ++i;
  if (i == command.size()) return std::nullopt;

  std::string word;
  while (i < command.size() && !IsBlank(command[i])) {
    const char c = command[i];
    if (c == '"') {
      // Inside double quotes a backslash escapes only these four (and a
      // newline, as a shell reads it); before anything else it is itself.
      for (++i;; ++i) {
        if (i == command.size()) return std::nullopt;
        const char q = command[i];
        if (q == '"') break;
        if (q == '\\' && i + 1 < command.size()) {
          const char next = command[i + 1];
          if (next == '"' || next == '`' || next == '$' || next == '\\') {
            word += next;
            ++i;
            continue;
          }
          if (next == '\n') {
            ++i;
            continue;
          }
        }
        word += q;
      }
      ++i;
    } else if (c == '\'') {
      const std::size_t close = command.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word += command.substr(i + 1, close - i - 1);
      i = close + 1;
    } else if (c == '\\') {
      if (i + 1 == command.size()) return std::nullopt;
      word += command[i + 1];
      i += 2;
    } else {
      word += c;
      ++i;
    }
  }
  return ExecProgram{UndoPercentDoubling(word), std::string(command.substr(i))};
}

}  // namespace tobrek
