#pragma once
// The upgrade panel of the menu scene: raises the selected fighter's star
// level, 1 to 5. An attempt is paid up front, plays its little show (the
// icon swings, the panel glows, the star flashes) and then draws the result
// against the success rate of that star level.
#include <string>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/scene/Component.h"

namespace wf {

class Animator;
class AudioSource;
class UIButton;
class UIImage;
class UIText;
class Warning;

class Upgrade : public Component {
 public:
  // By fighter number: the name keys the stored star level.
  std::vector<std::string> Names;
  std::vector<Sprite> Icons;
  // By star level - 1.
  std::vector<Sprite> Stars;
  // By star level - 1 (1 to 4): the chance in percent and the price of going one star up.
  std::vector<int> proportions;
  std::vector<int> Olds;
  Ref<GameObject> warning;
  Ref<AudioSource> ChargeSound, SuccessSound, FailSound;

  // Found by the panel itself among its children.
  Ref<Animator> anim;
  Ref<UIImage> star;
  Ref<Animator> StarAnim;
  Ref<UIImage> icon;
  Ref<Animator> IconAnim;
  Ref<UIText> Coins;
  Ref<GameObject> panel;
  Ref<Animator> PanelAnim;
  Ref<UIText> text, TextUpgrade, TextInfo;
  Ref<GameObject> Damages, Critical;
  Ref<UIButton> UpgradeButton, CancelButton;

  bool IsIconRotation = false;
  float NewPos = 10;  // degrees
  bool IsRotation = false;
  int CountRotation = 0;
  RoutineHandle CloseMsgbox;
  int Count = 0;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void UpdateAll();
  void BtUpgrade();
  // With true: the question to confirm. With false: pays and starts the attempt.
  std::string OnUpgrade(bool get);
  void SetEnabledButtons(bool b1, bool b2);
  void Cancel();
  // Called twice by the closing animation; the second call hides the panel.
  void CountPage();
  void ClearAllStar();

  // The timed steps of an attempt.
  void AnimRotationICon();
  void Step2Upgrade();
  void Step3Upgrade();
  void ClosePanel();
  void HandledUpgrade();

  int GetIndexStar() const;
  // The one-flag forms the message box sends.
  void OnUpgradeMessage(bool get) { OnUpgrade(get); }
  void SetEnabledButtonsMessage(bool on) { SetEnabledButtons(on, on); }

 private:
  std::string selectedName() const;
  void UpdateCoins();
  void UpdateStar();
  void UpdateIcon();
  void UpdateButtonUpgrade();
  void UpdateBars();
  void MessageBox(const std::string& message, float seconds);
  Routine HideMessage(float seconds);
  void showMessage(bool on);

  bool found_ = false;
  // From payment to the drawn result the buttons stay off, whatever the
  // message box asks, so an attempt can neither be paid twice nor closed
  // away before its result.
  bool attempting_ = false;
};

}  // namespace wf
