#pragma once
// What the build's tools made for the Windows programs' resources: the
// tests run from tests/ beside resources/ in the build folder.
#include <filesystem>
#include <string>

#include "common/executable_path.h"

namespace tobrek::testing {

inline std::filesystem::path BuiltResource(const std::wstring& name) {
  return ExecutableFolder().parent_path() / L"resources" / name;
}

}  // namespace tobrek::testing
