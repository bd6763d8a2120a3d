#pragma once
// The saved data hears the micro games: chests paid, keys collected, the chest
// room's key reset and the money bubbles' rewards. The app adds this to
// GameDataManager::SubscriptionsRequested.
namespace MiniGameSystem::Managers {
class GameDataManager;
}

namespace MiniGameSystem::UI::Templates {

void ConnectMicroGamesToGameData(Managers::GameDataManager& gameDataManager);

}  // namespace MiniGameSystem::UI::Templates
