#pragma once
// The name of a test in a table of cases, from its description: the words
// run together, each capitalised, all but ASCII letters and digits left
// out ("a move carries it" becomes AMoveCarriesIt).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tobrek::testing {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  bool wordStart = true;
  for (const char c : std::string(info.param.what)) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80 && std::isalnum(u)) {
      name += wordStart ? static_cast<char>(std::toupper(u)) : c;
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return name;
}

}  // namespace tobrek::testing
