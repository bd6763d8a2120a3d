#pragma once
// The uvula: the beam touching it swings it once (over, back across and
// home, through its two blend shapes); a touch during a swing does nothing.
#include "minigames/tonsil_remover/TonsilRemoverSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts {

class UvulaBehaviour : public engine::Component, public UvulaSettings {
 public:
  UvulaBehaviour() : Component(NoUpdates{}) {}

  engine::Weak<engine::SkinnedMeshRenderer> _blendShape;
  bool _moveAvailable = true;

  // Takes the skinned mesh on its own object.
  void Awake() override { _blendShape = GetComponent<engine::SkinnedMeshRenderer>(); }

  void MoveUvula();
  void SecondPhase();
  void ThirdPhase();
  void MakeMoveable() { _moveAvailable = true; }

 private:
  void Swing(float from, float to, float seconds, void (UvulaBehaviour::*write)(float), void (UvulaBehaviour::*next)());
  void WriteBoth(float v);
  void WriteSecond(float v);
};

}  // namespace MiniGames::TonsilRemover_Minigame::TonsilRemoverScripts
