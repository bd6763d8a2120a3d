/*
 * Plays and stops the water jets together with the dirt; the stored volume sets the water's start
 * size but leaves the dirt's alone.
 */
#include "minigames/earwax/EarWaxWaterParticle.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

void EarWaxWaterParticle::SetVolume(float volume) {
  _volume = volume;
  for (auto& water : _water) {
    if (engine::ParticleSystem* system = water.Get()) {
      // Set before Play, so the first particles already have the new size.
      system->main.startSize = engine::MinMaxCurve(_volume);
      system->Play();
    }
  }
  if (engine::ParticleSystem* dirt = _dirt.Get()) dirt->Play();
}

void EarWaxWaterParticle::StopParticle() {
  _volume = 0.0f;
  for (auto& water : _water) {
    if (engine::ParticleSystem* system = water.Get()) {
      system->Stop();
      system->main.startSize = engine::MinMaxCurve(0.0f);
    }
  }
  if (engine::ParticleSystem* dirt = _dirt.Get()) dirt->Stop();
}

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
