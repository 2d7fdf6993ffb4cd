#pragma once
// Where the running program lies: both programs find Data.ini, each other
// and their data folder from here.
#include <filesystem>

namespace tobrek {

// The running executable, links resolved.
std::filesystem::path RunningExecutablePath();

// The folder that holds the running executable.
std::filesystem::path ExecutableFolder();

// The data folder installed with the programs: bin/../share/tobrek.
std::filesystem::path DataFolder();

}  // namespace tobrek
