#pragma once
// Authoring tool: lists the materials of the open scene drawn with the standard shader
// and swaps them for replacements chosen in the editor.
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace MiniGameSystem::Scripts::Utilities {

class InSceneMaterialReplacer : public engine::Component {
 public:
  class MaterialPairs {
   public:
    // The replacement is chosen in the editor; until then the pair has none.
    MaterialPairs(engine::MaterialPtr materialToBeChanged, engine::MaterialPtr /*changeWith*/)
        : MaterialToBeChanged(std::move(materialToBeChanged)) {}

    engine::MaterialPtr MaterialToBeChanged;
    engine::MaterialPtr ChangeWith;
  };

  static constexpr const char* StandardShaderName = "Standard";

  void Find();
  // A pair without a replacement empties the slots that held its material.
  void Replace();

  const std::vector<engine::Weak<engine::MeshRenderer>>& MeshRenderers() const { return _meshRenderers; }
  const std::vector<engine::MaterialPtr>& StandardMaterials() const { return _standardMaterials; }
  std::vector<MaterialPairs>& Pairs() { return _materialPairs; }

  // Editor toggles drawn as the Find and Replace buttons.
  bool _find = false;
  bool _replaced = false;

 private:
  std::vector<engine::Weak<engine::MeshRenderer>> _meshRenderers;
  std::vector<engine::MaterialPtr> _standardMaterials;
  std::vector<MaterialPairs> _materialPairs;
};

}  // namespace MiniGameSystem::Scripts::Utilities
