#pragma once
// The manager that opens and closes micro games, under the game manager.
// Seam: the start event and the initialisation the level flow uses; opening
// micro games comes with the micro-game change, which fills in this class.
#include <vector>

#include "core/managers/MicroGamesPrefabList.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {
class MicroGameManager;
}

namespace MiniGameSystem::Managers {

class MicroGameSystemManager : public engine::Component {
 public:
  // A micro game finished its activation.
  static engine::Event<GameMechBehaviours::MicroGames::MicroGameManager&> MicroGameStarted;

  // Called once by the game manager when the micro-game template list has loaded.
  void Initialize(const MicroGamesPrefabList& microGamesList);

  const std::vector<engine::AssetReference>& MicroGameAssetReferences() const { return _microGames; }

  static void ResetStatics();

 private:
  std::vector<engine::AssetReference> _microGames;
};

}  // namespace MiniGameSystem::Managers
