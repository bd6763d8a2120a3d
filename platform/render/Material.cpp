/*
 * Keeps material properties in one map per kind, keyed by integer id. The getters use find rather
 * than operator[], so reading an unset property never creates it and HasProperty stays truthful.
 */
#include "platform/render/Material.h"

namespace engine {

Material::Material(std::string n, std::string shader) : name(std::move(n)), shaderName(std::move(shader)) {
  // Both entries exist from construction, so HasProperty reports them even while the texture id is
  // empty.
  _vectors[kColorId] = Color::white.ToVector4();
  _textures[kMainTexId] = "";
}

void Material::SetFloat(int id, float value) { _floats[id] = value; }

float Material::GetFloat(int id) const {
  auto it = _floats.find(id);
  return it == _floats.end() ? 0.0f : it->second;
}

void Material::SetVector(int id, Vector4 value) { _vectors[id] = value; }

Vector4 Material::GetVector(int id) const {
  auto it = _vectors.find(id);
  return it == _vectors.end() ? Vector4(0) : it->second;
}

void Material::SetTexture(int id, std::string textureId) { _textures[id] = std::move(textureId); }

std::string Material::GetTexture(int id) const {
  auto it = _textures.find(id);
  return it == _textures.end() ? std::string() : it->second;
}

bool Material::HasProperty(int id) const {
  return _floats.count(id) > 0 || _vectors.count(id) > 0 || _textures.count(id) > 0;
}

// Whole maps are replaced, not merged, so properties that only this material had are gone
// afterwards.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  _floats = other._floats;
  _vectors = other._vectors;
  _textures = other._textures;
  _keywords = other._keywords;
}

}  // namespace engine
