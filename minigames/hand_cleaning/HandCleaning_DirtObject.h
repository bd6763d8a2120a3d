#pragma once
// One dirt spot on the patient's hands: washed off by the soap (counted) or, at
// the stage's end, poured away with the rest (not counted).
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGames::HandCleaning {

class HandCleaning_DirtObject : public engine::Component {
 public:
  engine::Event<> DirtWashed;

  // Once per spot: "Destroy", counted, and a light haptic.
  void WashDirt();
  // A spot neither washed nor destroyed plays "Pour".
  void DestroyDirt();

  bool Washed() const { return _dirtWashed; }
  bool Destroyed() const { return _dirtDestroyed; }

 private:
  bool _dirtWashed = false;
  bool _dirtDestroyed = false;
};

// The trigger on the soap: washes the dirt spot that enters it.
class HandCleaning_SoapCollision : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// A trigger elsewhere in the scene: destroys a dirt spot (layer 19) that enters it.
class HandCleaning_DirtDestroyer : public engine::Component {
 public:
  static constexpr int DirtLayer = 19;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace MiniGames::HandCleaning
