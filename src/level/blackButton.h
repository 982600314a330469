#pragma once
// A floor button that frees a linked body (a gate, a lift) while the player,
// a box or anything else with weight stands on it; released, it holds the
// body where it is. Pressed it sinks and lights blue; released it is black.
#include "engine/audio/AudioClip.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Body;
class SpriteRenderer;

class blackButton : public Component {
 public:
  Ref<GameObject> obj;  // whose body the button frees
  bool freezeX = true;  // while free, the body moves only vertically
  bool freezeY = false; // while free, only horizontally (when freezeX is off)
  bool IsPlayer = false;
  bool isBox = false;
  Sprite up, down;      // the cap at rest and pressed
  AudioClip press;      // as it goes down and comes up

  void start() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

 private:
  void setPressed(bool pressed);
  Ref<Body> body_;
  Ref<SpriteRenderer> cap_;
  // Colliders on the button: the player has two, and anything may come along.
  int players_ = 0, boxes_ = 0, others_ = 0;
  bool pressed_ = false;
};

}  // namespace wf
