#pragma once
// The phoropter of the lenses stage: it comes in, and vertical swipes (or taps)
// turn its two lens wheels in opposite directions, a step at a time; the left
// wheel stopping on its correct lens ends the stage.
#include <functional>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/Wiring.h"
#include "minigames/eye_test/EyeTestSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::EyeTest_Minigame::EyeTestScripts {

class EyeTestPhoropterController : public engine::Component,
                                   public EyeTestPhoropterSettings,
                                   public Common::WiredComponent {
 public:
  struct Lens {
    engine::Weak<engine::Transform> lens;
    engine::Weak<engine::GameObject> vision;  // the view shown while this lens is in front
  };

  // One lens wheel. Its tweens belong to the wheel's object, which goes with the phoropter.
  struct Shaft {
    static constexpr float LensReach = 0.1f;      // a lens this close to the viewing spot is in front
    static constexpr float CorrectReach = 0.01f;  // the right lens this close is chosen
    static constexpr float TurnSeconds = 1.0f;
    static constexpr float LockDelay = 0.3f;  // after the green glow has faded in
    static constexpr float GlowInSeconds = 0.4f;
    static constexpr float GlowOutSeconds = 0.05f;

    engine::Weak<engine::Transform> _correctLens;
    engine::Weak<engine::Transform> _target;
    engine::Weak<engine::Transform> _transform;
    engine::Weak<engine::SpriteRenderer> _redGlow;
    engine::Weak<engine::SpriteRenderer> _greenGlow;
    float _angle = 120.0f;
    std::vector<Lens> _lensList;

    void Init(std::function<void()> onLocked = {});
    // Turns by turnCount steps (the right wheel the other way); onComplete runs once it locks on the right lens.
    void RotateShaft(int turnCount, engine::EaseType easing, bool isRight, std::function<void()> onComplete);

    bool IsLocked() const { return _onTrueChoice; }
    const Lens& CurrentLens() const { return _currentLens; }
    float RemainingAngle() const { return _targetXAngle; }

   private:
    void FindCurrentLens();
    void ShowCurrentVision();
    bool OnCorrectLens() const;
    void Glow(engine::SpriteRenderer* glow, bool on, std::function<void()> faded = {});
    // Green, then locked 0.3 s after it has faded in; red otherwise.
    void ShowChoice(std::function<void()> onLocked);
    void HapticCheck(float z);

    float _targetXAngle = 0.0f;
    float _lastAngle = 0.0f;
    engine::TweenId _rotateTweenId = 0;
    engine::TweenId _delayTween = 0;  // the wait before the lock
    // A new turn's fade-out cancels a fade-in, and with it the lock that would follow.
    engine::TweenId _redGlowTween = 0;
    engine::TweenId _greenGlowTween = 0;
    bool _onTrueChoice = false;
    bool _isVibrated = false;
    Lens _currentLens;
  };

  EyeTestPhoropterController() : Component(NoUpdates{}) {}

  engine::Event<> OnCorrectLens;

  Shaft _leftShaft;
  Shaft _rightShaft;

  // Comes in; on arrival hides `glasses` and takes the finger.
  void Init(GenericInputHandler& inputHandler, engine::GameObject* glasses);
  // Lets the finger go and leaves, then deactivates.
  void Dispose();

  void OnSelected(engine::PointerEventData& data);
  void OnDragged(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void RotateShafts(int turnCount);
  std::function<void()> LeftLocked();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  engine::Vector2 _pointerDownPos{0.0f, 0.0f};
  bool _isDragged = false;
};

}  // namespace MiniGames::EyeTest_Minigame::EyeTestScripts
