#pragma once
// The menu scene's one message box: a question or notice with a command
// word that says what accepting does ("quit", "buy", "Upgrade", "Server").
// The command runs at the first call of the closing animation; the box goes
// at the second. Each opening takes one answer: a second tap on YES while the
// box closes does nothing. One question at a time: callers wait for IsFree.
#include <string>

#include "engine/scene/Component.h"

namespace wf {

class Animator;
class AudioSource;
class UIText;

class Warning : public Component {
 public:
  Ref<UIText> content;
  Ref<UIText> detail;  // a line under the question: what a purchase buys and for how much
  // The store and upgrade panels, told by message to refresh and pay.
  Ref<GameObject> store, upgrade;
  // Rings when a purchase goes through.
  Ref<AudioSource> buySound;
  std::string url;
  std::string command;
  int old = 0;    // the price of a purchase
  int index = 0;  // the character bought, as its key number
  bool IsAccept = false;
  int Count = 0;
  Ref<Animator> ani;

  void onEnable() override;

  // The caller shows the box itself. Clears the detail line.
  void Message(const std::string& text, const std::string& command, int old, int index);
  void Detail(const std::string& text);
  // No question or notice is open.
  bool IsFree() const;
  void OnAccept();
  void OnClose();
  void ClosePage();

 private:
  void answer();
  void carryOut();
  bool answered_ = false;
};

}  // namespace wf
