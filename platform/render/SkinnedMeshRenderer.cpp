/*
 * Keeps blend-shape names and weights in two parallel vectors, where one index means the same
 * shape in both. Names are replaced through SetBlendShapeNames, which resizes the weights to
 * match. The accessors that take an index go through CheckIndex first, so a bad one is logged and
 * never reaches a vector.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

void SkinnedMeshRenderer::SetBlendShapeNames(std::vector<std::string> names) {
  _weights.resize(names.size(), 0.0f);
  _names = std::move(names);
}

void SkinnedMeshRenderer::SetBlendShapeCount(int count) {
  // A negative count becomes 0, since the cast below would turn it into a huge size.
  count = count < 0 ? 0 : count;
  std::vector<std::string> names(_names);
  // Growing {"Smile"} to 3 gives {"Smile", "Shape1", "Shape2"}; an existing empty name is filled
  // too.
  names.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    if (names[static_cast<std::size_t>(i)].empty()) names[static_cast<std::size_t>(i)] = fmt::format("Shape{}", i);
  SetBlendShapeNames(std::move(names));
}

int SkinnedMeshRenderer::GetBlendShapeIndex(std::string_view name) const {
  // With duplicate names the lowest index wins.
  for (std::size_t i = 0; i < _names.size(); ++i)
    if (_names[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SkinnedMeshRenderer::GetBlendShapeName(int index) const {
  if (!CheckIndex(index, "GetBlendShapeName")) return {};
  return _names[static_cast<std::size_t>(index)];
}

bool SkinnedMeshRenderer::CheckIndex(int index, const char* operation) const {
  if (index >= 0 && index < blendShapeCount()) return true;
  Debug::LogErrorFormat("{} on '{}': blend shape index {} out of range (the mesh has {})", operation, name(), index,
                        blendShapeCount());
  return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (CheckIndex(index, "SetBlendShapeWeight")) _weights[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return CheckIndex(index, "GetBlendShapeWeight") ? _weights[static_cast<std::size_t>(index)] : 0.0f;
}

}  // namespace engine
