#pragma once
// The level-select panel of the menu scene: ten levels a page, each button
// with its stars or its lock; a chosen level loads when the panel has closed.
#include <string>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;

class LevelSelect : public Component {
 public:
  int TOTAL_PAGE = 2;
  int CURRENT_PAGE = 1;
  int TOTAL_BUTTON = 10;  // the level of the page's last button
  int current_level = 1;  // the highest unlocked level
  int level = 1;
  bool IsPlay = false;
  int Count = 0;
  Ref<Animator> ani;
  Ref<GameObject> infoUpdate;
  RoutineHandle Wait;
  Sprite iback, iback1, inext, inext1;  // back off / on, next on / off
  Sprite pagehide, pageshow;
  std::vector<Ref<GameObject>> pages;
  Sprite Level1Star, Level2Star, Level3Star, levellock;
  Ref<GameObject> loading;

  void start() override;

  void SetLevelInfomation();
  void OnPlayLevel(int button);
  void ShowInfoUpdate();
  void OnClose();
  // Called twice by the closing animation; the second call closes.
  void ClosePage();
  void Next();
  void Back();
  void HandlePage();

 private:
  Routine HideInfoUpdate();
  void showNotice(bool on);
  void setPicture(const std::string& child, const Sprite& sprite);
};

}  // namespace wf
