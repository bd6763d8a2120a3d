#pragma once
// FeverDrop's second stage: the thermometer comes into play 1 s in, and the
// stage completes when the measurement has been shown.
#include "minigames/fever_drop/FeverDropChain.h"

namespace MiniGames::FeverDrop {

class FeverDrop_ThermoController;

class Measure_Stage : public FeverDrop_StageBase {
 public:
  struct Tuning {
    float thermometerDelay = 1.0f;
  };

  engine::Weak<FeverDrop_ThermoController> _thermometer;
  Tuning tuning;

  void StartStage() override;
};

}  // namespace MiniGames::FeverDrop
