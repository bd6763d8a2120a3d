#pragma once
// The chest piece's listening: the compass points at the current point; held
// on it, a bar runs down for two seconds while two double heartbeats are felt,
// then the point is ticked off, the next one shows and OnBeatCompleted reports
// it. Lifted off early, the bar starts over.
#include <vector>

#include "minigames/common/Wiring.h"
#include "minigames/stethoscope_master/StethoscopeMasterSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts {

class BeatingPoint;

class StethoscopeBehaviour : public engine::Component, public ListeningSettings, public Common::WiredComponent {
 public:
  engine::Event<> OnBeatCompleted;
  engine::Weak<engine::SpriteRenderer> _loadingBar;
  engine::Weak<engine::ParticleSystem> _beatingParticle;
  engine::Weak<engine::GameObject> _compass;
  std::vector<engine::Weak<BeatingPoint>> _beatingPoints;
  engine::Weak<BeatingPoint> _currentPoint;
  engine::Vector3 _compassScale{1.0f, 1.0f, 1.0f};
  bool _loading = false;
  int _index = 0;
  // The layer the listening points are on.
  int _pointLayer = 8;

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void StartLoading();
  void CancelLoading();
  void Loaded();
  void Heartbeat();
  void CompassTo(engine::Vector3 scale, bool cancelFirst);
  void SetFill(float fill);
  BeatingPoint* PointAt(int index) const;
};

}  // namespace MiniGames::StethoscopeMaster_Minigame::StethoscopeMasterScripts
