#pragma once
// The programs keep their texts in UTF-8; the Windows API takes UTF-16.
#include <string>
#include <string_view>

namespace tobrek::win32 {

// Malformed UTF-8 becomes U+FFFD, as Windows converts it.
std::wstring WideFromUtf8(std::string_view text);
// A lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

}  // namespace tobrek::win32
