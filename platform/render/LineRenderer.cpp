/*
 * Resizes a line's point list and reads or writes single points by index. An index is checked
 * against the current count, so the count must be raised before new points can be set.
 */
#include "platform/render/LineRenderer.h"

#include "platform/engine/Log.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count becomes zero, as the cast would otherwise turn it into a huge size.
  _positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count), Vector3(0));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogErrorFormat("LineRenderer.SetPosition: index {} out of bounds (positionCount {})", index,
                          positionCount());
    return;
  }
  _positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogErrorFormat("LineRenderer.GetPosition: index {} out of bounds (positionCount {})", index,
                          positionCount());
    return Vector3(0);
  }
  return _positions[static_cast<std::size_t>(index)];
}

}  // namespace engine
