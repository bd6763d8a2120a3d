#pragma once
// Plays the game's short sounds from a fixed pool of audio sources on its own
// object, keyed by SoundTypes. Every play, stop and update does nothing while
// sound is disabled (GameDataManager::IsSoundEnabled, which needs the
// configuration's sound switch as well as the player's).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/feedback/SoundManagerSoundsList.h"
#include "core/feedback/SoundTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Statics.h"
#include "platform/sdk/audio/AudioClip.h"
#include "platform/sdk/audio/AudioSource.h"
#include "platform/tween/TweenDescr.h"

namespace MiniGameSystem::Managers {

class SoundManager : public engine::Component {
  struct StaticState {
    engine::Weak<SoundManager> _instance;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  using SoundTypes = GameData::SoundTypes;

  // One source of the pool and what the manager knows of it.
  class PooledAudioSource {
   public:
    explicit PooledAudioSource(engine::sdk::AudioSource& source) : source(&source) {}

    // Cancels its own last fade first; fades run on scaled time.
    void Play(bool fadein, float fadeDuration, float ToFadeValue, bool randomPitch);
    // A one-off play of the clip over whatever the source plays.
    void PlayOneShot(const engine::sdk::AudioClip& clip, bool fadein, float fadeDuration, float ToFadeValue);
    // The fade starts from 0.6 whatever the volume is, and leaves a fade-in running.
    void Stop(bool fadeout, float fadeDuration);
    // Loop off, no clip, pitch 1, stopped.
    void Reset();

    engine::Weak<engine::sdk::AudioSource> source;
    bool IsPlayingSequence = false;
    SoundTypes currentSound = SoundTypes::PopIt;
    engine::TweenId _tweenId = 0;

   private:
    void FadeIn(float fadeDuration, float ToFadeValue);
  };

  // ---- set with the scene ----
  int maxSoundPlaySimultaneously = 3;
  float _defaultMasterVolume = 1.0f;

  static SoundManager* Instance() { return statics->_instance.Get(); }

  // Registers clip i under SoundTypes i and builds the pool on this object.
  void Initialize(const SoundManagerSoundsList& list);
  // A missing list is logged; the pool is built with no clips.
  void Initialize(std::shared_ptr<const SoundManagerSoundsList> list);

  // ---- static requests: nothing happens without an instance ----
  // false stops every source of the pool at once (this works while sound is disabled).
  static void ActivateSound(bool value);
  static void PlayOneShot(SoundTypes soundType, float pitchValue = 1.0f, bool playSimultaneously = true,
                          bool playInLoop = false, float volumeMultiplier = 1.0f);
  static void PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                         bool playSimultaneously = true, bool playInLoop = false,
                                         float volumeMultiplier = 1.0f);
  static void PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                             float fadeInDuration, float fadeToValue);
  // Plays the sound every `frequency` seconds (and a frame) until more than
  // `duration` has been played, or the predicate interrupts it. One at a time.
  static void PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                            bool randomPitch, std::function<bool()> interruptCondition = nullptr);
  static void StopSound(SoundTypes soundType, bool fadeOut = false, float fadeDuration = 0.25f);
  static void StopAll(bool fadeOut = false, float fadeDuration = 0.25f);
  // The volume factor compounds on repeated calls.
  static void UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier);

  // ---- reads ----
  const std::vector<std::shared_ptr<PooledAudioSource>>& sourceList() const { return _sourceList; }
  const engine::sdk::AudioClip* ClipOf(SoundTypes type) const;
  bool SequenceRunning() const { return _sequenceStarts; }

 private:
  static bool IsSoundEnabled();
  // Null only when the pool is empty (before Initialize).
  PooledAudioSource* PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                             float volumeMultipler);
  void StopPool();
  void DoPlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                     float volumeMultiplier);
  void DoPlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                        float fadeInDuration, float fadeToValue);
  void DoPlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously, bool randomPitch,
                       std::function<bool()> interruptCondition);
  void DoStopSound(SoundTypes soundType, bool fadeOut, float fadeDuration);
  void DoStopAll(bool fadeOut, float fadeDuration);
  void DoUpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier);
  engine::Routine PlayForAWhileRoutine(std::shared_ptr<PooledAudioSource> source, float duration, float frequency,
                                       bool randomPitch, std::function<bool()> interruptCondition);

  std::vector<engine::sdk::AudioClip> _audioClips;
  std::map<SoundTypes, engine::sdk::AudioClip> AudioClips;
  // Shared with the timed repeat, which may outlive a rebuilt pool.
  std::vector<std::shared_ptr<PooledAudioSource>> _sourceList;
  std::shared_ptr<PooledAudioSource> _tempSource;
  bool _sequenceStarts = false;
  float _time = 0;
};

}  // namespace MiniGameSystem::Managers
