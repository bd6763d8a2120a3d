/*
 * Runs the key collection from activation to closing. It listens for popped bubbles, keys from the
 * mini-game and changes of the key count, sends each new key to a slot, and opens the chest room
 * once the count is high enough. The count is read from GameDataManager and not changed here:
 * BubblePopped announces a key, and OnKeyCountUpdated reacts to the new total. Closing first lets
 * an untapped bubble pop and its key land, then deactivates.
 */
#include "screens/micro_games/key_collection/ChestroomKeySystemMicroGame.h"

#include <algorithm>

#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/MicroGameSystemManager.h"
#include "core/managers/MiniGameSystemManager.h"
#include "core/minigame/MiniGameManager.h"
#include "core/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem {

using Managers::GameDataManager;
using Managers::GameManager;

int ChestroomKeySystemMicroGame::NextSlotIndex() {
  // With 0 keys the next one goes to slot 0, with 2 to slot 2; with 3 the clamp keeps it at slot
  // 2.
  return std::clamp(GameDataManager::KeyCount(), 0, KeySlotsRect3DOverlayUI::SlotCount - 1);
}

void ChestroomKeySystemMicroGame::Subscribe(bool subscribe) {
  auto* bubbles = _keyBubbleOverlayUI.Get();
  if (subscribe) {
    Managers::MiniGameSystemManager::MiniGameInGameKeyCollected.Add(
        this, &ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated.Add(this, &ChestroomKeySystemMicroGame::OnKeyCountUpdated);
    if (bubbles) bubbles->BubblePopped.Add(this, &ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped);
  } else {
    Managers::MiniGameSystemManager::MiniGameInGameKeyCollected.Remove(
        this, &ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated.Remove(this, &ChestroomKeySystemMicroGame::OnKeyCountUpdated);
    if (bubbles) bubbles->BubblePopped.Remove(this, &ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped);
  }
}

void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameActivated() {
  if (UI::UIManager* ui = GameManager::UIManager())
    if (engine::Transform* parent = ui->Floating3DItemOverlayUIsHandlerParent.Get()) {
      // The move to the new parent and the forced layout come before the overlays open, so they
      // open in their final place.
      transform().SetParent(parent, false);
      if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) UI::UIManager::StretchToParent(*rect);
      if (auto* parentRect = parent->gameObject().GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
    }
  // Listening starts before the overlays open, so an event raised while they open is not missed.
  Subscribe(true);
  for (UI::OverlayUI* overlay :
       {static_cast<UI::OverlayUI*>(_keyBubbleOverlayUI.Get()), static_cast<UI::OverlayUI*>(_keySlots.Get())})
    if (overlay) {
      overlay->Initialize();
      overlay->Open();
    }
}

void ChestroomKeySystemMicroGame::OnJustAfterMicroGameActivated() {
  // Keys can stand at three already (the last level's automatic pop counted one
  // after its key collection closed): the chest room is due. It waits until the
  // level's activation is over.
  if (GameDataManager::KeyCount() < KeysForChestroom) return;
  engine::Weak<ChestroomKeySystemMicroGame> self(this);
  _deferredOpen =
      Utilities::TweenWrapper(engine::Tween::DelayedCall(gameObject(), 0.0f,
                                                         [self] {
                                                           // The key collection may have closed or gone in the
                                                           // meantime, so both are checked again when the call
                                                           // runs.
                                                           if (auto* keys = self.Get(); keys && keys->IsOpen())
                                                             keys->OpenChestroom();
                                                         })
                                  .SetIgnoreTimeScale(true),
                              &gameObject());
}

void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameDeActivated() {
  Subscribe(false);
  // Cancelled without running it, so a chest room still pending does not open over a closing key
  // collection.
  _deferredOpen.Cancel(false);
  if (auto* bubbles = _keyBubbleOverlayUI.Get()) bubbles->Close();
  if (auto* slots = _keySlots.Get()) slots->Close();
}

void ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& bubble,
                                                            const std::function<void()>& onFinished) {
  // Set for a tap and for the automatic pop alike, and before the key flies, so CheckKeysAndDo
  // does not pop the bubble again.
  _thisLevelCollected = true;
  KeySlotsRect3DOverlayUI* slots = _keySlots.Get();
  auto landed = [onFinished] {
    // For the automatic pop onFinished deactivates this micro game. The lambda therefore holds no
    // pointer to it and raises a static event afterwards.
    if (onFinished) onFinished();
    BubblePopped.Raise();
  };
  engine::GameObject* key = bubble.KeyObject();
  // With nothing to fly the key lands at once; otherwise a closing that waits for onFinished would
  // hang.
  if (!slots || !key) {
    landed();
    return;
  }
  slots->PlaceKey(NextSlotIndex(), *key, landed);
}

void ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected(engine::Vector3 screenPosition,
                                                               engine::Quaternion rotation) {
  // The slot is picked before BubblePopped is raised, while the count still leaves this key out.
  // _thisLevelCollected stays as it is, because the bubble has not popped.
  if (KeySlotsRect3DOverlayUI* slots = _keySlots.Get()) slots->PlaceKey(NextSlotIndex(), screenPosition, rotation, {});
  // Counted while the key is still flying.
  BubblePopped.Raise();
}

void ChestroomKeySystemMicroGame::OnKeyCountUpdated() {
  if (GameDataManager::KeyCount() >= KeysForChestroom) OpenChestroom();
}

void ChestroomKeySystemMicroGame::OpenChestroom() {
  // A count that reaches three during closing opens nothing here; OnJustAfterMicroGameActivated
  // picks it up in the next level.
  if (_chestroomOpening || IsClosing()) return;
  Managers::MicroGameSystemManager* host = GameManager::MicroGameSystemManager();
  if (!host) return;
  // Set before the request, so another count update during the opening does not ask for a second
  // chest room; set after the host check, so a missing host leaves a later try possible.
  _chestroomOpening = true;
  if (UI::UIManager* ui = GameManager::UIManager())
    ui->ShowTransition(UI::TransitionParticleTypes::PrimarySetParticles);

  Managers::MicroGameCallbacks callbacks;
  callbacks.beforeActivation = [] {
    // The mini-game is paused before listeners hear that the chest room is opening.
    if (Managers::MiniGameSystemManager* games = GameManager::MiniGameSystemManager()) games->PauseMinigame(true);
    RewardedGameOpening.Raise();
  };
  // The key collection closes and is destroyed while the chest room is open.
  engine::Weak<ChestroomKeySystemMicroGame> self(this);
  callbacks.afterActivation = [self] {
    if (auto* keys = self.Get()) keys->DeActivateMicroGame(false);
  };
  callbacks.afterDeactivation = [] {
    if (Managers::MiniGameSystemManager* games = GameManager::MiniGameSystemManager()) games->ResumeMinigame(true);
  };
  // A chest room that cannot open leaves the level playing.
  callbacks.failed = [self] {
    // With the flag cleared, the next count update at three or more can try again.
    if (auto* keys = self.Get()) keys->_chestroomOpening = false;
  };
  host->OpenMicroGame(MiniGame(), GameData::MicroGameTypes::Chestroom, std::move(callbacks));
}

void ChestroomKeySystemMicroGame::CheckKeysAndDo(const std::function<void()>& onChecked) {
  MiniGameManager* game = MiniGame();
  const bool ownKeys = game && game->HasOwnKeyCollectionImplementation();
  // A game with its own key collection, or a bubble already popped, has nothing to wait for, and
  // onChecked runs at once below.
  if (!ownKeys && !_thisLevelCollected)
    if (auto* bubbles = _keyBubbleOverlayUI.Get()) {
      bubbles->PopIfNotPopped(onChecked);
      return;
    }
  if (onChecked) onChecked();
}

void ChestroomKeySystemMicroGame::OnHandleMicroGameClosing(bool /*rewardedWatched*/) {
  engine::Weak<ChestroomKeySystemMicroGame> self(this);
  // The wait can last for the whole flight of the key, so the weak handle is checked when it ends.
  CheckKeysAndDo([self] {
    if (auto* keys = self.Get()) keys->DeActivateMicroGame(false);
  });
}

void ChestroomKeySystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  // Closing comes first because it may start the pop and the flight that the next two calls speed
  // up. A closing already under way is not started twice.
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  if (auto* bubbles = _keyBubbleOverlayUI.Get()) bubbles->SpeedUpForForceClose();
  // A bubble's key is counted on landing, so the index still names the slot it is flying to.
  if (auto* slots = _keySlots.Get()) slots->SpeedUpForForceClose(NextSlotIndex());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::ChestroomKeySystem
