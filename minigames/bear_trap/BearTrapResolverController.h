#pragma once
// The trap stage: dragging the lever arm down prises the jaws open; the first
// jaw to reach its open angle ends the stage and the trap is carried away.
#include <functional>
#include <vector>

#include "core/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGames::BearTrap_Minigame::BearTrapScripts {

enum class Axis { X = 0, Y = 1, Z = 2 };

struct BearTrapResolverSettings {
  float _angleMaxClamp = 0.0f;  // the arm's x angle range, degrees
  float _angleMinClamp = 0.0f;
  float _dampenFactor = 10.0f;
  float _trapStepValue = 0.01f;  // jaw degrees per pixel of downward drag
  float _armStepValue = 0.0f;    // arm degrees per pixel
  float _resolverStepValue = 0.01f;
  float _resolveFinishTime = 0.0f;
  engine::Vector3 _initPosition{0.0f, 0.0f, 0.0f};
  float _initTime = 0.0f;
};

class BearTrapResolverController : public engine::Component, public BearTrapResolverSettings {
 public:
  // A piece that turns about one axis within its own angle range.
  struct PartBase {
    Axis _rotateAxis = Axis::X;
    engine::Weak<engine::GameObject> _piece;
    float _angleMaxClamp = 0.0f;
    float _angleMinClamp = 0.0f;
    engine::Vector3 _completedRotation{0.0f, 0.0f, 0.0f};  // local angles when fully open
    bool _isReverse = false;
    engine::TweenId _tweenId = 0;
    bool _isCompleted = false;

    virtual ~PartBase() = default;
    // Turns by amount (clamped); reaching the upper limit completes the part and
    // calls onComplete at once; the piece then eases to the new angles over time.
    virtual void Rotate(float amount, float time, const std::function<void()>& onComplete);
    // The piece's local angles with the axis angle changed by amount and clamped.
    engine::Vector3 SetRotateWithAxis(float amount) const;
    void CompleteRotation(float time, std::function<void()> onComplete);
  };
  struct RotatePart : PartBase {};

  struct ResolverBehaviour {
    struct TrapPart : PartBase {};

    TrapPart _leftPart;
    TrapPart _rightPart;
    engine::Weak<engine::GameObject> _trap;
    engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
    float _outTime = 0.0f;
    engine::Event<> OnComplete;

    void ResolveTrapParts(float amount, float time);
    void FinishResolve(float time, std::function<void()> onComplete);
  };

  engine::Event<> OnResolvePhaseComplete;
  engine::Event<> OnTutorialFinish;

  void Init(GenericInputHandler& input);
  void OnDragged(engine::PointerEventData& data);
  void OnSelected(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  void StartContinuous();
  void CheckContinuous();
  void DampenRotate();
  void Dispose();
  void Update() override;

  int TutorialFinishCount() const { return _tutorialCount; }
  void SetTutorialFinishCount(int count);
  bool IsDisabled() const { return _isDisabled; }
  engine::Vector3 TargetAngle() const { return _targetAngle; }

  // Set with the scene.
  ResolverBehaviour _resolverBehaviour;
  std::vector<RotatePart> _rotateParts;
  engine::Weak<engine::Transform> _rotateObject;

 private:
  float Dampen() const;

  engine::Weak<GenericInputHandler> _inputHandler;
  engine::Vector3 _targetAngle{0.0f, 0.0f, 0.0f};
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  bool _isDisabled = true;
  bool _isContinuous = false;
  bool _isFirstOnMax = true;
  bool _isFirstOnMin = true;
  int _tutorialCount = 0;
};

}  // namespace MiniGames::BearTrap_Minigame::BearTrapScripts
