/*
 * Works in two passes over the scene's mesh renderers. Find gathers the standard-shader materials
 * and opens one pair for each distinct one; replacements are then filled in through Pairs, and
 * Replace writes them into the matching slots. Running Find again rebuilds the pairs and so
 * discards replacements already chosen.
 */
#include "core/utilities/InSceneMaterialReplacer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace MiniGameSystem::Scripts::Utilities {

void InSceneMaterialReplacer::Find() {
  _meshRenderers.clear();
  _standardMaterials.clear();
  _materialPairs.clear();
  for (engine::MeshRenderer* renderer : gameObject().world().FindObjectsOfType<engine::MeshRenderer>()) {
    for (const engine::MaterialPtr& material : renderer->sharedMaterials()) {
      if (!material || material->shaderName != StandardShaderName) continue;
      // Runs per matching slot, so a renderer with two such slots is listed twice.
      _meshRenderers.emplace_back(renderer);
      _standardMaterials.push_back(material);
    }
  }
  std::vector<engine::MaterialPtr> distinct;
  for (const engine::MaterialPtr& material : _standardMaterials)
    if (std::find(distinct.begin(), distinct.end(), material) == distinct.end()) distinct.push_back(material);
  _standardMaterials = std::move(distinct);
  for (const engine::MaterialPtr& material : _standardMaterials) _materialPairs.emplace_back(material, nullptr);
}

void InSceneMaterialReplacer::Replace() {
  _meshRenderers.clear();
  for (engine::MeshRenderer* renderer : gameObject().world().FindObjectsOfType<engine::MeshRenderer>()) {
    std::vector<engine::MaterialPtr> slots = renderer->sharedMaterials();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      // The scan goes on after a match: with pairs A to B and then B to C, a slot holding A ends
      // with C.
      for (const MaterialPairs& pair : _materialPairs) {
        if (!slots[slot] || pair.MaterialToBeChanged != slots[slot]) continue;
        slots[slot] = pair.ChangeWith;
        renderer->SetSharedMaterials(slots);
      }
    }
  }
}

}  // namespace MiniGameSystem::Scripts::Utilities
