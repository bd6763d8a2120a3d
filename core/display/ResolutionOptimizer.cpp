#include "core/display/ResolutionOptimizer.h"

#include <algorithm>
#include <cmath>

#include "core/managers/LevelManager.h"
#include "core/managers/MiniGameFinishArray.h"
#include "core/ui/OverlayUI.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/ScreenState.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::Utilities {

using Managers::LevelManager;

void ResolutionOptimizer::Awake() {
  // Added at creation, before the managers start, so it hears a level's end first.
  LevelManager::LevelSessionStarted.Add(this, &ResolutionOptimizer::OnLevelSessionStarted);
  LevelManager::LevelSessionCompleted.Add(this,
                                          [this](const Managers::MiniGameFinishArray&) { OnLevelSessionCompleted(); });
}

void ResolutionOptimizer::Start() {
  _width = static_cast<float>(engine::Screen::width());
  _height = static_cast<float>(engine::Screen::height());
  SetEnabled(false);
}

void ResolutionOptimizer::OnLevelSessionStarted() {
  if (_isFirstLevel) {
    _isFirstLevel = false;
    engine::Weak<ResolutionOptimizer> self(this);
    engine::Tween::DelayedCall(gameObject(), FirstLevelDelay, [self] {
      if (ResolutionOptimizer* optimizer = self.Get()) optimizer->ApplyResolution();
    });
  } else {
    ApplyResolution();
  }
  SetEnabled(true);
}

void ResolutionOptimizer::OnLevelSessionCompleted() { SetEnabled(false); }

void ResolutionOptimizer::Update() {
  const float d = engine::Time::unscaledDeltaTime();
  // A frame of no length has no rate.
  if (d <= 0.0f) return;
  _timePassed += d;
  _totalRate += 1.0f / d;
  _count += 1;
  if (_timePassed <= 1.0f) return;

  _frameRate = _totalRate / static_cast<float>(_count);
  _timePassed = 0.0f;
  _totalRate = 0.0f;
  _count = 0;
  const float sample =
      std::max(_frameRate * statics->_currentSetRatio / static_cast<float>(_targetFrameRate), _minRatio);
  const auto n = static_cast<float>(_avg_ratioItemCount);
  statics->_averageRatio = _avg_ratioItemCount > 0 ? n / (n + 1.0f) * (statics->_averageRatio + sample / n) : sample;
  _avg_ratioItemCount += 1;
  _hasSample = true;
}

void ResolutionOptimizer::ApplyResolution() {
  // Until a second has been measured there is nothing to go by: the resolution stays.
  if (!_hasSample) return;
  _minSetRatio = std::max(std::min(_minSetRatio, statics->_averageRatio), _minRatio);
  const float r = _minSetRatio;
  _targetWidth = std::min(_width, r * _width);
  _targetHeight = std::min(_height, r * _height);
  statics->_currentSetRatio = r;
  // To the nearest pixel: a steady 60 fps measures a hair under 1.0 in floats and must keep the native size.
  engine::Screen::SetResolution(static_cast<int>(std::lround(_targetWidth)),
                                static_cast<int>(std::lround(_targetHeight)), true);
  _avg_ratioItemCount = 0;
  engine::Tween::DelayedCall(gameObject(), UpdateCallsDelay, [] { RunUpdateCalls(); });
}

void ResolutionOptimizer::RunUpdateCalls() {
  BeforeOverlaysUpdate.Raise();
  UI::OverlayUI::UpdateOverlays();
}

}  // namespace MiniGameSystem::Utilities
