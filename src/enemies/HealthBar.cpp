/*
 * Switches off the drawing components of the fill and its frame while leaving both objects in the
 * scene; a null fill is ignored.
 */
#include "src/enemies/HealthBar.h"

#include "engine/render/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace wf {

void HideHealthBar(GameObject* fill, const GameObject& enemy) {
  if (!fill) return;
  auto hide = [](GameObject& part) {
    for (const auto& c : part.components())
      if (dynamic_cast<Drawable*>(c.get()) || dynamic_cast<Graphic*>(c.get())) c->setEnabled(false);
  };
  hide(*fill);
  // A fill directly under the enemy has no frame, and hiding its parent would hide the enemy
  // itself.
  if (GameObject* frame = fill->parent(); frame && frame != &enemy) hide(*frame);
}

}  // namespace wf
