#pragma once
// A second, independent frame-rate label: the mean rate of each interval, or a
// slowly learning median of it, written to the text label of its own object.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

class FPSDisplay : public engine::Component {
 public:
  // ---- set with the scene ----
  float updateInterval = 0.5f;
  bool showMedian = false;
  float medianLearnrate = 0.05f;

  void Start() override;
  void Update() override;

  float CurrentFPS() const { return currentFPS; }
  float FPSMedian() const { return median; }
  float FPSAverage() const { return average; }
  void ResetMedianAndAverage() {}

 private:
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.0f;
  float currentFPS = 0.0f;
  float median = 0.0f;
  float average = 0.0f;
  engine::Weak<engine::Text> uguiText;
};
