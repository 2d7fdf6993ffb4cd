// The programs run as on a Japanese Windows: the ANSI code page is 932, so
// a file made under its Shift JIS name is the file of that Japanese name.
// (std::filesystem of this toolchain does not convert narrow names through
// that code page: the programs hand paths to it wide.)
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

TEST(CodePageTest, AnsiNamesAreShiftJis) {
  EXPECT_EQ(GetACP(), 932u);
  const char shiftJis[] = "\x90\xDD\x92\xE8.txt";  // 設定.txt
  wchar_t folder[MAX_PATH];
  ASSERT_NE(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring path = std::wstring(folder) + L"設定.txt";
  DeleteFileW(path.c_str());

  char ansiFolder[MAX_PATH];
  ASSERT_NE(GetTempPathA(MAX_PATH, ansiFolder), 0u);
  HANDLE file = CreateFileA((std::string(ansiFolder) + shiftJis).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileW(path.c_str());
}
