/*
 * Holds one question, takes its answer and carries out the command behind it. A caller fills the
 * box with Message and activates it; OnAccept or OnClose then starts the closing animation, whose
 * ClosePage calls do the work and the hiding. Purchases are booked here, while an upgrade is
 * passed on to its panel by message.
 */
#include "src/ui/Warning.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"

namespace wf {

void Warning::Message(const std::string& text, const std::string& newCommand, int newOld, int newIndex) {
  if (content) content->text = text;
  Detail("");
  command = newCommand;
  old = newOld;
  // Kept as the ownership key, one above the fighter's number: fighter 2 becomes 3.
  index = newIndex + 1;
}

void Warning::Detail(const std::string& text) {
  if (detail) detail->text = text;
}

void Warning::onEnable() { answered_ = false; }

// The box counts as taken until ClosePage hides it, so also during the closing animation.
bool Warning::IsFree() const { return !gameObject().activeSelf(); }

void Warning::OnAccept() {
  if (answered_) return;
  IsAccept = true;
  answer();
}

void Warning::OnClose() {
  if (!answered_) answer();
}

void Warning::answer() {
  answered_ = true;
  if (!ani) ani.reset(getComponent<Animator>());
  if (ani) ani->setTrigger("Close");
}

void Warning::carryOut() {
  if (command == "quit") {
    Platform::current().lifecycle().requestQuit();
  } else if (command == "buy") {
    // The purse may have changed since the question was asked.
    if (Library::GetCoins() < old) return;
    {
      // Paid and owned together: never the coins gone without the fighter.
      Prefs::Together purchase(Prefs::current());
      // The inner block ends the grouping before the sound plays and the store reads the new
      // state.
      Library::SetCoins(-old);
      Library::Setowned(index);
    }
    if (buySound) buySound->play();
    if (store) {
      store->sendMessage("UpdateTotalCoins");
      store->sendMessage("StateCharacters");
    }
  } else if (command == "Upgrade") {
    // false means pay and start; the panel checks the purse itself.
    if (upgrade) upgrade->sendMessage("OnUpgrade", false);
  } else if (command == "Server") {
    if (!url.empty()) Platform::current().urls().open(url);
  }
}

void Warning::ClosePage() {
  if (IsAccept) {
    // Cleared first, so the animation's second call does not carry the command out again.
    IsAccept = false;
    carryOut();
  }
  if (++Count < 2) return;
  // Closed with or without paying, the upgrade panel takes presses again.
  if (command == "Upgrade" && upgrade) upgrade->sendMessage("SetEnabledButtons", true);
  gameObject().setActive(false);
  Count = 0;
}

}  // namespace wf

using wf::Warning;

WF_COMPONENT(Warning) {
  WF_FIELDS(content, detail, store, upgrade, url, command, old, index, IsAccept, Count, ani, buySound);
  WF_METHODS(OnAccept, OnClose, ClosePage);
}
