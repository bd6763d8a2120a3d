/*
 * Records plays and drives the sources that sound. A source enters the list through Played and
 * leaves it in LatePhase, once it is destroyed or its Advance returns false.
 */
#include "platform/sdk/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/World.h"
#include "platform/sdk/audio/AudioSource.h"

namespace engine::sdk {

AudioSystem::AudioSystem(World& world) : _world(world) {}

int AudioSystem::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::ranges::count(_plays, clip, &AudioPlay::clip));
}

std::size_t AudioSystem::PlayingCount() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(_sounding, [](const Weak<AudioSource>& s) { return s && s->isPlaying(); }));
}

void AudioSystem::Played(AudioSource& source, AudioPlay play) {
  // One entry per source, however often it plays; a second would advance it twice a frame.
  if (std::ranges::find(_sounding, Weak<AudioSource>(source)) == _sounding.end()) _sounding.emplace_back(source);
  _plays.push_back(std::move(play));
}

void AudioSystem::LatePhase() {
  const float dt = _world.Time().unscaledDeltaTime;
  std::erase_if(_sounding, [dt](const Weak<AudioSource>& s) { return !s || !s->Advance(dt); });
}

}  // namespace engine::sdk
