#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf {

// A data file that can't be used; the message names the file, the object,
// the component and the field.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value of the wrong shape for a field; the loader adds where it was.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A layer, sorting layer, tag or method name that the game does not have: a
// fault in the code or data that names it, never a quiet nothing.
class UnknownName : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A name as a message shows it: a long one (a name may be a megabyte of data)
// is cut to its start.
inline std::string shownName(std::string_view name) {
  constexpr std::size_t kShown = 60;
  return name.size() <= kShown ? std::string(name) : std::string(name.substr(0, kShown)) + "...";
}

// No file system takes a longer file name; the name of a file the data points
// at is checked before it is looked for.
constexpr std::size_t kLongestFileName = 255;
inline std::string fileNameProblem(std::string_view name) {
  if (name.size() <= kLongestFileName) return {};
  return "the name \"" + shownName(name) + "\" is longer than " + std::to_string(kLongestFileName) +
         " bytes: no file has it";
}

}  // namespace wf
