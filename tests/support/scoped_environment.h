#pragma once
// Environment variables set or unset for one test and put back as they
// were afterwards, the last set first.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace tobrek::testing {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  // Nothing as `value` unsets the variable.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) { Set(name, value); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) Apply(it->name, it->value);
  }

  void Set(const char* name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
    Apply(name, value);
  }

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  static void Apply(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::vector<Saved> saved_;
};

}  // namespace tobrek::testing
