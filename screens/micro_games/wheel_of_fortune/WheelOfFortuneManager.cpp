/*
 * Runs a two-stage spin game: a free spin on one wheel, then a second wheel that is turned after a
 * rewarded ad or declined. Control moves by callbacks: a button starts the current wheel, a
 * slice's SliceGot event pays the prize, and OnTurnComplete retires the wheel and leads to the
 * next stage. _currentWheel and _currentIsRewarded hold the stage but change at different moments,
 * the wheel once the first has gone, the flag once the second has finished its Initialize.
 * Listeners are added before activation and removed before deactivation, so the two hooks must
 * stay paired.
 */
#include "screens/micro_games/wheel_of_fortune/WheelOfFortuneManager.h"

#include <vector>

#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune {

using GameData::ItemStatus;
using Managers::GameDataManager;
using Zembrio::Orvelle::OV_AnalyticsUtility;

namespace {
void SoftImpact() { Managers::VibrationManager::Vibrate(Managers::VibrationManager::HapticTypes::SoftImpact); }
}  // namespace

// Adds or removes this manager's handlers on both wheels and their slices. The mega wheel is
// hooked up from the start, although its turn comes later.
void WheelOfFortuneManager::Subscribe(bool subscribe) {
  WheelOfFortuneLevelManager* level = _currentLevel.Get();
  if (!level) return;
  for (Wheel* wheel : {static_cast<Wheel*>(level->SoftWheel.Get()), static_cast<Wheel*>(level->RewardedWheel.Get())}) {
    if (!wheel) continue;
    if (subscribe)
      wheel->OnTurnComplete.Add(this, &WheelOfFortuneManager::OnTurnComplete);
    else
      wheel->OnTurnComplete.Remove(this, &WheelOfFortuneManager::OnTurnComplete);
    for (const auto& weak : wheel->Slices) {
      Slice* slice = weak.Get();
      if (!slice) continue;
      if (subscribe)
        slice->SliceGot.Add(this, &WheelOfFortuneManager::OnSliceGot);
      else
        slice->SliceGot.Remove(this, &WheelOfFortuneManager::OnSliceGot);
    }
  }
}

// Switches the rewarded and no-thanks buttons together. They stay hidden from activation until the
// mega wheel is ready, so neither can be pressed during the free spin.
void WheelOfFortuneManager::SetBaseButtonsShown(bool shown) {
  for (const auto* object : {&_rewardedButtonObject, &_noThanksButtonObject})
    if (engine::GameObject* o = object->Get()) o->SetActive(shown);
}

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
  Subscribe(true);
  if (engine::Button* spin = _freeSpinButton.Get())
    spin->onClick.AddListener(this, &WheelOfFortuneManager::FreeSpinButton);
  SetBaseButtonsShown(false);
  OfferRewardedItem();
}

// A locked rewarded item of the mini-game, picked at random, goes on the mega wheel's main slice.
void WheelOfFortuneManager::OfferRewardedItem() {
  const MiniGameManager* game = MiniGame();
  WheelOfFortuneLevelManager* level = _currentLevel.Get();
  if (!game || !level || !level->RewardedWheel) return;
  const GameData::MiniGameTypes type = game->GameType();
  std::vector<int> locked;
  for (int i = 0; i < GameDataManager::GetRewardedItemCount(type); ++i)
    if (GameDataManager::GetRewardedItemData(type, i) == ItemStatus::Lock) locked.push_back(i);
  // With nothing left to unlock, the main slice and _itemToChange are left as they were.
  if (locked.empty()) return;
  _itemToChange = locked[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(locked.size())))];
  // Item i is shown by entry i - 1: item 0 is the default item.
  const auto entry = static_cast<std::size_t>(_itemToChange - 1);
  // Item 3, for example, uses entry 2. Should item 0 be picked, the cast wraps -1 to the largest
  // size_t, both range checks fail and the slice is left unchanged.
  if (game->RewardedObjectsShowIs2D && entry < game->RewardedObjectSprites().size()) {
    level->RewardedWheel->SetRewObject(game->RewardedObjectSprites()[entry]);
  } else if (game->RewardedObjectsShowIs3D && entry < game->RewardedSceneObjects().size()) {
    if (engine::GameObject* object = game->RewardedSceneObjects()[entry].Get())
      level->RewardedWheel->SetRewObject(*object);
  }
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
  WheelOfFortuneLevelManager* level = _currentLevel.Get();
  if (!level) return;
  _currentWheel = level->SoftWheel.Get();
  if (Wheel* wheel = _currentWheel.Get()) wheel->Initialize(nullptr);
  level->Initialize();
}

void WheelOfFortuneManager::OnJustBeforeMicroGameDeActivated() {
  Subscribe(false);
  if (engine::Button* spin = _freeSpinButton.Get())
    spin->onClick.RemoveListener(this, &WheelOfFortuneManager::FreeSpinButton);
}

