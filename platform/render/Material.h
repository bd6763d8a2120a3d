#pragma once
// A material: a shader name and named properties (floats, colours and vectors,
// textures by id). Renderers share one through std::shared_ptr until a script
// asks for its own copy (Renderer::material()).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

// Property names turned into integer ids. The id is a hash of the name, so it is
// the same in every world and every run, and needs no table.
class Shader {
 public:
  static constexpr int PropertyToID(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a, 32 bits
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<int>(h);
  }
};

class Material {
 public:
  explicit Material(std::string name = "Material", std::string shader = "Standard");
  // A copy with every property; the instance copies renderers make are named "<name> (Instance)".
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name;
  std::string shaderName;
  int renderQueue = 2000;

  // Unset floats read 0, unset colours and vectors (0, 0, 0, 0), unset textures "".
  void SetFloat(std::string_view property, float value) { SetFloat(Shader::PropertyToID(property), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view property) const { return GetFloat(Shader::PropertyToID(property)); }
  float GetFloat(int id) const;
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }

  void SetColor(std::string_view property, Color value) { SetColor(Shader::PropertyToID(property), value); }
  void SetColor(int id, Color value) { SetVector(id, value.ToVector4()); }
  Color GetColor(std::string_view property) const { return GetColor(Shader::PropertyToID(property)); }
  Color GetColor(int id) const { return Color::FromVector4(GetVector(id)); }
  void SetVector(std::string_view property, Vector4 value) { SetVector(Shader::PropertyToID(property), value); }
  void SetVector(int id, Vector4 value);
  Vector4 GetVector(std::string_view property) const { return GetVector(Shader::PropertyToID(property)); }
  Vector4 GetVector(int id) const;

  void SetTexture(std::string_view property, std::string textureId) {
    SetTexture(Shader::PropertyToID(property), std::move(textureId));
  }
  void SetTexture(int id, std::string textureId);
  std::string GetTexture(std::string_view property) const { return GetTexture(Shader::PropertyToID(property)); }
  std::string GetTexture(int id) const;

  // Whether the property has been given a value of any kind ("_Color" and "_MainTex" always have one).
  bool HasProperty(std::string_view property) const { return HasProperty(Shader::PropertyToID(property)); }
  bool HasProperty(int id) const;

  // The main colour and texture ("_Color", "_MainTex").
  Color color() const { return GetColor(kColorId); }
  void SetColor(Color value) { SetColor(kColorId, value); }
  std::string mainTexture() const { return GetTexture(kMainTexId); }
  void SetMainTexture(std::string textureId) { SetTexture(kMainTexId, std::move(textureId)); }

  void EnableKeyword(std::string_view keyword) { _keywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) { _keywords.erase(std::string(keyword)); }
  bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.count(std::string(keyword)) > 0; }

  // Takes every property and keyword of `other`; name and shader stay.
  void CopyPropertiesFromMaterial(const Material& other);

  static constexpr int kColorId = Shader::PropertyToID("_Color");
  static constexpr int kMainTexId = Shader::PropertyToID("_MainTex");

 private:
  std::map<int, float> _floats;
  std::map<int, Vector4> _vectors;
  std::map<int, std::string> _textures;
  std::set<std::string, std::less<>> _keywords;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
