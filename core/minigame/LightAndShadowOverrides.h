#pragma once
// The render settings a mini-game or micro game template sets, answered to the
// host through ILightAndShadowSettingsOverridable; both bases carry them.
#include <string>

#include "core/minigame/ILightAndShadowSettingsOverridable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace MiniGameSystem {

class LightAndShadowOverrides : public ILightAndShadowSettingsOverridable {
 public:
  // ---- set with the template ----
  engine::MaterialPtr _skybox;             // none: the scene's sky box
  engine::Weak<engine::Light> _sunSource;  // none: the scene's sun
  bool _useSkyboxAsEnvironmentLightning = false;
  bool _useDefaultCubeMap = true;
  engine::Color _ambientColor{0.0f, 0.0f, 0.0f, 0.0f};  // opaque black means the scene's colour
  std::string _cubemap;                                 // cube map id; empty for none
  bool _useCustomShadowDistance = false;
  float _customShadowDistance = 30.0f;
  bool _useFog = false;
  engine::Color _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::FogMode _fogMode = engine::FogMode::Linear;
  float _fogStart = 0.0f;
  float _fogEnd = 300.0f;
  float _fogStrength = 0.01f;

  engine::MaterialPtr Skybox() const override { return _skybox; }
  engine::Light* SunSource() const override { return _sunSource.Get(); }
  bool UseSkyboxAsEnvironmentLightning() const override { return _useSkyboxAsEnvironmentLightning; }
  bool UseDefaultCubeMap() const override { return _useDefaultCubeMap; }
  engine::Color AmbientColor() const override { return _ambientColor; }
  std::string Cubemap() const override { return _cubemap; }
  bool UseCustomShadowDistance() const override { return _useCustomShadowDistance; }
  float CustomShadowDistance() const override { return _customShadowDistance; }
  bool UseFog() const override { return _useFog; }
  engine::Color FogColor() const override { return _fogColor; }
  engine::FogMode FogMode() const override { return _fogMode; }
  float FogStart() const override { return _fogStart; }
  float FogEnd() const override { return _fogEnd; }
  float FogStrength() const override { return _fogStrength; }
};

}  // namespace MiniGameSystem
