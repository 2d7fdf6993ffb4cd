#pragma once
// The environment every test binary sets up before its tests run, unless
// the caller chose otherwise: windows on the offscreen platform, no sound
// device, where the source and build trees lie, and a private runtime
// folder (Qt complains without one).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tobrek::testing {

#ifdef _WIN32
// Windows has no setenv; the same "unless already set" rule.
inline void setenv(const char* name, const char* value, int overwrite) {
  if (overwrite || std::getenv(name) == nullptr) _putenv_s(name, value);
}
#endif

inline void SetUpTestEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("TOBREK_SOURCE_DIR", TOBREK_SOURCE_DIR_DEFAULT, 0);
  setenv("TOBREK_BINARY_DIR", TOBREK_BINARY_DIR_DEFAULT, 0);
#ifndef _WIN32
  if (!getenv("XDG_RUNTIME_DIR")) {
    const std::string runtime = "/tmp/tobrek-test-runtime-" + std::to_string(getuid());
    mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }
#endif
}

}  // namespace tobrek::testing
