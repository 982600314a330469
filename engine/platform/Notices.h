#pragma once
// Messages for the player that do not come from the game's own screens:
// problems met while starting (a store moved aside, a broken settings file),
// kept until the first screen shows them, and short on-screen messages
// queued by platform services ("Link copied").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

// One line on stderr, prefixed with the game's name; the platform's log.
void platformLog(std::string_view line);

class StartupNotices {
 public:
  // Logs the message and keeps it for the next screen.
  static void report(std::string message);
  // The kept messages, oldest first; they are cleared.
  static std::vector<std::string> take();
  static std::vector<std::string> pending();
  static void clear();
};

class ScreenMessages {
 public:
  static void post(std::string message);
  // The oldest queued message, removed from the queue.
  static std::optional<std::string> next();
  static std::vector<std::string> pending();
  static void clear();
};

}  // namespace wf
