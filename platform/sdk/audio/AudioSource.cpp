/*
 * Keeps the play state of a silent source. Play and PlayOneShot pass the same check, mark what
 * sounds and register with the AudioSystem, which then calls Advance with each frame's time until
 * it returns false. The clip's state and the one-shots are separate, so either can end without the
 * other, while Stop ends both.
 */
#include "platform/sdk/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/audio/AudioSystem.h"

namespace engine::sdk {

void AudioSource::SetClip(std::optional<AudioClip> clip) { _clip = std::move(clip); }

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, since its comparisons with NaN are all false.
  if (std::isnan(volume)) {
    Debug::LogWarningFormat("AudioSource on '{}': volume is not a number; kept at {}", name(), _volume);
    return;
  }
  _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
  if (std::isnan(pitch)) {
    Debug::LogWarningFormat("AudioSource on '{}': pitch is not a number; kept at {}", name(), _pitch);
    return;
  }
  _pitch = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, 256); }

bool AudioSource::CanPlay(const char* what) const {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarningFormat("AudioSource on '{}': {} on a disabled or inactive source plays nothing", name(), what);
    return false;
  }
  return true;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!_clip) {
    Debug::LogWarningFormat("AudioSource on '{}': Play without a clip plays nothing", name());
    return;
  }
  _playing = true;
  _time = 0;
  _startFrame = world().Time().frameCount;
  world().Get<AudioSystem>().Played(*this, {name(), _clip->name, _volume, _pitch, _loop, false});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  _oneShots.push_back({clip.length, world().Time().frameCount});
  world().Get<AudioSystem>().Played(*this, {name(), clip.name, _volume * volumeScale, _pitch, false, true});
}

void AudioSource::Stop() {
  _playing = false;
  _time = 0;
  _oneShots.clear();
}

void AudioSource::Awake() {
  // Testing the clip first keeps a source without one from logging Play's warning.
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Advance(float dt) {
  const long long frame = world().Time().frameCount;
  // Speed counts, not direction: at pitch -2, a dt of 0.5 uses up 1 second of clip.
  const float played = dt * std::abs(_pitch);
  if (_playing && _startFrame != frame) {
    const float length = _clip ? _clip->length : 0.0f;
    _time += played;
    if (_time >= length) {
      if (_loop && length > 0) {
        // Keeps the overshoot, so a 2 second clip that reached 2.5 goes on from 0.5. The length
        // test above matters because fmod by zero gives NaN.
        _time = std::fmod(_time, length);
      } else {
        _playing = false;
        _time = 0;
      }
    }
  }
  // The current pitch applies to one-shots too, so SetPitch also changes how fast those already
  // sounding run out.
  std::erase_if(_oneShots, [&](OneShot& shot) {
    if (shot.startFrame == frame) return false;
    shot.left -= played;
    return shot.left <= 0;
  });
  return isPlaying();
}

}  // namespace engine::sdk
