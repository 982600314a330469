#pragma once
// A character's attack configuration for both power levels, and its star
// level applied when the character is spawned: damage scaling, critical odds
// and the star badge above the head.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class ConfigLevel : public Component {
 public:
  std::vector<Vec2> FixPosEffect1, FixPosEffect2;
  std::vector<float> SpeedKills1, SpeedKills2;
  std::vector<int> SkillPowers1, SkillPowers2;
  std::vector<int> Dames1, Dames2;
  std::vector<float> Distances1, Distances2;
  std::vector<bool> singles1, singles2;
  TemplateRef effect_skill_3_1, effect_skill_3_2, effect_skill_5_1, effect_skill_5_2;
  TemplateRef effect_skill_6_1, effect_skill_6_2, effect_skill_7_1, effect_skill_7_2;
  std::vector<AudioClip> Acs1, Acs2;
  TemplateRef Shadow1, Shadow2;
  bool FixDirection1 = false, FixDirection2 = false;
  std::vector<Sprite> ImageStars;
  TemplateRef Star;
  std::string NameCharacter;

  void awake() override;

  // A damage at a star level: 80 % at star 1, 100 % at star 3, 120 % at star 5, truncated.
  static int StarDame(int dame, int star);
  int GetConfigStar();
  void GetLucky(int star);
  void IntStar(int star);
  // The badge floats over a standing fighter only, not over a dead one.
  void ShowStar(bool show);

 private:
  Ref<GameObject> badge_;
};

}  // namespace wf
