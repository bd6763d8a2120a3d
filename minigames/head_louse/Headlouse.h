#pragma once
// One louse in the hair (its collider on the lice layer): it wiggles from the
// start; the magnifier spots it (it shines and shows its small self) and the
// comb then collects it (the big one goes, the small one hangs from the comb).
#include "minigames/common/Wiring.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

struct HeadlouseSettings {
  // The wiggle: blend shape 0 from a whole number below _wiggleFromBelow up to _wiggleTo, ping-pong.
  int _wiggleFromBelow = 50;
  float _wiggleTo = 100.0f;
  float _wiggleMinSeconds = 0.5f;
  float _wiggleMaxSeconds = 1.0f;
  // The shine when spotted: there and back once.
  engine::Color _shineColor{1.0f, 0.94f, 0.87f, 1.0f};
  float _shineScale = 1.25f;
  float _shineSeconds = 0.25f;
};

class Headlouse : public engine::Component, public HeadlouseSettings, public Common::WiredComponent {
 public:
  static constexpr int Layer = 14;
  static inline const int EmissionColor = engine::Shader::PropertyToID("_EmissionColor");

  // Set with the scene.
  engine::Weak<engine::SkinnedMeshRenderer> _meshRendererBig;
  engine::Weak<engine::SkinnedMeshRenderer> _meshRendererSmall;
  engine::Weak<engine::GameObject> _smallLouse;
  engine::Weak<engine::GameObject> _bigLouse;
  engine::Weak<engine::ParticleSystem> _spotParticle;
  engine::MaterialPtr _overlayMaterial;

  // The louse whose collider a trigger met; none for anything else.
  static Headlouse* Met(engine::Collider& other);

  bool Spotted() const { return _spotted; }
  bool Collected() const { return _collected; }

  void Start() override;
  void OnSpot();
  // The small louse, to hang from the comb.
  engine::Transform* OnCollect();
  void Move(engine::SkinnedMeshRenderer* renderer);
  void Shine();

  void ReportWiring(Common::WiringReport& report) override;

 private:
  bool _spotted = false;
  bool _collected = false;
};

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
