#include "common/executable_path.h"

#include <system_error>

namespace tobrek {

std::filesystem::path RunningExecutablePath() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

std::filesystem::path ExecutableFolder() { return RunningExecutablePath().parent_path(); }

std::filesystem::path DataFolder() { return (ExecutableFolder() / ".." / "share" / "tobrek").lexically_normal(); }

}  // namespace tobrek
