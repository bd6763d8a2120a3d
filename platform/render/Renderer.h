#pragma once
// Base of everything drawn in the world: materials shared with other renderers
// until a script asks for its own copy, sorting, and world bounds.
#include <string>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
 public:
  // The first slot's material (an instance once material() made one), or null.
  MaterialPtr sharedMaterial() const { return _slots.empty() ? nullptr : _slots[0].material; }
  void SetSharedMaterial(MaterialPtr material);
  std::vector<MaterialPtr> sharedMaterials() const;
  void SetSharedMaterials(std::vector<MaterialPtr> materials);

  // This renderer's own material: on first access the shared one is copied (named
  // "<name> (Instance)") and the copy replaces it in this renderer only. Without
  // any material a default one is made.
  Material& material();
  // Makes `material` this renderer's own: later material() calls do not copy it.
  void SetMaterial(MaterialPtr material);
  // Every slot as this renderer's own copy.
  std::vector<MaterialPtr> materials();
  void SetMaterials(std::vector<MaterialPtr> materials);
  int materialCount() const { return static_cast<int>(_slots.size()); }

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  // The mesh's box in the object's own space; a unit cube unless set.
  Bounds localBounds{Vector3(0), Vector3(1)};
  // localBounds through the transform, as a world axis-aligned box.
  Bounds bounds() const;

 private:
  struct Slot {
    MaterialPtr material;
    bool owned = false;  // this renderer's instance: never copied again
  };
  Material& Own(Slot& slot);
  std::vector<Slot> _slots;
};

class MeshRenderer : public Renderer {
 public:
  std::string mesh;  // mesh id
};

}  // namespace engine
