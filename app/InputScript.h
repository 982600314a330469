#pragma once
// Scripted input for headless runs: one event per line, "FRAME ACTION ARG";
// '#' starts a comment. Frame 0 is the first frame of the run.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace wf {

struct InputEvent {
  enum class Action { Down, Up, Tap, Click };
  long frame = 0;
  Action action = Action::Down;
  Key key = Key::A;
  std::string target;  // the button object's name, for clicks
  int line = 0;
};

// Throws std::runtime_error naming the file and line of a bad event.
std::vector<InputEvent> readInputScript(const std::filesystem::path& file);

}  // namespace wf
