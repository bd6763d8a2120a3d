#pragma once
// A stage of the lice game: Initialize points the camera follower at the
// stage's pivot with the stage's clamp; the stage counts its lice and raises
// OnStageCompleted when the count equals its total.
#include <optional>

#include "minigames/common/CompletionCounter.h"
#include "minigames/common/Wiring.h"
#include "minigames/head_louse/HeadLouseCameraFollower.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

// The camera's clamp during a stage.
struct StageCameraClamp {
  float _xMin = -1.0f;
  float _xMax = 1.0f;
  float _yMin = -1.0f;
  float _yMax = 1.0f;
};

class HeadLouseStageBase : public engine::Component, public StageCameraClamp, public Common::WiredComponent {
 public:
  engine::Event<> OnStageCompleted;

  // Set with the scene.
  engine::Weak<HeadLouseCameraFollower> CameraFollower;
  engine::Weak<engine::Transform> _pivot;
  int _totalHeadLouses = 0;

  virtual void Initialize();
  virtual void Dispose() = 0;

  // Lice counted in this stage.
  int Counted() const { return _counter ? _counter->Counter() : 0; }

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  HeadLouseStageBase() : Component(NoUpdates{}) {}
  // From now on the stage counts towards its total.
  void StartCounting();
  void CountOne();

 private:
  std::optional<Common::CompletionCounter> _counter;
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
