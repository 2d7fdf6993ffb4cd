#pragma once
// The Windows folder (its Media folder holds the system's sounds), in UTF-8.
#include <string>

namespace game {

std::string WindowsFolder();

}  // namespace game
