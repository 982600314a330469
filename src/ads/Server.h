#pragma once
// The makers' notice on the menu: read from the settings' source while the
// menu runs, and shown through the message box once it arrives.
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace wf {

class Warning;

class Server : public Component {
 public:
  Ref<Warning> warning;
  std::map<std::string, std::string> Lines;

  void start() override;

  // Shows the notice held in `Lines`, unless its status says there is none;
  // a question open in the message box keeps it, and the notice waits its turn.
  void HandledServer();

  // "key:value" lines; a text without "Trangthai" is no notice and gives nothing.
  static std::map<std::string, std::string> ParseLines(std::string_view text);

 private:
  Routine AwaitNotice();
  Routine ShowWhenFree();
  RoutineHandle showing_;
};

}  // namespace wf
