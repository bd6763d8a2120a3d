#pragma once
// Plays a PrescriptionMaster level as a person would, with one finger: once
// the pencil has come in, holds it from the lower middle of the screen and
// steers it onto the nearest spot of the page's shape still unpainted until
// the camera turns to the patient; waits for the first page to be taken away
// and the camera to come back to the board, and draws the second shape the
// same way. It sees only the screen: positions through the game camera, the
// shapes' colours and the camera's animation.
#include <string>

#include "app/autoplay/PhasedPlayer.h"

namespace clinic::autoplay {

enum class PrescriptionMasterPhase { WaitPencil, DrawFirst, WaitSecondPage, DrawSecond, Done };

class PrescriptionMasterPlayer : public PhasedPlayer<PrescriptionMasterPhase> {
 public:
  using Phase = PrescriptionMasterPhase;

  struct Options {
    float phaseTimeout = 30.0f;
  };

  PrescriptionMasterPlayer() : PrescriptionMasterPlayer(Options{}) {}
  explicit PrescriptionMasterPlayer(Options options);

 protected:
  void Play(engine::World& world) override;
  void Restart(engine::World& world) override;

 private:
  // Steers the pencil onto the nearest unpainted spot of the shape; true once the camera turns to the patient.
  bool Draw(engine::World& world, const std::string& shape);
};

}  // namespace clinic::autoplay
