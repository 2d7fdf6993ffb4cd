#include "common/win32/wide_text.h"

#include <gtest/gtest.h>

namespace tobrek::win32 {
namespace {

TEST(WideTextTest, JapaneseTextGoesToUtf16AndBack) {
  const struct {
    std::string utf8;
    std::wstring wide;
  } cases[] = {
      {"", L""},
      {"Data.ini", L"Data.ini"},
      {"ゲームスタート", L"ゲームスタート"},
      {"C:\\テスト フォルダ\\設定.exe", L"C:\\テスト フォルダ\\設定.exe"},
      {"\xF0\x9F\x92\xA3", L"\xD83D\xDCA3"},  // outside the basic plane: a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WideFromUtf8(c.utf8), c.wide) << c.utf8;
    EXPECT_EQ(Utf8FromWide(c.wide), c.utf8) << c.utf8;
  }
}

TEST(WideTextTest, MalformedInputBecomesReplacementCharacters) {
  EXPECT_EQ(WideFromUtf8("a\xFF"
                         "b"),
            L"a\xFFFD"
            L"b");
  EXPECT_EQ(Utf8FromWide(std::wstring(L"a") + wchar_t(0xD800) + L"b"),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace tobrek::win32
