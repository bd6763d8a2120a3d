/*
 * Drives one louse through two one-way steps, spotted and then collected, using tweens on its two
 * bodies. Start sets the big body wiggling, OnSpot flashes it and reveals the small one, and
 * OnCollect hides the big body and hands the small one over. OnSpot and OnCollect do not test
 * their own flags, so a caller checks Spotted or Collected first.
 */
#include "minigames/head_louse/Headlouse.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts {

using engine::Tween;

// The layer test comes first and spares the component lookup for other colliders. The result can
// still be null on the right layer.
Headlouse* Headlouse::Met(engine::Collider& other) {
  if (other.gameObject().layer() != Layer) return nullptr;
  return other.GetComponent<Headlouse>();
}

void Headlouse::Start() { Move(_meshRendererBig.Get()); }

void Headlouse::Move(engine::SkinnedMeshRenderer* renderer) {
  if (!renderer) return;
  auto& random = engine::Random::Shared();
  // The random start and duration keep the lice out of step. With the defaults one may start at 37
  // and climb to 100 in 0.8 seconds.
  const auto from = static_cast<float>(random.Range(0, _wiggleFromBelow));
  const float seconds = random.Range(_wiggleMinSeconds, _wiggleMaxSeconds);
  // The tween keeps calling back for as long as it loops, so it holds the renderer weakly and
  // skips the write once it is gone.
  engine::Weak<engine::SkinnedMeshRenderer> weak(renderer);
  Tween::Value(renderer->gameObject(), from, _wiggleTo, seconds).SetLoopPingPong().SetOnUpdate([weak](float weight) {
    if (weak) weak->SetBlendShapeWeight(0, weight);
  });
}

void Headlouse::OnSpot() {
  _spotted = true;
  Shine();
  if (engine::GameObject* small = _smallLouse.Get()) small->SetActive(true);
  if (engine::ParticleSystem* particles = _spotParticle.Get()) particles->Play();
}

// Tweens glow and size together on the big body; without its renderer neither runs.
void Headlouse::Shine() {
  engine::SkinnedMeshRenderer* big = _meshRendererBig.Get();
  if (!big) return;
  engine::Weak<engine::SkinnedMeshRenderer> weak(big);
  Tween::ColorOf(
      big->gameObject(), [weak] { return weak ? weak->material().GetColor(EmissionColor) : engine::Color::black; },
      [weak](engine::Color c) {
        if (weak) weak->material().SetColor(EmissionColor, c);
      },
      _shineColor, _shineSeconds)
      .SetLoopPingPong(1);
  engine::GameObject& body = big->gameObject();
  // With the defaults, a scale of 1 grows to 1.25 in a quarter second and returns in another.
  Tween::Scale(body, body.transform().localScale() * _shineScale, _shineSeconds).SetLoopPingPong(1);
}

engine::Transform* Headlouse::OnCollect() {
  _collected = true;
  // The big louse's wiggle and shine are its own tweens.
  if (engine::GameObject* big = _bigLouse.Get()) {
    // Hiding alone would leave the endless wiggle registered, so the tweens are cancelled as well.
    big->SetActive(false);
    Tween::Cancel(*big);
  }
  engine::SkinnedMeshRenderer* small = _meshRendererSmall.Get();
  Move(small);
  if (small && _overlayMaterial) small->SetMaterial(_overlayMaterial);
  engine::GameObject* smallLouse = _smallLouse.Get();
  // Null when the small louse is missing, so the caller must check before attaching it.
  return smallLouse ? &smallLouse->transform() : nullptr;
}

// The methods above silently skip missing parts; this report is where a gap becomes visible.
void Headlouse::ReportWiring(Common::WiringReport& report) {
  report.Need("_meshRendererBig", static_cast<bool>(_meshRendererBig));
  report.Need("_meshRendererSmall", static_cast<bool>(_meshRendererSmall));
  report.Need("_smallLouse", static_cast<bool>(_smallLouse));
  report.Need("_bigLouse", static_cast<bool>(_bigLouse));
  report.Need("_spotParticle", static_cast<bool>(_spotParticle));
  report.Need("_overlayMaterial", static_cast<bool>(_overlayMaterial));
}

}  // namespace MiniGames::HeadLouse_Minigame::HeadLouseScripts
