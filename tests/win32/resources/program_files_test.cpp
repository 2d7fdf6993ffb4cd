// What the built Tobrek.exe and 設定.exe carry for the system, read back
// from the files as Windows and Explorer read them: a manifest that asks
// for per-monitor DPI awareness (system awareness where that is unknown)
// and keeps the classic controls, and a version resource in Japanese and
// English.
#include <windows.h>
// windows.h first: the version calls need its types.
#include <gtest/gtest.h>
#include <winver.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/executable_path.h"
#include "common/win32/wide_text.h"
#include "resources/win32/resource_ids.h"

namespace tobrek::testing {
namespace {

using win32::Utf8FromWide;

struct Program {
  const wchar_t* file;
  const char* japanese;
  const char* english;
};

constexpr Program kPrograms[] = {
    {L"Tobrek.exe", "Tobrek 爆弾をよけてマスを開けるパズルゲーム", "Tobrek, a mine-clearing puzzle game"},
    {L"設定.exe", "Tobrek の設定", "Tobrek settings"},
};

std::filesystem::path Built(const wchar_t* file) { return ExecutableFolder().parent_path() / L"bin" / file; }

std::string Manifest(const std::filesystem::path& program) {
  const HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::string text;
  if (const HRSRC found =
          FindResourceW(module, MAKEINTRESOURCEW(TOBREK_MANIFEST), MAKEINTRESOURCEW(TOBREK_MANIFEST_TYPE))) {
    if (const HGLOBAL loaded = LoadResource(module, found))
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
  }
  FreeLibrary(module);
  return text;
}

class VersionInfo {
 public:
  explicit VersionInfo(const std::filesystem::path& program) {
    DWORD ignored = 0;
    data_.resize(GetFileVersionInfoSizeW(program.c_str(), &ignored));
    if (data_.empty() || !GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(data_.size()), data_.data()))
      data_.clear();
  }
  bool Found() const { return !data_.empty(); }

  std::string Text(const wchar_t* language, const wchar_t* name) const {
    const std::wstring path = std::wstring(L"\\StringFileInfo\\") + language + L"\\" + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), path.c_str(), &value, &length) || length == 0) return {};
    return Utf8FromWide(std::wstring(static_cast<const wchar_t*>(value)));
  }

  VS_FIXEDFILEINFO Fixed() const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), L"\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return {};
    return *static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  std::vector<DWORD> Translations() const {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length)) return {};
    const auto* pairs = static_cast<const WORD*>(value);
    std::vector<DWORD> languages;
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) languages.push_back(MAKELONG(pairs[i + 1], pairs[i]));
    return languages;
  }

 private:
  mutable std::vector<unsigned char> data_;
};

TEST(ProgramFiles, TheManifestAsksForPerMonitorAwarenessAndKeepsTheClassicControls) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(Utf8FromWide(program.file));
    const std::string manifest = Manifest(Built(program.file));
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find(">PerMonitorV2, System</dpiAwareness>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">true</dpiAware>"), std::string::npos) << "system awareness before Windows 10";
    EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos) << "no visual styles";
  }
}

TEST(ProgramFiles, TheVersionIsTheProjectsInJapaneseAndEnglish) {
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(Utf8FromWide(program.file));
    const VersionInfo info(Built(program.file));
    ASSERT_TRUE(info.Found());
    // The project's version, 1.0.0 when this was written: major.minor.patch.0.
    const std::string version = TOBREK_PROJECT_VERSION;
    const VS_FIXEDFILEINFO fixed = info.Fixed();
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(std::to_string(HIWORD(fixed.dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed.dwFileVersionMS)) +
                  "." + std::to_string(HIWORD(fixed.dwFileVersionLS)),
              version);
    EXPECT_EQ(LOWORD(fixed.dwFileVersionLS), 0);
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(info.Translations(), (std::vector<DWORD>{0x041104B0, 0x040904B0}));
    for (const wchar_t* language : {L"041104B0", L"040904B0"}) {
      EXPECT_EQ(info.Text(language, L"ProductName"), "Tobrek");
      EXPECT_EQ(info.Text(language, L"FileVersion"), version);
      EXPECT_EQ(info.Text(language, L"ProductVersion"), version);
      EXPECT_EQ(info.Text(language, L"OriginalFilename"), Utf8FromWide(program.file));
    }
    EXPECT_EQ(info.Text(L"041104B0", L"FileDescription"), program.japanese);
    EXPECT_EQ(info.Text(L"040904B0", L"FileDescription"), program.english);
  }
}

}  // namespace
}  // namespace tobrek::testing
