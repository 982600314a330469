/*
 * Reads an input script line by line into a seed, settings and events sorted by frame, and throws
 * at the first bad line. Each line loses its comment and is split into words; seed and set lines
 * fill the script at once, the others become an InputEvent. noticeArgument() writes the form that
 * parseNoticeArgument() reads back, and both go by writtenAsIs(), so a recorded notice returns
 * byte for byte.
 */
#include "app/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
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
  // The number must fill the rest of the text: "a=-3" passes, while "a=", "a=5x", "a=b=3" and a
  // value too big for int do not.
  if (ec != std::errc() || stop != end || begin == end) return std::nullopt;
  return std::make_pair(text.substr(0, eq), value);
}

namespace {
bool writtenAsIs(unsigned char c) { return c > ' ' && c <= '~' && c != '%' && c != '#' && c != '"'; }

// Nothing when `arg` is neither `none` nor a quoted text of whole escapes.
std::optional<NoticeReply> parseNoticeArgument(const std::string& arg) {
  // The outer optional is set and the inner one empty: a valid reply without text, unlike the
  // plain nullopt for a malformed argument.
  if (arg == "none") return std::optional<NoticeReply>(std::in_place);
  if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return std::nullopt;
  std::string text;
  const char* end = arg.data() + arg.size() - 1;  // the closing quote
  for (const char* at = arg.data() + 1; at < end; ++at) {
    if (*at != '%') {
      if (!writtenAsIs(static_cast<unsigned char>(*at))) return std::nullopt;
      text += *at;
      continue;
    }
    unsigned byte = 0;
    // An escape needs its two digits before the closing quote: in "%4" only two characters are
    // left here, so it is refused.
    if (end - at < 3) return std::nullopt;
    auto [stop, ec] = std::from_chars(at + 1, at + 3, byte, 16);
    // from_chars stops quietly at a bad second digit, as in %4G, so the end position is checked
    // too.
    if (ec != std::errc() || stop != at + 3) return std::nullopt;
    text += static_cast<char>(byte);
    at += 2;
  }
  return NoticeReply(std::move(text));
}
}  // namespace

std::string noticeArgument(const NoticeReply& reply) {
  if (!reply) return "none";
  std::string out = "\"";
  for (char c : *reply) {
    if (writtenAsIs(static_cast<unsigned char>(c))) {
      out += c;
    } else {
      // Room for the percent sign, two hex digits and the terminating null: a space becomes %20.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
      out += escape;
    }
  }
  return out + "\"";
}

InputScript readInputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  InputScript script;
  std::vector<InputEvent>& events = script.events;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // The cut ignores quotes, so a '#' in a notice has to come as %23.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string frame, action, arg, extra;
    if (!(words >> frame)) continue;
    // Always throws, so the code after a failed check can rely on the value being there.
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
        // An unsigned parse: a minus sign or 4294967296 is refused rather than wrapped.
        auto [stop, ec] = std::from_chars(action.data(), action.data() + action.size(), seed);
        if (ec != std::errc() || stop != action.data() + action.size()) fail("seed must be a whole number, not \"" + action + "\"");
        script.seed = seed;
      }
      continue;
    }
    // Trailing blanks go as well, since parseNoticeArgument() expects the closing quote to be the
    // last character.
    if (action == "click" || action == "force-click" || action == "notice") {
      // The rest of the line: object names may hold spaces.
      std::getline(words >> std::ws, arg);
      while (!arg.empty() && std::isspace(static_cast<unsigned char>(arg.back()))) arg.pop_back();
      if (arg.empty()) fail(action == "notice" ? "expected FRAME notice none or FRAME notice \"TEXT\""
                                                : "expected FRAME " + action + " BUTTON");
    } else {
      if (!(words >> arg)) fail("expected FRAME ACTION ARG");
      // SDL's key names may hold spaces ("key:Left Shift").
      if (arg.starts_with("key:")) {
        std::string more;
        // The rest keeps its leading space, so "key:Left" and " Shift" join up as SDL's name.
        std::getline(words, more);
        while (!more.empty() && std::isspace(static_cast<unsigned char>(more.back()))) more.pop_back();
        arg += more;
      } else if (words >> extra) {
        fail("unexpected \"" + extra + "\" after the argument");
      }
    }
    InputEvent e;
    e.line = number;
    try {
      size_t used = 0;
      e.frame = std::stol(frame, &used);
      // stol accepts "12x" as 12, so the used length is compared; this throw shares the message
      // for text that is no number or is out of range.
      if (used != frame.size() || e.frame < 0) throw std::invalid_argument(frame);
    } catch (const std::exception&) {
      fail("frame must be a whole number, not \"" + frame + "\"");
    }
    if (action == "down") e.action = InputEvent::Action::Down;
    else if (action == "up") e.action = InputEvent::Action::Up;
    else if (action == "tap") e.action = InputEvent::Action::Tap;
    else if (action == "click") e.action = InputEvent::Action::Click;
    else if (action == "force-click") e.action = InputEvent::Action::ForceClick;
    else if (action == "notice") e.action = InputEvent::Action::Notice;
    else fail("unknown action \"" + action + "\" (down, up, tap, click, force-click or notice)");
    if (e.action == InputEvent::Action::Click || e.action == InputEvent::Action::ForceClick) {
      e.target = arg;
    } else if (e.action == InputEvent::Action::Notice) {
      auto reply = parseNoticeArgument(arg);
      if (!reply) fail("a notice is none or a text in double quotes with %XX escapes, not " + arg);
      e.notice = std::move(*reply);
    } else if (arg.starts_with("key:")) {
      SDL_Keycode k = SDL_GetKeyFromName(arg.substr(4).c_str());
      if (k == SDLK_UNKNOWN) fail("SDL knows no key \"" + arg.substr(4) + "\"");
      e.control = {InputSource::Keyboard, int(k)};
    } else if (arg.starts_with("pad:")) {
      auto b = SDL_GameControllerGetButtonFromString(arg.substr(4).c_str());
      if (b == SDL_CONTROLLER_BUTTON_INVALID) fail("SDL knows no controller button \"" + arg.substr(4) + "\"");
      e.control = {InputSource::Gamepad, int(b)};
    } else {
      // Here control stays empty, which is how Session::press() tells a game key from a device's
      // key or button.
      auto key = Input::keyNamed(arg);
      if (!key) fail("unknown key \"" + arg + "\"");
      e.key = *key;
    }
    events.push_back(e);
  }
  // Session::applyInput() walks the events once and stops at the first later frame, so they must
  // be in order. Frames 5, 3, 5 become 3, 5, 5, with both 5s still in file order.
  std::stable_sort(events.begin(), events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  return script;
}

}  // namespace wf
