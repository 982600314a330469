#pragma once
#include <stdexcept>
#include <string>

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

}  // namespace wf
