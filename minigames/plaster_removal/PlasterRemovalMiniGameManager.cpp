/*
 * Picks the tool's look from the player's selected reward when the mini-game is activated, then
 * lets the base style carry on.
 */
#include "minigames/plaster_removal/PlasterRemovalMiniGameManager.h"

#include "core/gamedata/GameDataManager.h"
#include "minigames/plaster_removal/MasterController.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

using MiniGameSystem::GameData::MiniGameTypes;

void PlasterRemovalMiniGameManager::OnJustAfterMiniGameActivated() {
  const bool paid =
      MiniGameSystem::Managers::GameDataManager::GetSelectedRewardedItem(MiniGameTypes::PlasterRemoval) == PaidItem;
  // The looks are built hidden, so switching on the chosen pair is enough. Selected item 1 gives
  // the paid look on the table and in the hand; any other value gives the unpaid pair.
  for (engine::GameObject* look :
       {paid ? paidObject.Get() : unpaidObject.Get(), paid ? paidObjectOnHand.Get() : unpaidObjectOnHand.Get()})
    if (look) look->SetActive(true);
  // Called last, so the look is already chosen when the base class goes on with the activation.
  MasterControllerStyle::OnJustAfterMiniGameActivated();
}

void PlasterRemovalMiniGameManager::ReportWiring(Common::WiringReport& report) {
  KitMiniGameManager::ReportWiring(report);
  report.Need("_masterController", static_cast<bool>(_masterController));
  report.Need("paidObject", static_cast<bool>(paidObject));
  report.Need("paidObjectOnHand", static_cast<bool>(paidObjectOnHand));
  report.Need("unpaidObject", static_cast<bool>(unpaidObject));
  report.Need("unpaidObjectOnHand", static_cast<bool>(unpaidObjectOnHand));
}

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
