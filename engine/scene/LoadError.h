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

}  // namespace wf
