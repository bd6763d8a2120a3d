#pragma once
// Render settings a mini-game or micro game wants while it runs; the mini-game
// host applies them over the scene's defaults (an empty value means the default).
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace MiniGameSystem {

class ILightAndShadowSettingsOverridable {
 public:
  virtual ~ILightAndShadowSettingsOverridable() = default;

  virtual engine::MaterialPtr Skybox() const = 0;
  virtual engine::Light* SunSource() const = 0;
  virtual bool UseSkyboxAsEnvironmentLightning() const = 0;
  virtual bool UseDefaultCubeMap() const = 0;
  virtual engine::Color AmbientColor() const = 0;
  // Cube map id; empty for none.
  virtual std::string Cubemap() const = 0;
  virtual bool UseCustomShadowDistance() const = 0;
  virtual float CustomShadowDistance() const = 0;
  virtual bool UseFog() const = 0;
  virtual engine::Color FogColor() const = 0;
  virtual engine::FogMode FogMode() const = 0;
  virtual float FogStart() const = 0;
  virtual float FogEnd() const = 0;
  virtual float FogStrength() const = 0;
};

}  // namespace MiniGameSystem
