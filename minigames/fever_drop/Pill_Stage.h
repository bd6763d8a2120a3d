#pragma once
// FeverDrop's last stage: she opens her mouth, the doctor's hand comes 3 s in,
// and once enough pills are swallowed the hand leaves and she smiles; the stage
// completes 1 s after.
#include "minigames/fever_drop/FeverDropChain.h"

namespace engine {
class Animator;
}

namespace MiniGames::FeverDrop {

class PillStage_DoctorHand;
class PillStage_Pourer;

struct Pill_StageSettings {
  float handDelay = 3.0f;
  float exitSeconds = 1.0f;
};

class Pill_Stage : public FeverDrop_StageBase, public Pill_StageSettings {
 public:
  engine::Weak<engine::Animator> _womanBody;
  engine::Weak<engine::Animator> _womanMouth;
  engine::Weak<PillStage_DoctorHand> _hand;
  engine::Weak<PillStage_Pourer> _pourer;

  void StartStage() override;
  void ExitHand();
};

}  // namespace MiniGames::FeverDrop
