#pragma once
// The host that runs one mini-game at a time, under the game manager.
// Seam: the static events and the initialisation the level flow uses; the
// host itself (instantiating, activating and closing mini-games) comes with the
// mini-game host's change, which fills in this class.
#include <memory>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/config/MiniGameTypes.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/managers/MiniGamesPrefabList.h"
#include "platform/assets/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Managers {

class MiniGameSystemManager : public engine::Component {
 public:
  // After a mini-game's activation finished.
  static engine::Event<GameData::MiniGameTypes> MiniGameStarted;
  // After the finished instance was destroyed.
  static engine::Event<GameData::MiniGameTypes, const MiniGameFinishArray&> MiniGameFinished;
  // A mini-game asked to restart; by whether it restarts itself.
  static engine::Event<> MiniGameRestartedWithoutOwnRestartOption;
  static engine::Event<> MiniGameRestartedWithHasOwnRestartOption;
  // Relays of the running mini-game's money.
  static engine::Event<int, const GameData::FeedbackTypes&> MiniGameScored;
  static engine::Event<int, const GameData::FeedbackTypes&> MiniGameSecondaryScored;

  // Called once by the game manager when the mini-game template list has loaded.
  void Initialize(const MiniGamesPrefabList& miniGamesPrefabList);

  const std::vector<engine::AssetReference>& MiniGameAssetReferences() const { return _minigameAssetReferenceList; }

  static void ResetStatics();

 private:
  void OnLevelDataLoaded(bool restarted);

  std::vector<engine::AssetReference> _minigameAssetReferenceList;
};

}  // namespace MiniGameSystem::Managers
