#pragma once
// FeverDrop's second stage: the thermometer comes into play 1 s in, and the
// stage completes when the measurement has been shown.
#include "minigames/fever_drop/FeverDropChain.h"

namespace MiniGames::FeverDrop {

class FeverDrop_ThermoController;

struct Measure_StageSettings {
  float thermometerDelay = 1.0f;
};

class Measure_Stage : public FeverDrop_StageBase, public Measure_StageSettings {
 public:
  engine::Weak<FeverDrop_ThermoController> _thermometer;

  void StartStage() override;
};

}  // namespace MiniGames::FeverDrop
