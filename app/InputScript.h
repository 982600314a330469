#pragma once
// Scripted input: one event per line, "FRAME ACTION ARG"; '#' starts a
// comment. Frame 0 is the first frame of the run. A recorded run starts with
// how it began: "seed S" and "set KEY=VALUE" lines, and holds the makers'
// notice as it came ("FRAME notice ARG"), so its replay reads none.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace wf {

// The makers' notice as a run received it: its text, or none when no notice came.
using NoticeReply = std::optional<std::string>;

struct InputEvent {
  // ForceClick: a click that skips the check that a finger could press the button.
  enum class Action { Down, Up, Tap, Click, ForceClick, Notice };
  long frame = 0;
  Action action = Action::Down;
  Key key = Key::A;
  // A key or button of the devices themselves ("key:Q", "pad:dpdown"): it goes
  // through the input map and the player's moves as a real press does.
  std::optional<std::pair<InputSource, int>> control;
  std::string target;  // the button object's name or path, for clicks
  NoticeReply notice;  // for notice lines
  int line = 0;
};

struct InputScript {
  std::optional<std::uint32_t> seed;
  std::vector<std::pair<std::string, int>> sets;  // stored integers before the scene loads
  std::vector<InputEvent> events;                  // by frame
};

// Throws std::runtime_error naming the file and line of a bad event.
InputScript readInputScript(const std::filesystem::path& file);
// A notice line's ARG: `none`, or the text in double quotes with every byte
// outside '!' to '~', and '%', '#' and '"', written as %XX.
std::string noticeArgument(const NoticeReply& reply);
// "KEY=VALUE" as --set and the script's set lines take it; nullopt when malformed.
std::optional<std::pair<std::string, int>> parseSetting(const std::string& text);

}  // namespace wf
