/*
 * Manages a renderer's material slots and computes its world bounds. Each slot records whether its
 * material is owned: the shared setters clear that mark, and Own copies an unowned material on
 * first access, so edits through material() do not reach other renderers.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Transform.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr m) {
  if (_slots.empty()) _slots.emplace_back();
  _slots[0] = {std::move(m), false};
}

std::vector<MaterialPtr> Renderer::sharedMaterials() const {
  std::vector<MaterialPtr> out;
  out.reserve(_slots.size());
  for (const Slot& s : _slots) out.push_back(s.material);
  return out;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  _slots.clear();
  for (auto& m : materials) _slots.push_back({std::move(m), false});
}

Material& Renderer::Own(Slot& slot) {
  // An owned slot can still hold null, as after SetMaterial with a null pointer, and then gets a
  // default material.
  if (!slot.owned || !slot.material) {
    if (slot.material) {
      auto copy = std::make_shared<Material>(*slot.material);
      copy->name = slot.material->name + " (Instance)";
      slot.material = std::move(copy);
    } else {
      slot.material = std::make_shared<Material>("Default-Material (Instance)");
    }
    slot.owned = true;
  }
  return *slot.material;
}

Material& Renderer::material() {
  if (_slots.empty()) _slots.emplace_back();
  return Own(_slots[0]);
}

void Renderer::SetMaterial(MaterialPtr m) {
  if (_slots.empty()) _slots.emplace_back();
  _slots[0] = {std::move(m), true};
}

std::vector<MaterialPtr> Renderer::materials() {
  for (Slot& s : _slots) Own(s);
  // Every slot is owned by now, so the pointers returned are this renderer's own instances.
  return sharedMaterials();
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
  _slots.clear();
  for (auto& m : materials) _slots.push_back({std::move(m), true});
}

Bounds Renderer::bounds() const {
  const glm::mat4 m = transform().localToWorldMatrix();
  const Vector3 lo = localBounds.min(), hi = localBounds.max();
  Bounds out;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z. All eight are
    // needed because rotation can make any of them an extreme.
    const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    const Vector3 w = Vector3(m * glm::vec4(corner, 1));
    // Starting from the first corner keeps the default box out of the result.
    if (i == 0)
      out = Bounds(w, Vector3(0));
    else
      out.Encapsulate(w);
  }
  return out;
}

}  // namespace engine
