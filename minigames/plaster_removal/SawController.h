#pragma once
// The saw: a drag tool in its rig's space (x from the finger's x, z from its y)
// bounded by the current cut area. It moves to each area's start; a touch
// inside an area runs it (blades, spray, painter, haptic) until the finger lifts.
#include <vector>

#include "minigames/common/DragTool.h"
#include "minigames/plaster_removal/PlasterRemovalSettings.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/paint/PaintBrush.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts {

class SawController : public Common::DragToolController, public SawSettings {
  struct StaticState {
    bool isSawOn = false;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // The saw is running (shared with the cut points).
  static inline bool& isSawOn = statics->isSawOn;

  struct SawStageInfo {
    int stageIndex = 0;  // not read
    engine::Vector3 startPos{0.0f, 0.0f, 0.0f};
    engine::Vector3 startRot{0.0f, 0.0f, 0.0f};
    float clampXMin = -1.0f;
    float clampXMax = 1.0f;
    float clampYMin = -1.0f;
    float clampYMax = 1.0f;
  };

  engine::Weak<engine::ParticleSystem> sprayParticle;
  std::vector<SawStageInfo> SawStageInfos;
  engine::Weak<engine::Animator> sawAnimator;
  engine::Weak<engine::Animator> sawAnimator2;
  engine::Weak<engine::paint::PaintBrush> painter;
  int currentSawIndex = 0;

  SawController();

  void StartSawOnStage(int index);
  void StartSaw();
  void StopSaw();
  void Dispose() override;
  void OnObjectSelected(engine::PointerEventData& data) override;
  void OnObjectRelease(engine::PointerEventData& data) override;
  void ReportWiring(Common::WiringReport& report) override;

 private:
  void UseValues(float stepSize, float sensitivity);
  void SetRunning(bool on);
};

}  // namespace MiniGames::PlasterRemoval_Minigame::PlasterRemovalScripts
