#pragma once
// A silent audio source: the state a real one has (clip, volume, pitch, loop,
// priority, playing and its position) and nothing audible. The audio system
// advances its position by real frame time and ends a clip that is not looping.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/sdk/audio/AudioClip.h"

namespace engine::sdk {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() : Component(NoUpdates{}) {}

  // Null when no clip is set.
  const AudioClip* clip() const { return _clip ? &*_clip : nullptr; }
  void SetClip(std::optional<AudioClip> clip);
  float volume() const { return _volume; }
  // Clamped to 0..1; a value that is not a number is logged and ignored.
  void SetVolume(float volume);
  float pitch() const { return _pitch; }
  // Clamped to -3..3; a value that is not a number is logged and ignored.
  void SetPitch(float pitch);
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }
  int priority() const { return _priority; }
  // 0 (most important) to 256.
  void SetPriority(int priority);

  // The clip or a one-shot is sounding.
  bool isPlaying() const { return _playing || !_oneShots.empty(); }
  // Position in the clip, seconds.
  float time() const { return _time; }

  // Restarts the clip from the start; without a clip, or on a disabled or inactive
  // source, logs a warning and plays nothing.
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  // Plays the clip once over whatever the source plays, at volume × volumeScale.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

  void Awake() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  bool CanPlay(const char* what) const;
  // Advances by `dt` seconds of real time; false once nothing sounds any more.
  bool Advance(float dt);

  std::optional<AudioClip> _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;
  int _priority = 128;
  bool _playing = false;
  float _time = 0;
  // A play is not advanced in the frame it began: it has not sounded yet.
  long long _startFrame = -1;
  struct OneShot {
    float left;  // seconds of clip at pitch 1
    long long startFrame;
  };
  std::vector<OneShot> _oneShots;
};

}  // namespace engine::sdk
