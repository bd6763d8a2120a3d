/*
 * Takes the player from an open gender choice to a saved one. Open resets the view and attaches
 * the listeners; each new pick goes through Select, the first of which also brings in the Done
 * button. Done leads to Close, which detaches the listeners, hands the gender to the Controller
 * and then reports the settings as applied. The selected flag both marks that a pick exists and
 * keeps the Done button's entrance from running twice.
 */
#include "screens/micro_games/level_up/FirstSettingsMenuController.h"

#include "core/feedback/VibrationManager.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "screens/micro_games/level_up/LevelUpController.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

using engine::Tween;
using Managers::VibrationManager;

engine::Animator* FirstSettingsMenuController::GenderCharacter(int index) const {
  // A list shorter than two yields null for the missing doctor, which callers skip; a negative
  // index is not checked for, and Select passes just 0 or 1.
  return index < static_cast<int>(_firstSceneGenderCharacters.size())
             ? _firstSceneGenderCharacters[static_cast<std::size_t>(index)].Get()
             : nullptr;
}

void FirstSettingsMenuController::Open() {
  gameObject().SetActive(true);
  if (engine::GameObject* shine = _shineObject.Get()) shine->SetActive(false);
  for (const auto& character : _firstSceneGenderCharacters)
    if (engine::Animator* c = character.Get()) {
      c->gameObject().SetActive(true);
      c->SetTrigger("Idle");
    }
  if (engine::Button* done = _doneButton.Get()) done->gameObject().SetActive(false);
  Listen(true);
}

void FirstSettingsMenuController::Listen(bool listen) {
  // Makes repeated calls harmless: opening twice does not attach a second set of listeners, which
  // would handle one click twice.
  if (_listening == listen) return;
  _listening = listen;
  auto link = [this, listen](const engine::Weak<engine::Button>& button, void (FirstSettingsMenuController::*f)()) {
    engine::Button* b = button.Get();
    if (!b) return;
    if (listen)
      b->onClick.AddListener(this, f);
    else
      b->onClick.RemoveListener(this, f);
  };
  link(_maleGenderButton, &FirstSettingsMenuController::OnMaleClicked);
  link(_femaleGenderButton, &FirstSettingsMenuController::OnFemaleClicked);
  link(_doneButton, &FirstSettingsMenuController::OnDoneClicked);
}

void FirstSettingsMenuController::Select(bool man) {
  // The first pick has to pass even when it equals the field's initial false, so both flags are
  // tested; after that, picking the same gender again does nothing.
  if (_genderSelected && _genderSelectedMan == man) return;
  _genderSelectedMan = man;
  DoneButton_Activate();
  if (engine::Animator* character = GenderCharacter(man ? 0 : 1)) character->SetTrigger("Happy");
  if (engine::GameObject* stroke = _maleButtonStroke.Get()) stroke->SetActive(man);
  if (engine::GameObject* stroke = _femaleButtonStroke.Get()) stroke->SetActive(!man);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
}

void FirstSettingsMenuController::DoneButton_Activate() {
  if (_genderSelected) return;
  _genderSelected = true;
  engine::GameObject* parent = _doneButtonParent.Get();
  // The tween's callback outlives this call, so it holds a weak copy of the button and looks it up
  // again on completion.
  engine::Weak<engine::Button> done = _doneButton;
  auto showDone = [done] {
    if (engine::Button* b = done.Get()) {
      b->gameObject().SetActive(true);
      b->interactable = true;
    }
  };
  if (!parent) {
    showDone();
    return;
  }
  // Zero scale comes before activation, so the parent does not flash at full size before it grows.
  parent->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  parent->SetActive(true);
  Tween::Scale(*parent, {1.0f, 1.0f, 1.0f}, 1.0f)
      .SetEase(engine::EaseType::InBack)
      .SetIgnoreTimeScale()
      .SetOnComplete(showDone);
}

void FirstSettingsMenuController::OnDoneClicked() {
  Close();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
}

void FirstSettingsMenuController::Close() {
  Listen(false);
  if (engine::Button* done = _doneButton.Get()) done->interactable = false;
  // The gender must be stored before OnSettingsApplied, which reads it back for the analytics
  // event.
  if (Controller* controller = Controller::Instance()) controller->GenderSelectMan(_genderSelectedMan);
  for (const auto& character : _firstSceneGenderCharacters)
    if (engine::Animator* c = character.Get()) {
      engine::Weak<engine::GameObject> object(&c->gameObject());
      Tween::Scale(c->gameObject(), {0.0f, 0.0f, 0.0f}, 0.5f)
          .SetEase(engine::EaseType::InBack)
          .SetIgnoreTimeScale()
          .SetOnComplete([object] {
            if (engine::GameObject* o = object.Get()) o->SetActive(false);
          });
    }
  if (Controller* controller = Controller::Instance()) controller->OnSettingsApplied();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
