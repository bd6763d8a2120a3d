/*
 * Drives the level-end content through its animator: Initialize subscribes to the animation events
 * and sets the opening trigger, the event that ends the opening sets "Close", and the event that
 * ends the closing asks the UI manager to close the popup. Nothing here uses a timer, so the
 * sequence advances only while the clips deliver their events.
 */
#include "screens/level_end/LevelEndPopupVariantUI.h"

#include "core/config/GameConfig.h"
#include "core/managers/GameManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

using MiniGameSystem::Managers::MiniGameFinishArray;

// For an instance built by the templates this is the instance root, one level above the object
// carrying the variant. Null when the object has no parent.
engine::GameObject* LevelEndPopupVariantUI::ParentObject() const {
  engine::Transform* parent = gameObject().transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void LevelEndPopupVariantUI::Enable() {
  if (engine::GameObject* main = _mainObject.Get()) main->SetActive(true);
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(true);
}

void LevelEndPopupVariantUI::Disable() {
  if (engine::GameObject* main = _mainObject.Get()) main->SetActive(false);
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(false);
}

void LevelEndPopupVariantUI::Initialize(const std::any&) {
  // Subscribing comes before the trigger, so no event of the opening clip can be missed.
  SubscribeToAnimationEvents(true);
  SetTrigger(MiniGameSystem::GameData::GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void LevelEndPopupVariantUI::OnAnimEventOccured(const std::string& name) {
  if (name == "OnEnableFinished") {
    // This only starts the closing clip; the popup itself stays open until that clip's own event
    // arrives.
    SetTrigger("Close");
  } else if (name == "OnDisableFinished") {
    CloseLevelEndPopup();
  }
}

void LevelEndPopupVariantUI::CloseLevelEndPopup() {
  // The subscription goes first, so a repeated event cannot close whatever popup is current by
  // then.
  SubscribeToAnimationEvents(false);
  if (MiniGameSystem::UI::UIManager* ui = MiniGameSystem::Managers::GameManager::UIManager())
    ui->CloseCurrentPopup();
  else
    engine::Debug::LogErrorFormat("{}: there is no UI manager to close the level-end popup", gameObject().name());
}

const MiniGameFinishArray* LevelEndPopupVariantUI::FinishArrayOf(const std::any& parameters) {
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing. The result points into `parameters` and must not outlive it.
  if (const auto* finish = std::any_cast<MiniGameFinishArray>(&parameters)) return finish;
  engine::Debug::LogError("LevelEndPopupVariantUI: the popup was opened without the level's finish array");
  return nullptr;
}

void LevelEndPopupVariantUI::SubscribeToAnimationEvents(bool add) {
  auto* detector = _animEventTriggerDetector.Get();
  if (!detector) {
    // A missing relay matters only when subscribing; on removal there is nothing to undo.
    if (add) engine::Debug::LogErrorFormat("{}: no animation-event relay; the popup cannot close", gameObject().name());
    return;
  }
  // One subscription at most, whatever the number of Initialize calls.
  detector->AnimEventOccured.Remove(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
  if (add) detector->AnimEventOccured.Add(this, &LevelEndPopupVariantUI::OnAnimEventOccured);
}

void LevelEndPopupVariantUI::SetTrigger(const char* trigger) {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}
