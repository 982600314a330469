/*
 * Waits for a text to arrive after the menu starts, splits it into keys and values, and hands two
 * of them to the message box. The routine begun in start() fills Lines and then calls
 * HandledServer(), which checks the status entry and leaves the display to ShowWhenFree().
 */
#include "src/ads/Server.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "src/ui/Warning.h"

namespace wf {

namespace {

// Returns a view into `s`, valid only as long as that text; a blank string gives an empty view.
std::string_view trimmed(std::string_view s) {
  const char* space = " \t\r\n";
  size_t from = s.find_first_not_of(space);
  if (from == std::string_view::npos) return {};
  return s.substr(from, s.find_last_not_of(space) - from + 1);
}

}  // namespace

std::map<std::string, std::string> Server::ParseLines(std::string_view text) {
  std::map<std::string, std::string> lines;
  if (text.find("Trangthai") == std::string_view::npos) return lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline empties `text`, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    std::string key(trimmed(line.substr(0, colon)));
    // The first line of a key holds; a link's own colons stay in its value.
    if (!key.empty()) lines.emplace(std::move(key), std::string(trimmed(line.substr(colon + 1))));
  }
  return lines;
}

void Server::start() { startRoutine(AwaitNotice()); }

// The notice is read off the game thread; each frame only looks whether it has come.
Routine Server::AwaitNotice() {
  NoticeSource& source = Platform::current().notice();
  source.start();
  while (source.state() == NoticeSource::State::Fetching) co_await nextFrame();
  auto text = source.takeResult();
  // Without a result, Lines stays as it was and nothing is shown.
  if (!text) co_return;
  Lines = ParseLines(*text);
  HandledServer();
}

void Server::HandledServer() {
  auto status = Lines.find("Trangthai");
  // A 0 anywhere in the status holds the notice back, so "10" does as well as "0".
  if (status == Lines.end() || status->second.find('0') != std::string::npos || !warning) return;
  // Only one wait may be pending, or a repeated call would show the notice twice.
  stopRoutine(showing_);
  showing_ = startRoutine(ShowWhenFree());
}

Routine Server::ShowWhenFree() {
  while (warning && !warning->IsFree()) co_await nextFrame();
  if (!warning) co_return;
  warning->url = Lines["Link"];
  warning->Message(Lines["Thongbao"], "Server", 0, 0);
  warning->gameObject().setActive(true);
}

}  // namespace wf

using wf::Server;

WF_COMPONENT(Server) {
  WF_FIELDS(warning);
  WF_METHODS(HandledServer);
}
