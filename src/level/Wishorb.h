#pragma once
// One of the seven orbs of a level, a gem of the colour of its place among
// them. Taken by touch it counts on the HUD and flies to the orb icon; the seventh of a level opens the exit portal, which
// leads to the next level this build holds, or to the menu.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace wf {

class Body;
class CallHole;
class UIText;

class Wishorb : public Component {
 public:
  Ref<CallHole> ch;
  Ref<Body> rig;
  Ref<UIText> text;
  Ref<GameObject> IWishorb;
  Vec2 Distance;
  bool IsPlayer = false;
  AudioClip clip;
  // 1 to 7: which of the seven gems it shows (0 until it starts).
  int Gem = 0;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  // The scene the seventh orb's portal leads to, from the level of this build index.
  static std::string NextScene(int buildIndex);

 private:
  Vec2 iconInWorld() const;
};

}  // namespace wf
