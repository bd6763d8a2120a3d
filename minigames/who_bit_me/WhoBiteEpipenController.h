#pragma once
// The epipen of the last stage: taps and vertical swipes charge its bar
// against a steady loss; full, it flies onto the leg, and the injection runs
// only while a finger is down, until the injection bar has run out.
#include <functional>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/ProgressBar.h"
#include "minigames/common/Wiring.h"
#include "minigames/who_bit_me/WhoBitMeSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/paint/PaintBrush.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenDescr.h"
#include "platform/ui/Image.h"

namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts {

class WhoBiteEpipenController : public engine::Component, public WhoBiteEpipenSettings, public Common::WiredComponent {
 public:
  // The injection countdown, a kit fill bar (its `_fill` the bar's fill sprite): "_Fill" runs
  // from 1 to 0 while the injection goes on.
  struct InjectionProgressBar : Common::ProgressBar {
    float _fillTime = 1.0f;
    bool _isInjected = false;

    void Init(float fill);
    void StartProgress(std::function<void()> onComplete);
    void StopProgress();
  };

  engine::Event<> OnInjectionComplete;

  engine::Weak<engine::GameObject> _barParent;  // the charge bar
  engine::Weak<engine::Image> _fillImage;
  InjectionProgressBar _injectionBar;
  engine::Weak<engine::SkinnedMeshRenderer> _meshRenderer;
  engine::Weak<engine::Transform> _pomp;
  engine::Weak<engine::SkinnedMeshRenderer> _legMesh;
  engine::Weak<engine::paint::PaintBrush> _painter;
  engine::Weak<engine::Transform> _target;
  engine::Weak<GenericInputHandler> _inputHandler;
  float _dragTime = 0.0f;  // not read
  bool _isDisabled = false;
  engine::Vector3 _startPos{0.0f, 0.0f, 0.0f};  // not read
  engine::Vector3 _outPosition{0.0f, 0.0f, 0.0f};
  bool _onInjection = false;
  bool _isEpipenMoving = false;
  engine::TweenId _blendShapeTween = 0;
  float _vibrationDragTime = 0.0f;
  float _legWeight = 100.0f;
  bool _isContinuousHaptic = false;
  float _lastPompLocal = 0.0f;
  bool _isDragged = false;

  void Init(GenericInputHandler* inputHandler, std::function<void()> onComplete);
  void OnSelected(engine::PointerEventData& data);
  void OnDragged(engine::PointerEventData& data);
  void OnReleased(engine::PointerEventData& data);
  // The charge moves by `changeAmount`, kept within 0..1.
  void BarChange(float changeAmount);
  float Charge() const;
  void MoveEpipen();
  void InjectionStage();
  void StartLegChange();
  void StopLegChange();
  void OnInjectionCompleted();
  void Dispose();

  void Update() override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void Subscribe(bool on);
  void StopContinuousHaptic();
  void SetCharge(float value);

  bool _isInjectionCompleted = false;
};

}  // namespace MiniGames::WhoBitMe_Minigame::WhoBitMeScripts
