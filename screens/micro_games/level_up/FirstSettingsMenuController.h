#pragma once
// The gender choice of the level-up screen's first opening: two doctors to pick
// from, a Done button that grows in after the first pick.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

class FirstSettingsMenuController : public engine::Component {
 public:
  engine::Weak<engine::Button> _maleGenderButton;
  engine::Weak<engine::Button> _femaleGenderButton;
  engine::Weak<engine::Button> _doneButton;
  engine::Weak<engine::GameObject> _doneButtonParent;
  engine::Weak<engine::GameObject> _maleButtonStroke;
  engine::Weak<engine::GameObject> _femaleButtonStroke;
  // Index 0 the man, 1 the woman.
  std::vector<engine::Weak<engine::Animator>> _firstSceneGenderCharacters;
  engine::Weak<engine::GameObject> _shineObject;

  FirstSettingsMenuController() : Component(NoUpdates{}) {}

  void Open();
  void Close();
  void DoneButton_Activate();

  void OnMaleClicked() { Select(true); }
  void OnFemaleClicked() { Select(false); }
  void OnDoneClicked();

  bool IsGenderSelectedMan() const { return _genderSelectedMan; }
  bool IsGenderSelected() const { return _genderSelected; }

 private:
  void Select(bool man);
  void Listen(bool listen);
  engine::Animator* GenderCharacter(int index) const;

  bool _genderSelectedMan = false;
  bool _genderSelected = false;
  bool _listening = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
