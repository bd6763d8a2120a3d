/*
 * Passes each melted spot's completion through its body part to a shared counter, which reports
 * the whole patient free. Start wires that chain, and the head's extra event branches off it into
 * WakeUp. From then on tweens drive the face and body without any per-frame code here.
 */
#include "minigames/ice_hypothermia/HypothermiaPatient.h"

#include <string>

#include "minigames/ice_hypothermia/DetectionPoint.h"
#include "platform/tween/Tween.h"

namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts {

using engine::Tween;

namespace {
constexpr float FullShape = 100.0f;
}  // namespace

void HypothermiaPatient::Rig::Construct(const engine::Object& owner) {
  IceHypothermiaScripts::DetectionPoint* spot = DetectionPoint.Get();
  if (!spot) return;
  // The handler captures this rig by raw pointer; tying it to the owner, which holds the rig as a
  // member, keeps it from outliving the rig.
  spot->OnCompleted.Add(&owner, [this] {
    OnCustomEvent.Raise();
    Release();
  });
}

void HypothermiaPatient::Rig::Release() {
  OnCompleted.Raise();
  for (const auto& part : Components)
    if (engine::Rigidbody* body = part.Get()) body->isKinematic = false;
}

void HypothermiaPatient::Start() {
  _head.OnCustomEvent.Add(this, &HypothermiaPatient::WakeUp);
  // Filled before the counter is created, because its size, five, becomes the threshold. A rig
  // without a spot still counts towards it, so the patient cannot finish through melting alone.
  _releasableRigs = {&_head, &_leftArm, &_rightArm, &_leftLeg, &_rightLeg};
  _released.emplace(Common::CompletionCounter::Threshold::AtLeastItems, static_cast<int>(_releasableRigs.size()));
  _released->OnCompleted.Add(this, [this] { OnCompleted.Raise(); });
  for (Rig* rig : _releasableRigs) {
    _released->Watch(rig->OnCompleted);
    rig->Construct(*this);
  }
}

void HypothermiaPatient::WakeUp() {
  engine::Weak<engine::SkinnedMeshRenderer> face = _blendShapeFace;
  // The two weights always add up to 100: at a value of 30 the frozen shape has 30 and the relaxed
  // one 70. The weak copy lets the tween skip a face that is gone.
  Tween::Value(gameObject(), _faceFrom, _faceTo, _faceSeconds).SetOnUpdate([face](float value) {
    if (!face) return;
    face->SetBlendShapeWeight(1, value);
    face->SetBlendShapeWeight(0, FullShape - value);
  });
  // Starts at 100, where the first tween leaves shape 0, so the face does not jump. The delay of 5
  // must stay longer than that tween's 1 second, or both would write the same shape.
  Tween::Value(gameObject(), _relaxFrom, _relaxTo, _relaxSeconds)
      .SetDelay(_relaxDelay)
      .SetLoopPingPong(_relaxRoundTrips)
      .SetOnUpdate([face](float value) {
        if (face) face->SetBlendShapeWeight(0, value);
      });
  if (engine::GameObject* body = _body.Get()) Tween::MoveLocalZ(*body, _breathZ, _breathSeconds).SetLoopPingPong();
  if (engine::ParticleSystem* breath = _breathParticle.Get()) breath->Play();
}

void HypothermiaPatient::ReportWiring(Common::WiringReport& report) {
  const std::pair<const char*, const Rig*> rigs[] = {{"_head", &_head},
                                                     {"_leftArm", &_leftArm},
                                                     {"_rightArm", &_rightArm},
                                                     {"_leftLeg", &_leftLeg},
                                                     {"_rightLeg", &_rightLeg}};
  for (const auto& [name, rig] : rigs) {
    report.Need(std::string(name) + ".DetectionPoint", static_cast<bool>(rig->DetectionPoint));
    report.NeedAll(std::string(name) + ".Components", rig->Components);
  }
  report.Need("_blendShapeFace", static_cast<bool>(_blendShapeFace));
  report.Need("_body", static_cast<bool>(_body));
  report.Need("_breathParticle", static_cast<bool>(_breathParticle));
}

}  // namespace MiniGames::IceHypothermia_Minigame::IceHypothermiaScripts
