#pragma once
// Makes an enemy carry an orb: when its health reaches 0 the orb drops where
// it stands (at the pit's edge when it fell in one), once.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace wf {

class EnemysHealth;
class EnmitysHealth;

class ThemNgoc : public Component {
 public:
  TemplateRef wishorb;
  Ref<EnemysHealth> eh;
  Ref<EnmitysHealth> emh;
  bool Check = false;
  bool IsCreate = false;

  void start() override;
  void update() override;
};

}  // namespace wf
