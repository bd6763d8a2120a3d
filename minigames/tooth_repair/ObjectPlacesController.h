#pragma once
// The gaps of one variant sorted by the implant size that fits them, and the
// ones still unfilled: a held implant lights the ghosts and triggers of the
// unfilled gaps of its size.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts {

class ObjectPlace;

class ObjectPlacesController : public engine::Component {
 public:
  enum class ObjectType { Default = 0, Tooth1 = 1, Tooth2 = 2, Tooth3 = 3 };

  ObjectPlacesController() : Component(NoUpdates{}) {}

  void Init(const std::vector<engine::Weak<ObjectPlace>>& objectPlaces);
  void ShowRemainGhosts(ObjectType type);
  void HideRemainGhosts(ObjectType type);
  void ActivateRemainTriggers(ObjectType type);
  void DeactivateRemainTriggers(ObjectType type);
  void RemovePlaceFromRemainPlaces(ObjectPlace& place);
  bool IsAllPlaceCompleted() const;

  const std::vector<engine::Weak<ObjectPlace>>& Remaining() const { return _objectPlacesRemain; }

 private:
  // The unfilled gaps of a size; none for Default or any other value.
  std::vector<engine::Weak<ObjectPlace>>* RemainOf(ObjectType type);
  template <typename F>
  void ForRemain(ObjectType type, F action);

  std::vector<engine::Weak<ObjectPlace>> _objectPlacesAll;
  std::vector<engine::Weak<ObjectPlace>> _objectPlacesRemain;
  std::vector<engine::Weak<ObjectPlace>> _objectPlacesSmall;
  std::vector<engine::Weak<ObjectPlace>> _objectPlacesMedium;
  std::vector<engine::Weak<ObjectPlace>> _objectPlacesBig;
};

using ObjectType = ObjectPlacesController::ObjectType;

}  // namespace MiniGames::ToothRepair_Minigame::ToothRepairScripts
