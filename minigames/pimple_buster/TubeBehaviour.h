#pragma once
// The cream tube of the second stage: comes in, follows drags over the face,
// and while it touches a hint shows its cream, squeezes itself emptier and
// ticks a light haptic. Contacts are counted, so overlapping hints run one
// fill and one haptic loop, and both end when the last contact does.
#include <vector>

#include "core/utilities/TweenWrapper.h"
#include "minigames/pimple_buster/PimpleBusterSettings.h"
#include "minigames/pimple_buster/ScreenSideDrag.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class TubeBehaviour : public ScreenSideDrag, public TubeSettings {
 public:
  static constexpr float ExitDistance = 0.8f;
  static constexpr int SqueezeShape = 0;  // blend shape 0, 0..100

  TubeBehaviour() : ScreenSideDrag(Turn::RightToLeft) {}

  // Set with the scene.
  engine::Weak<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
  engine::Weak<engine::GameObject> _cream;     // leaves the tube during a contact
  engine::Weak<engine::GameObject> _collider;  // on the layer the hints fill for
  engine::Weak<engine::Transform> _tubeTransform;

  MiniGameSystem::Utilities::TweenWrapper _tween;
  MiniGameSystem::Utilities::TweenWrapper _vibrationTween;
  float _currentPercentage = 0.0f;  // how far the tube is squeezed
  float _remainingTime = 0.0f;

  void Initialize();
  void Activate();
  void Deactivate();
  // A hint is done: the cream and the haptic stop, and a success haptic plays.
  void TriggerFinished();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // True from a contact's start to its end.
  bool Creaming() const { return _creaming; }
  int Contacts() const { return static_cast<int>(_contacts.size()); }

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  engine::Transform* Turned() override;
  void OnTurned() override;

 private:
  void OnSelected(engine::PointerEventData& /*data*/) {}
  void StartCream();
  void StopCream();
  void ArmVibration();
  // Contacts whose collider no longer takes part (a hint switches its own off when done) send no exit.
  void ForgetGoneContacts();

  std::vector<engine::Weak<engine::Collider>> _contacts;
  bool _creaming = false;
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
