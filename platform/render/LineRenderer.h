#pragma once
// A polyline: points, widths and colours along it.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(_positions.size()); }
  // New points start at the origin.
  void SetPositionCount(int count);
  // An index outside 0..positionCount-1 logs an error; the setter then does nothing, the getter reads zero.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
  const std::vector<Vector3>& GetPositions() const { return _positions; }

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool useWorldSpace = true;
  bool loop = false;

 private:
  std::vector<Vector3> _positions;
};

}  // namespace engine
