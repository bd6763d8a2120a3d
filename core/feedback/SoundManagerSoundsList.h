#pragma once
// Configuration asset: the game's sounds; the clip at position i is the sound
// of SoundTypes value i.
#include <vector>

#include "platform/sdk/audio/AudioClip.h"

namespace MiniGameSystem::Managers {

struct SoundManagerSoundsList {
  std::vector<engine::sdk::AudioClip> AudioClips;
};

}  // namespace MiniGameSystem::Managers
