/*
 * Starts the thermometer after a delay and completes the stage on its MeasurementCompleted event,
 * which is subscribed at once so that the listener is in place before play begins.
 */
#include "minigames/fever_drop/Measure_Stage.h"

#include "minigames/fever_drop/FeverDrop_ThermoController.h"
#include "platform/tween/Tween.h"

namespace MiniGames::FeverDrop {

void Measure_Stage::StartStage() {
  engine::Tween::DelayedCall(gameObject(), thermometerDelay, [this] {
    if (FeverDrop_ThermoController* thermometer = _thermometer.Get()) thermometer->InitThermometer();
  });
  if (FeverDrop_ThermoController* thermometer = _thermometer.Get())
    thermometer->MeasurementCompleted.Add(this, [this] { CompleteStage(); });
}

}  // namespace MiniGames::FeverDrop
