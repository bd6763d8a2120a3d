#pragma once
// Scene lighting and environment of one world: sky box, sun, ambient light,
// reflections, fog. Shadow distance lives in QualityState.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace engine {

class World;

enum class AmbientMode { Skybox, Trilight, Flat, Custom };
enum class DefaultReflectionMode { Skybox, Custom };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// World service: world.Get<RenderSettings>() or RenderSettings::Current().
class RenderSettings {
 public:
  explicit RenderSettings(World& world);
  static RenderSettings& Current();

  MaterialPtr skybox;
  Weak<Light> sun;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
  Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
  Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
  float ambientIntensity = 1.0f;
  float reflectionIntensity = 1.0f;
  int reflectionBounces = 1;
  DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
  int defaultReflectionResolution = 128;
  std::string customReflection;  // cube map id, empty for none
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;

  // Recomputes the environment lighting from the settings; counted so tests can see it.
  void UpdateEnvironment() { ++environmentUpdates; }
  int environmentUpdates = 0;
};

}  // namespace engine
