#pragma once
// A fresh folder under the Windows temporary folder for one test, its name
// made of a stem (wide, so it can hold any character) and a number of its
// own; removed with everything in it afterwards.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/executable_path.h"

namespace tobrek::testing {

class WindowsTemporaryFolder {
 public:
  explicit WindowsTemporaryFolder(const std::wstring& stem) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
      path_ = base / (stem + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
      if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("no temporary folder");
  }
  ~WindowsTemporaryFolder() {
    // A program started from here may still hold its .exe open for a moment.
    for (int attempt = 0; attempt < 50; ++attempt) {
      std::error_code error;
      std::filesystem::remove_all(path_, error);
      if (!error) return;
      Sleep(100);
    }
  }
  WindowsTemporaryFolder(const WindowsTemporaryFolder&) = delete;
  WindowsTemporaryFolder& operator=(const WindowsTemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the build's tools made for the Windows programs' resources: the
// tests run from tests/ beside resources/ in the build folder.
inline std::filesystem::path BuiltResource(const std::wstring& name) {
  return ExecutableFolder().parent_path() / L"resources" / name;
}

}  // namespace tobrek::testing
