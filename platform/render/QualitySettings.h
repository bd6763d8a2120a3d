#pragma once
// Quality settings of one world: the level and the values the game reads or
// lowers on slow devices. Plain data; nothing renders differently.
#include <string>
#include <vector>

namespace engine {

class World;

enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };
enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// World service: world.Get<QualityState>().
class QualityState {
 public:
  explicit QualityState(World& world);

  const std::vector<std::string>& names() const { return _names; }
  int level() const { return _level; }
  // An index outside the names is clamped into range with a warning.
  void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  float shadowDistance = 150.0f;
  SkinWeights skinWeights = SkinWeights::FourBones;
  int vSyncCount = 0;
  int antiAliasing = 0;
  int pixelLightCount = 4;
  float lodBias = 1.0f;
  int globalTextureMipmapLimit = 0;
  ShadowQuality shadows = ShadowQuality::All;
  ShadowResolution shadowResolution = ShadowResolution::Medium;
  int levelChanges = 0;  // SetQualityLevel calls

 private:
  std::vector<std::string> _names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int _level = 5;
};

// Static access to the current world's quality settings.
class QualitySettings {
 public:
  static QualityState& State();
  static int GetQualityLevel();
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static const std::vector<std::string>& names();
  static float shadowDistance();
  static void SetShadowDistance(float distance);
  static SkinWeights skinWeights();
  static void SetSkinWeights(SkinWeights weights);
  static int vSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace engine
