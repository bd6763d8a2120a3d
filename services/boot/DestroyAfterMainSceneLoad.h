#pragma once
// Removes a boot-scene object at the end of the frame after the main scene runs.
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Zembrio::Orvelle {

class DestroyAfterMainSceneLoad final : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnMainSceneLoaded();
  engine::Routine DestroyAtEndOfFrame();
};

}  // namespace Zembrio::Orvelle
