#pragma once
// Measures the frame rate while levels are played and lowers the rendering
// resolution, never raising it again, until the game reaches its target rate.
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Statics.h"

namespace MiniGameSystem::Utilities {

class ResolutionOptimizer : public engine::Component {
  struct StaticState {
    engine::Event<> BeforeOverlaysUpdate;
    float _averageRatio = 0.0f;
    float _currentSetRatio = 1.0f;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // Game time between a change and the overlays' re-layout.
  static constexpr float UpdateCallsDelay = 0.1f;
  // Game time before the first level's resolution is applied.
  static constexpr float FirstLevelDelay = 1.5f;

  // Mean of the ratios measured since the last change; the frame-rate display shows it.
  static float AverageRatio() { return statics->_averageRatio; }
  static float CurrentSetRatio() { return statics->_currentSetRatio; }
  // Raised after a change, before the overlays re-lay themselves: the floating
  // overlays recompute their borders here.
  static inline engine::Event<>& BeforeOverlaysUpdate = statics->BeforeOverlaysUpdate;

  // ---- set with the scene ----
  float _minRatio = 0.5f;
  int _targetFrameRate = 60;

  void Awake() override;
  void Start() override;
  void Update() override;

  float TargetWidth() const { return _targetWidth; }
  float TargetHeight() const { return _targetHeight; }

 private:
  void OnLevelSessionStarted();
  void OnLevelSessionCompleted();
  void ApplyResolution();
  static void RunUpdateCalls();

  bool _isFirstLevel = true;
  bool _hasSample = false;
  float _minSetRatio = std::numeric_limits<float>::max();
  float _width = 0.0f;
  float _height = 0.0f;
  float _targetWidth = 0.0f;
  float _targetHeight = 0.0f;
  float _timePassed = 0.0f;
  float _totalRate = 0.0f;
  int _count = 0;
  float _frameRate = 0.0f;
  int _avg_ratioItemCount = 0;
};

}  // namespace MiniGameSystem::Utilities
