#pragma once
// One level set-up: the lenses stage on the phoropter, the hammer stage on the
// broken sunglasses, the glasses stage with the case of new lenses, and the
// woman's repaired sunglasses at the end.
#include <functional>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/eye_test/EyeTestCamBehaviour.h"
#include "minigames/eye_test/EyeTestGlassController.h"
#include "minigames/eye_test/EyeTestHammerController.h"
#include "minigames/eye_test/EyeTestPhoropterController.h"
#include "minigames/eye_test/EyeTestSunglassesBehaviour.h"
#include "minigames/eye_test/EyeTestWomanBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestLevelManager : public engine::Component, public Common::WiredComponent {
 public:
  // The case that brings the new lenses.
  struct GlassesCase {
    engine::Weak<engine::GameObject> _parent;
    engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
    float _initTime = 0.0f;

    void Init(std::function<void()> onComplete);
  };

  EyeTestLevelManager() : Component(NoUpdates{}) {}

  void Init(GenericInputHandler& inputHandler);
  void OnLensFound();
  void OnGlassClean();
  void GlassFit();

  int GlassCounter() const { return _glassCounter; }

  // Set with the scene.
  engine::Weak<EyeTestPhoropterController> _phoropterController;
  engine::Weak<EyeTestHammerController> _hammerController;
  engine::Weak<EyeTestSunglassesBehaviour> _sunglassesBehaviour;
  std::vector<engine::Weak<EyeTestGlassController>> _glasses;
  engine::Weak<EyeTestWomanBehaviour> _woman;
  engine::Weak<EyeTestCamBehaviour> _camBehaviour;
  engine::Weak<engine::GameObject> _sunglasses;  // the pair the woman wears, hidden during the test
  std::vector<engine::Weak<engine::GameObject>> _brokenCells;
  std::vector<engine::Weak<engine::GameObject>> _cleanGlasses;
  float _enterAnimWaitTime = 0.0f;
  GlassesCase _case;

  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Swap();

  engine::Weak<GenericInputHandler> _inputHandler;
  int _glassCounter = 0;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
