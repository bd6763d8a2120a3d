#pragma once
// A trail behind a moving object: while emitting, the object's world position is
// sampled after each frame's LateUpdate whenever it moved minVertexDistance, and
// samples older than `time` seconds of game time fall off.
#include <deque>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;
  bool emitting = true;
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  int positionCount() const { return static_cast<int>(_points.size()); }
  // Oldest first; zero for an index out of range.
  Vector3 GetPosition(int index) const;
  // Removes every point; counted in `clears`.
  void Clear();
  int clears = 0;

  void OnEnable() override;
  void OnDisable() override;
  // Called by the RenderSystem with the world's game time.
  void Advance(double now);

 private:
  struct Point {
    Vector3 position;
    double at;
  };
  std::deque<Point> _points;
};

}  // namespace engine
