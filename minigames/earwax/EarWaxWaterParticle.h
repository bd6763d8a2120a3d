#pragma once
// The water and dirt running out of the ear: a strength from 0 to 1 sets the
// jets' start size while they play.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/ParticleSystem.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class EarWaxWaterParticle : public engine::Component {
 public:
  std::vector<engine::Weak<engine::ParticleSystem>> _water;
  engine::Weak<engine::ParticleSystem> _dirt;

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  void StopParticle();

 private:
  float _volume = 0.0f;
};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
