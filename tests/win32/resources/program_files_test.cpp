// What the built Tobrek.exe and 設定.exe carry for the system, read back
// from the files as Windows and Explorer read them: a manifest that asks
// for per-monitor DPI awareness (system awareness where that is unknown)
// and keeps the classic controls, and a version resource in Japanese and
// English. The libraries a program needs only after its first frame are not
// among those Windows loads before it starts.
#include <windows.h>
// windows.h first: the version calls need its types.
#include <gtest/gtest.h>
#include <winver.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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

// The DLLs named by the import table, which Windows loads before the
// program's first line runs, in lower case; empty when the file is no PE
// image of 64-bit Windows.
std::set<std::string> LoadedAtStart(const std::filesystem::path& program) {
  std::ifstream in(program, std::ios::binary);
  const std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto read = [&file](size_t offset, auto& value) {
    if (offset > file.size() || file.size() - offset < sizeof value) return false;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return true;
  };
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS64 nt{};
  if (!read(0, dos) || !read(static_cast<size_t>(dos.e_lfanew), nt) ||
      nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return {};
  std::vector<IMAGE_SECTION_HEADER> sections(nt.FileHeader.NumberOfSections);
  const size_t firstSection = static_cast<size_t>(dos.e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                              nt.FileHeader.SizeOfOptionalHeader;
  for (size_t i = 0; i < sections.size(); ++i)
    if (!read(firstSection + i * sizeof(IMAGE_SECTION_HEADER), sections[i])) return {};
  const auto fileOffset = [&sections](DWORD address) -> size_t {
    for (const IMAGE_SECTION_HEADER& section : sections)
      if (address >= section.VirtualAddress && address - section.VirtualAddress < section.SizeOfRawData)
        return section.PointerToRawData + (address - section.VirtualAddress);
    return SIZE_MAX;
  };
  std::set<std::string> names;
  const DWORD table = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  IMAGE_IMPORT_DESCRIPTOR entry{};
  for (size_t at = fileOffset(table); read(at, entry) && entry.Name != 0; at += sizeof entry) {
    const size_t name = fileOffset(entry.Name);
    if (name >= file.size()) return {};
    std::string text(file.data() + name, strnlen(file.data() + name, file.size() - name));
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    names.insert(text);
  }
  return names;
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

TEST(ProgramFiles, OnlyTheLibrariesOfTheFirstFrameLoadBeforeTheProgramStarts) {
  // The media drivers (winmm), control subclassing (comctl32) and the
  // accessible objects (oleacc, oleaut32) load at their first call.
  const std::set<std::string> firstFrame = {"advapi32.dll", "gdi32.dll",   "kernel32.dll", "msvcrt.dll",
                                            "ole32.dll",    "shell32.dll", "user32.dll"};
  for (const Program& program : kPrograms) {
    SCOPED_TRACE(Utf8FromWide(program.file));
    const std::set<std::string> loaded = LoadedAtStart(Built(program.file));
    ASSERT_TRUE(loaded.contains("kernel32.dll")) << "no import table read";
    EXPECT_TRUE(std::includes(firstFrame.begin(), firstFrame.end(), loaded.begin(), loaded.end()))
        << ::testing::PrintToString(loaded);
  }
}

}  // namespace
}  // namespace tobrek::testing
