#pragma once
// The five fighters, for tests that run once for each of them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace wf::test {

struct Fighter {
  int index;  // roster index, the stored "Character"
  const char* name;
};

inline std::ostream& operator<<(std::ostream& os, const Fighter& f) { return os << f.name; }

inline constexpr Fighter kFighters[] = {{0, "Nova"}, {1, "Ravon Black"}, {2, "Zalvo"}, {3, "Tembrix"}, {4, "Azur Zalvo"}};

// A fighter's name without its spaces, as a test name.
inline std::string fighterTestName(const ::testing::TestParamInfo<Fighter>& info) {
  std::string n = info.param.name;
  std::erase(n, ' ');
  return n;
}

}  // namespace wf::test
