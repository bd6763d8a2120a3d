#pragma once
// The drag of the pimple game's search tool and cream tube: the kit's drag step
// on the target's local x and y, and, from the first drag on, the tool
// smooth-damping after the target's world position and turning between a left
// and a right rest rotation by where the finger is across the screen.
#include "minigames/common/DragTool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/PointerEventData.h"

namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts {

class ScreenSideDrag : public engine::Component, public Common::DragTool {
 public:
  engine::Weak<engine::Transform> _playingTransformLefty;
  engine::Weak<engine::Transform> _playingTransformRighty;
  float _percentageOnScreen = 0.0f;  // touch x / screen width
  bool _isEnable = false;            // drags are taken
  bool _isMoved = false;             // a drag has come since the tool was taken up

  // The drag handler: only while drags are taken.
  void Move(engine::PointerEventData& data);
  void Update() override;

  void ReportWiring(Common::WiringReport& report) override;

 protected:
  // Which way the turn runs: from the left rest to the right one as the finger goes right, or back.
  enum class Turn { LeftToRight, RightToLeft };
  explicit ScreenSideDrag(Turn turn);

  // Where the tool heads for, in the world.
  virtual engine::Vector3 Goal(const engine::Transform& target) const { return target.position(); }
  // What turns with the finger.
  virtual engine::Transform* Turned() = 0;
  virtual void OnTurned() {}
  // Move on and off the input's drags.
  void ListenToDrags();
  void StopListeningToDrags();

 private:
  Turn _turn;
};

}  // namespace MiniGames::PimpleBuster_Minigame::PimpleBusterScripts
