#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wf {

std::vector<InputEvent> readInputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<InputEvent> events;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frame, action, arg, extra;
    if (!(words >> frame)) continue;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
    };
    if (!(words >> action >> arg)) fail("expected FRAME ACTION ARG");
    if (words >> extra) fail("unexpected \"" + extra + "\" after the argument");
    InputEvent e;
    e.line = number;
    try {
      size_t used = 0;
      e.frame = std::stol(frame, &used);
      if (used != frame.size() || e.frame < 0) throw std::invalid_argument(frame);
    } catch (const std::exception&) {
      fail("frame must be a whole number, not \"" + frame + "\"");
    }
    if (action == "down") e.action = InputEvent::Action::Down;
    else if (action == "up") e.action = InputEvent::Action::Up;
    else if (action == "tap") e.action = InputEvent::Action::Tap;
    else if (action == "click") e.action = InputEvent::Action::Click;
    else fail("unknown action \"" + action + "\" (down, up, tap or click)");
    if (e.action == InputEvent::Action::Click) {
      e.target = arg;
    } else {
      auto key = Input::keyNamed(arg);
      if (!key) fail("unknown key \"" + arg + "\"");
      e.key = *key;
    }
    events.push_back(e);
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return events;
}

}  // namespace wf
