/*
 * Applies a character's star level once, on awake. The star is looked up by the character's name
 * and scales both damage lists; the same number then sets the run's luck value and picks the badge
 * picture. GetConfigStar() has to run first, since the other two steps take the star it returns.
 */
#include "src/player/ConfigLevel.h"

#include <algorithm>
#include <climits>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "src/core/Library.h"

namespace wf {

namespace {
const std::string kClone = "(Clone)";

void scaleDamage(std::vector<int>& dames, int star) {
  for (int& d : dames) d = ConfigLevel::StarDame(d, star);
}
}  // namespace

// Multiplied before the division, in double: every product of the lists is
// exact, so star 3 gives the damage as written (float turned 420 into 419).
int ConfigLevel::StarDame(int dame, int star) { return int(double(dame) * double(star * 10 + 70) / 100.0); }

void ConfigLevel::awake() {
  int star = GetConfigStar();
  GetLucky(star);
  IntStar(star);
}

// The character's name is its spawned template's, without the copy mark.
int ConfigLevel::GetConfigStar() {
  GameObject* root = gameObject().parent();
  NameCharacter = root ? root->name() : gameObject().name();
  // The length is tested first, as the unsigned subtraction would wrap around for a name shorter
  // than the mark.
  if (NameCharacter.size() >= kClone.size() &&
      NameCharacter.compare(NameCharacter.size() - kClone.size(), kClone.size(), kClone) == 0)
    NameCharacter.erase(NameCharacter.size() - kClone.size());
  int star = Library::StartPlayer(NameCharacter, 0);
  // The lists are overwritten in place, so a second call would scale them again: at star 1, 100
  // becomes 80 and then 64.
  scaleDamage(Dames1, star);
  scaleDamage(Dames2, star);
  return star;
}

// A higher star gives a lower number, 8 at star 3; the long long arithmetic keeps an extreme star
// from overflowing before the clamp.
void ConfigLevel::GetLucky(int star) { Library::run().lucky = int(std::clamp<long long>(11LL - star, INT_MIN, INT_MAX)); }

void ConfigLevel::IntStar(int star) {
  const Template* badge = Star.get();
  if (!badge) return;
  Vec2 p = gameObject().position();
  GameObject* copy = world().spawn(*badge, {p.x, p.y + 1.2f});
  // Star 1 takes the first picture; a star outside the list leaves the badge's own sprite.
  if (auto* sprite = copy->getComponentInChildren<SpriteRenderer>())
    if (star >= 1 && star <= int(ImageStars.size())) sprite->sprite = ImageStars[star - 1];
  copy->setParent(&gameObject());
  badge_ = copy;
}

void ConfigLevel::ShowStar(bool show) {
  if (badge_) badge_->setActive(show);
}

}  // namespace wf

using wf::ConfigLevel;

WF_COMPONENT(ConfigLevel) {
  WF_FIELDS(FixPosEffect1, FixPosEffect2, SpeedKills1, SpeedKills2, SkillPowers1, SkillPowers2, Dames1,
            Dames2, Distances1, Distances2, singles1, singles2, effect_skill_3_1, effect_skill_3_2,
            effect_skill_5_1, effect_skill_5_2, effect_skill_6_1, effect_skill_6_2, effect_skill_7_1,
            effect_skill_7_2, Acs1, Acs2, Shadow1, Shadow2, FixDirection1, FixDirection2, ImageStars, Star,
            NameCharacter);
}
