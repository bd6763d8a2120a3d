#pragma once
// An eyelid that shuts under the penlight's beam (quickly) and opens when the
// beam leaves it (more slowly), by tweening its blend shape.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenDescr.h"

namespace engine {
class SkinnedMeshRenderer;
}

struct Reflex_EyeCloseLidSettings {
  float closedWeight = 80.0f;
  float closeSeconds = 0.1f;
  float openSeconds = 0.25f;
};

class Reflex_EyeCloseLid : public engine::Component, public Reflex_EyeCloseLidSettings {
 public:
  engine::Weak<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  int _eyeLidIndex = 0;

  Reflex_EyeCloseLid() : Component(NoUpdates{}) {}

  void CloseEye();
  void OpenEye();

  bool IsClosed() const { return _isClosed; }
  float Weight() const;

 private:
  void TweenTo(float weight, float seconds);

  engine::TweenId _closeOpenEye = 0;
  float _startPoint = 0;
  bool _isClosed = false;
};