void WheelOfFortuneManager::FreeSpinButton() {
  if (engine::Button* spin = _freeSpinButton.Get()) {
    // Unhooked and hidden before the spin starts, so a second press cannot start another.
    spin->onClick.RemoveListener(this, &WheelOfFortuneManager::FreeSpinButton);
    spin->gameObject().SetActive(false);
  }
  HandleMoneyButtonEvent();
  SoftImpact();
  if (Wheel* wheel = _currentWheel.Get()) wheel->RotateWheel();
  if (WheelOfFortuneLevelManager* level = _currentLevel.Get()) level->FreeSpinButton();
}

void WheelOfFortuneManager::OnSliceGot(int prize) {
  GameDataManager* data = GameDataManager::Instance();
  if (!data) return;
  // RewardedItemPrize is a marker, not an amount; other values are paid as a bonus score at once.
  if (prize != Slice::RewardedItemPrize) {
    data->OnBonusGameScored(prize);
    return;
  }
  const MiniGameManager* game = MiniGame();
  if (!game) return;
  const GameData::MiniGameTypes type = game->GameType();
  // The order matters: the item selected so far is looked up and set back to Unlock first, then
  // the prize becomes Selected. Reversed, the lookup could return the prize itself and undo its
  // selection.
  GameDataManager::SetRewardedItemData(type, GameDataManager::GetSelectedRewardedItem(type), ItemStatus::Unlock);
  GameDataManager::SetRewardedItemData(type, _itemToChange, ItemStatus::Selected);
}

void WheelOfFortuneManager::OnTurnComplete(bool rewarded) {
  WheelOfFortuneLevelManager* level = _currentLevel.Get();
  if (!level) return;
  // The wheel's callbacks run later, when this manager may be gone, so they hold a weak handle and
  // test it.
  engine::Weak<WheelOfFortuneManager> self(this);
  // The event's flag and the stage must agree. A rewarded turn reported while _currentIsRewarded
  // is still false matches neither branch and is ignored.
  if (!rewarded && !_currentIsRewarded) {
    level->DoOnTurnComplete(false);
    if (Wheel* wheel = _currentWheel.Get())
      wheel->Deactivate([self] {
        WheelOfFortuneManager* manager = self.Get();
        if (!manager || !manager->_currentLevel) return;
        WheelOfFortuneLevelManager* lm = manager->_currentLevel.Get();
        lm->DoOnWheelDeactivated(false);
        // Swapped here rather than at the end of the spin, because the old wheel is still the
        // current one until its Deactivate calls back.
        manager->_currentWheel = lm->RewardedWheel.Get();
        if (Wheel* mega = manager->_currentWheel.Get())
          mega->Initialize([self] {
            // The micro game may have been closed while the mega wheel was appearing; the offer is
            // then not made.
            if (WheelOfFortuneManager* m = self.Get(); m && m->IsOpen()) {
              m->_currentIsRewarded = true;
              m->SetBaseButtonsShown(true);
            }
          });
      });
    OV_AnalyticsUtility::SendEvent(LastSpinEvent, true);
    return;
  }
  if (rewarded && _currentIsRewarded) {
    level->DoOnTurnComplete(true);
    if (Wheel* wheel = _currentWheel.Get())
      wheel->Deactivate([self] {
        if (WheelOfFortuneManager* manager = self.Get()) manager->DeActivateMicroGame(true);
      });
  }
}

void WheelOfFortuneManager::HandleRewardedButtonEvent() { OV_AnalyticsUtility::SendEvent(MegaSpinEvent, true); }

void WheelOfFortuneManager::DoOnRewardedAdWatched() {
  SoftImpact();
  if (Wheel* wheel = _currentWheel.Get()) wheel->RotateWheel();
  if (WheelOfFortuneLevelManager* level = _currentLevel.Get()) level->DoOnRewardedAdWatched();
}

void WheelOfFortuneManager::HandleNoThanksButtonEvent() { OV_AnalyticsUtility::SendEvent(NoThanksEvent, true); }

void WheelOfFortuneManager::DoOnNoThanksClicked() {
  if (WheelOfFortuneLevelManager* level = _currentLevel.Get()) level->DoOnNoThanksClicked();
  engine::Weak<WheelOfFortuneManager> self(this);
  // Shared by both paths below: with a wheel the closing waits for its Deactivate, without one it
  // happens at once. It passes false where the watched-ad path passes true.
  auto close = [self] {
    if (WheelOfFortuneManager* manager = self.Get()) manager->DeActivateMicroGame(false);
  };
  if (Wheel* wheel = _currentWheel.Get())
    wheel->Deactivate(close);
  else
    close();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::WheelOfFortune
