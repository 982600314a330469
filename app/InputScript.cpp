#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wf {

std::optional<std::pair<std::string, int>> parseSetting(const std::string& text) {
  auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return std::nullopt;
  int value = 0;
  const char* begin = text.data() + eq + 1;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || stop != end || begin == end) return std::nullopt;
  return std::make_pair(text.substr(0, eq), value);
}

InputScript readInputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  InputScript script;
  std::vector<InputEvent>& events = script.events;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frame, action, arg, extra;
    if (!(words >> frame)) continue;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + why);
    };
    if (!(words >> action)) fail("expected FRAME ACTION ARG");
    if (frame == "seed" || frame == "set") {
      if (words >> extra) fail("unexpected \"" + extra + "\" after \"" + action + "\"");
      if (frame == "set") {
        auto kv = parseSetting(action);
        if (!kv) fail("set needs KEY=VALUE, not \"" + action + "\"");
        script.sets.push_back(*kv);
      } else {
        std::uint32_t seed = 0;
        auto [stop, ec] = std::from_chars(action.data(), action.data() + action.size(), seed);
        if (ec != std::errc() || stop != action.data() + action.size()) fail("seed must be a whole number, not \"" + action + "\"");
        script.seed = seed;
      }
      continue;
    }
    if (action == "click" || action == "force-click") {
      // The rest of the line: object names may hold spaces.
      std::getline(words >> std::ws, arg);
      while (!arg.empty() && std::isspace(static_cast<unsigned char>(arg.back()))) arg.pop_back();
      if (arg.empty()) fail("expected FRAME " + action + " BUTTON");
    } else {
      if (!(words >> arg)) fail("expected FRAME ACTION ARG");
      if (words >> extra) fail("unexpected \"" + extra + "\" after the argument");
    }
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
    else if (action == "force-click") e.action = InputEvent::Action::ForceClick;
    else fail("unknown action \"" + action + "\" (down, up, tap, click or force-click)");
    if (e.action == InputEvent::Action::Click || e.action == InputEvent::Action::ForceClick) {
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
  return script;
}

}  // namespace wf
