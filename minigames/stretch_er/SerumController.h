#pragma once
// The IV bag on the stretcher: drains while the run lasts (its blend shape 0
// is the bag's emptiness, 0 full to 100 empty) and refills a little, with a
// colour flash, at each serum pick-up. An empty bag only says so.
#include "minigames/common/Wiring.h"
#include "minigames/stretch_er/StretchERSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::StretchER_Minigame::StretchERScripts {

class SerumController : public engine::Component, public SerumControllerSettings, public Common::WiredComponent {
 public:
  static constexpr int Color1 = engine::Shader::PropertyToID("_Color");
  static constexpr float Empty = 100.0f;

  engine::Event<> OnSerumOver;
  engine::Weak<engine::SkinnedMeshRenderer> _serumSkinnedMesh;
  bool _serumOver = false;
  bool _startlosingSerum = false;
  engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};

  void StartSerum();
  void AddSerumOnCollect();
  void UpdateSerum(float weight);
  void UpdateColor(engine::Color color);
  void LoseSerum();
  float Weight() const;

  void Update() override;
  void ReportWiring(Common::WiringReport& report) override;
};

}  // namespace MiniGames::StretchER_Minigame::StretchERScripts
