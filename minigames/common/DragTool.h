#pragma once
// The drag-tool idiom: a drag moves an unsmoothed target by the finger's pixel
// delta within bounds, and each frame the visible tool smooth-damps after it and
// may tilt with its position. DragTool is the motion, usable beside any base
// component; DragToolController is the whole tool (subscriptions, entrance and
// exit) that a game's named tool specialises with its axes, signs and values.
#include <array>
#include <optional>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/ToolSlide.h"
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::Common {

// Where the drag and the smoothing read and write positions.
enum class DragSpace { World, Local };

// Which bounds pair a coordinate is clamped to.
enum class DragBounds { None, First, Second, Third };

// How one drag event moves the target: each coordinate (x, y, z) gains
// perDeltaX × delta.x + perDeltaY × delta.y (times the step size), then is
// clamped to its bounds pair.
struct DragAxes {
  DragSpace space = DragSpace::World;
  engine::Vector3 perDeltaX{1.0f, 0.0f, 0.0f};
  engine::Vector3 perDeltaY{0.0f, 1.0f, 0.0f};
  std::array<DragBounds, 3> clamp{DragBounds::First, DragBounds::Second, DragBounds::None};
  // A coordinate set here only grows: its change of one drag is kept within 0..MaxGrowth.
  std::array<bool, 3> onlyGrows{false, false, false};
  static constexpr float MaxGrowth = 999.0f;
  // Where the per-frame smoothing reads and writes, when not where the drag does
  // (a target dragged in its parent's space that the tool follows in the world).
  std::optional<DragSpace> followSpace{};

  enum class Axis { X = 0, Y = 1, Z = 2 };
  // Two moved axes: the first follows delta.x within _xMin.._xMax, the second
  // delta.y within _yMin.._yMax; signs are +1 or -1. The third coordinate stays.
  static DragAxes Two(DragSpace space, Axis first, float firstSign, Axis second, float secondSign);
  // Three axes: x within _xMin.._xMax, y within _yMin.._yMax, z within _zMin.._zMax.
  static DragAxes Three(DragSpace space, engine::Vector3 perDeltaX, engine::Vector3 perDeltaY);
};

struct Limit3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
// Tilt by position: the pivot's Euler angles are (y × Max.y, x × Max.x, x × Max.z); Min is not read.
struct RotationValue {
  Limit3 Max;
  Limit3 Min;
};
// Tilt by place within the bounds: an angle lerped from minClamp to maxClamp.
struct RotationValues {
  float minClamp = 0.0f;
  float maxClamp = 0.0f;
};

// Tweaked: angles (_rotateXTweak - _rotateAmount × y, _rotateYTweak - x × _rotateAmount,
// _rotateZTweak) from the moving object's position (local unless the tilt says world).
enum class TiltForm { None, RotationValue, RotationValues, Tweaked };
enum class TiltTiming { WhileEnabled, EveryFrame };

struct DragTilt {
  TiltForm form = TiltForm::None;
  TiltTiming timing = TiltTiming::WhileEnabled;
  DragSpace angles = DragSpace::World;     // where the Tweaked form sets its angles
  DragSpace positions = DragSpace::Local;  // where the Tweaked form reads the position
  // RotationValues form: the tool's world coordinates are read, whatever space it is dragged in.
  bool fromWorldPosition = false;
};

// A tool's tuning, with the defaults every tool starts from.
struct DragToolSettings {
  float _sensitivity = 10.0f;  // smoothing strength
  float _stepSize = 0.1f;      // units per pixel of finger movement
  float _xMin = -1.0f;
  float _xMax = 1.0f;
  float _yMin = -1.0f;
  float _yMax = 1.0f;
  float _zMin = -1.0f;  // three-axis tools only
  float _zMax = 1.0f;
  RotationValue _rotationValue{};
  RotationValues _rotationValuesX{};
  RotationValues _rotationValuesY{};
  float _rotateAmount = 0.0f;  // Tweaked form
  float _rotateXTweak = 0.0f;
  float _rotateYTweak = 0.0f;
  float _rotateZTweak = 0.0f;
};

class DragTool : public DragToolSettings, public WiredComponent {
 public:
  engine::Weak<GenericInputHandler> _inputManager;
  engine::Weak<engine::GameObject> _movingObject;
  engine::Weak<engine::Transform> _targetPosWithoutLerp;
  // RotationValue form: what tilts (the moving object when none).
  engine::Weak<engine::Transform> _tiltPivot;
  engine::Vector3 _objectPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 _velocity{0.0f, 0.0f, 0.0f};
  engine::Vector3 _offset{0.0f, 0.0f, 0.0f};  // not read
  // The last drag's target before the bounds: where the finger asked the tool to go.
  engine::Vector3 _unclampedPosition{0.0f, 0.0f, 0.0f};
  // The per-frame smoothing runs only while set. (A component deriving from
  // DragTool names it DragTool::_enabled: the component has a flag of that name.)
  bool _enabled = false;

  // 1 - 0.5^(sensitivity / 60): about 0.109 s at the default 10.
  float SmoothTime() const;
  // The drag step: moves only the target.
  void DragTarget(engine::Vector2 screenDelta);
  // The smoothing step of one frame.
  void FollowTarget(float deltaTime);
  // The tilt of the tool's form; nothing for TiltForm::None.
  void Tilt();
  // The drag starts from where the tool is.
  void ResetTargetToMovingObject();

  // The input, the moving object and the raw target.
  void ReportWiring(WiringReport& report) override;

  const DragAxes& Axes() const { return _axes; }
  const DragTilt& TiltSettings() const { return _tilt; }

 protected:
  explicit DragTool(DragAxes axes = {}, DragTilt tilt = {}) : _axes(axes), _tilt(tilt) {}

 private:
  engine::Vector3 Read(const engine::Transform& t) const { return Read(t, _axes.space); }
  void Write(engine::Transform& t, engine::Vector3 p) const { Write(t, p, _axes.space); }
  static engine::Vector3 Read(const engine::Transform& t, DragSpace space);
  static void Write(engine::Transform& t, engine::Vector3 p, DragSpace space);
  float Bound(DragBounds bounds, float value) const;

  DragAxes _axes;
  DragTilt _tilt;
};

// The component form: Initialize slides the tool in (when an entrance is set)
// and then takes the finger; Dispose lets it go and slides it out.
class DragToolController : public engine::Component, public DragTool {
 public:
  // Without an entrance the tool is in place already; without an exit it stays.
  ToolSlide _entrance{};
  ToolSlide _exit{};
  bool _hasEntrance = false;
  bool _hasExit = false;
  // What the entrance and exit move: the tool's own object when none.
  engine::Weak<engine::GameObject> _slidingObject;
  // Smoothing every frame, not only while _enabled.
  bool _smoothEveryFrame = false;

  virtual void Initialize();
  virtual void Dispose();
  void Update() override;

  // The drag handler; the tool's own extra steps go in OnMoved.
  void Move(engine::PointerEventData& data);
  virtual void OnObjectSelected(engine::PointerEventData& /*data*/) {}
  virtual void OnObjectRelease(engine::PointerEventData& /*data*/) {}

 protected:
  explicit DragToolController(DragAxes axes = {}, DragTilt tilt = {}) : DragTool(axes, tilt) {}
  // The drag, select and release handlers let go of the input (the first step of Dispose).
  void ReleaseFinger();
  // After the entrance: subscribed, target on the tool, _enabled set.
  virtual void OnArrived() {}
  virtual void OnMoved(engine::PointerEventData& /*data*/) {}
  // Dispose stops the continuous haptic a tool may have started.
  virtual void OnDisposed() {}
  // Subscribed, target on the tool, _enabled set: the end of an entrance of the tool's own.
  void TakeFinger();

 private:
  engine::GameObject& Sliding() { return _slidingObject ? *_slidingObject.Get() : gameObject(); }
  void Selected(engine::PointerEventData& data) { OnObjectSelected(data); }
  void Released(engine::PointerEventData& data) { OnObjectRelease(data); }
};

}  // namespace MiniGames::Common
