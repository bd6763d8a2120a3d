#pragma once
// A skinned mesh: blend-shape weights by index (0..blendShapeCount-1, the usual
// range of a weight is 0..100, not enforced).
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::string sharedMesh;  // mesh id
  Weak<Transform> rootBone;
  bool updateWhenOffscreen = false;

  // The mesh's blend shapes; weights of shapes that stay keep their values.
  void SetBlendShapeNames(std::vector<std::string> names);
  void SetBlendShapeCount(int count);
  int blendShapeCount() const { return static_cast<int>(_weights.size()); }
  // -1 when there is no shape of that name.
  int GetBlendShapeIndex(std::string_view name) const;
  std::string GetBlendShapeName(int index) const;

  // An index outside 0..count-1 logs an error; the setter then does nothing and the getter reads 0.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;

 private:
  bool CheckIndex(int index, const char* operation) const;
  std::vector<std::string> _names;
  std::vector<float> _weights;
};

}  // namespace engine
