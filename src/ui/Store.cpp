/*
 * Paints the fighters' cards from the stored state and turns a press into a selection or a
 * purchase question. HanleClick selects an owned fighter at once; for another it reads the price
 * off the button and hands it to the message box. The box pays and then sends UpdateTotalCoins and
 * StateCharacters back here, so this class never changes the purse itself.
 */
#include "src/ui/Store.h"

#include <charconv>

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "src/core/Library.h"
#include "src/ui/Warning.h"

namespace wf {

namespace {
UIText* textOf(GameObject* button) {
  GameObject* label = button ? button->child(0) : nullptr;
  return label ? label->getComponent<UIText>() : nullptr;
}
}  // namespace

void Store::start() {
  ani.reset(getComponent<Animator>());
  UpdateTotalCoins();
  StateCharacters();
}

// Coins may have been spent while the panel was hidden, on an upgrade for instance.
void Store::onEnable() {
  if (Coins) UpdateTotalCoins();
}

GameObject* Store::button(int index) const {
  GameObject* card = Shop ? Shop->child(index) : nullptr;
  return card ? card->child(1) : nullptr;
}

// Fighter 0 is owned from the start. The others are stored under their number plus one, fighter 2
// under key 3, the same key the message box writes.
int Store::GetState(int index) const { return index == 0 || Library::Getowned(index + 1) == 1 ? 1 : 0; }

void Store::UpdateTotalCoins() {
  if (Coins) Coins->text = std::to_string(Library::GetCoins()) + "$";
}

void Store::StateCharacters() {
  if (!Shop) return;
  const int selected = Library::GetCharacter();
  for (int i = 0; i < Shop->childCount(); ++i) {
    GameObject* b = button(i);
    if (!b) continue;
    const bool owned = GetState(i) == 1;
    if (owned)
      if (GameObject* marker = b->child(1)) marker->setActive(false);
    auto* image = b->getComponent<UIImage>();
    UIText* text = textOf(b);
    if (i == selected) {
      if (image) image->sprite = OwnedButton;
      if (text) text->text = "Used";
    } else {
      if (image) image->sprite = BuyButton;
      // The text of a card not owned is left alone: it is the price that HanleClick reads.
      if (owned && text) text->text = "Use";
    }
  }
}

void Store::HanleClick(int index) {
  if (index == Library::GetCharacter()) return;
  if (GetState(index) == 1) {
    Library::SetCharacter(index);
    StateCharacters();
    return;
  }
  UIText* text = textOf(button(index));
  if (!text) return;
  // The price is the button's text; a card whose text is no number sells nothing.
  int price = 0;
  const std::string& s = text->text;
  auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), price);
  // The whole text must be the number: "500" passes, while "500$", an empty text or a number too
  // large for int is refused.
  if (err != std::errc() || end != s.data() + s.size() || price < 0) return;
  auto* box = Warning ? Warning->getComponent<wf::Warning>() : nullptr;
  // A box still open keeps its question, since Message would overwrite the pending command and
  // price.
  if (Library::GetCoins() < price || !box || !box->IsFree()) return;
  Warning->setActive(true);
  box->Message("Do you really want to buy ?", "buy", price, index);
  // The question names neither; the line under it names the fighter and the price.
  GameObject* name = Shop ? Shop->child(index)->findChild("Name") : nullptr;
  UIText* fighter = name ? name->getComponent<UIText>() : nullptr;
  // Must follow Message, which clears this line. Without a "Name" text it reads "For 500 coins".
  box->Detail((fighter ? fighter->text + " for " : "For ") + std::to_string(price) + " coins");
}

void Store::Buy() {
  UpdateTotalCoins();
  StateCharacters();
}

void Store::Close() {
  if (ani) ani->setTrigger("Close");
}

void Store::ClosePage() {
  if (++Count < 2) return;
  gameObject().setActive(false);
  Count = 0;
}

}  // namespace wf

using wf::Store;

WF_COMPONENT(Store) {
  WF_FIELDS(Coins, OwnedButton, BuyButton, Shop, Warning, ani, Count);
  WF_METHODS(HanleClick, Close, ClosePage, Buy, UpdateTotalCoins, StateCharacters);
}
