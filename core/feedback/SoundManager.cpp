/*
 * Turns static sound requests into plays on pooled audio sources. A play request finds the live
 * instance and passes to its Do method, which checks the sound switch, lets
 * PickMostAvailableSource choose and load a source, and starts it through PooledAudioSource.
 * PlayForAWhile adds a coroutine that replays its source until the time is up. Stops and updates
 * find their sources by the sound last given to them. Initialize has to run first, since it
 * registers the instance and builds the pool.
 */
#include "core/feedback/SoundManager.h"

#include <cmath>
#include <utility>

#include "core/gamedata/GameDataManager.h"
#include "core/utilities/CoroutineManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::Managers {

using engine::sdk::AudioClip;
using engine::sdk::AudioSource;

bool SoundManager::IsSoundEnabled() { return GameDataManager::IsSoundEnabled(); }

namespace {
// Shared by Reset and the end of a fade-out, whose callback holds just the AudioSource. The volume
// is left as it is, so PickMostAvailableSource has to set it for the next sound.
void ResetSource(AudioSource& s) {
  s.SetLoop(false);
  s.SetClip(std::nullopt);
  s.SetPitch(1);
  s.Stop();
}
}  // namespace

// ---- one pooled source ----

void SoundManager::PooledAudioSource::FadeIn(float fadeDuration, float ToFadeValue) {
  // Needs a live source: both callers test for one and cancel the previous fade before they come
  // here.
  AudioSource* s = source.Get();
  // Silent before playback starts, so nothing is heard at the old volume ahead of the tween's
  // first update.
  s->SetVolume(0);
  // The callback holds a weak reference, because the tween may still run after the source is gone.
  engine::Weak<AudioSource> target = s;
  _tweenId = engine::Tween::Value(s->gameObject(), 0.0f, ToFadeValue, fadeDuration)
                 .SetOnUpdate([target](float v) {
                   if (AudioSource* t = target.Get()) t->SetVolume(v);
                 })
                 .Id();
}

void SoundManager::PooledAudioSource::Play(bool fadein, float fadeDuration, float ToFadeValue, bool randomPitch) {
  AudioSource* s = source.Get();
  if (!s) return;
  // A fade-out still running would go on lowering the new sound's volume and, at its end, reset
  // the source and stop that sound.
  engine::Tween::Cancel(_tweenId);
  if (randomPitch) s->SetPitch(engine::Random::Shared().Range(0.8f, 1.2f));
  if (!fadein) {
    s->Play();
    return;
  }
  FadeIn(fadeDuration, ToFadeValue);
  s->Play();
}

void SoundManager::PooledAudioSource::PlayOneShot(const AudioClip& clip, bool fadein, float fadeDuration,
                                                  float ToFadeValue) {
  AudioSource* s = source.Get();
  if (!s) return;
  engine::Tween::Cancel(_tweenId);
  if (!fadein) {
    s->PlayOneShot(clip);
    return;
  }
  FadeIn(fadeDuration, ToFadeValue);
  s->PlayOneShot(clip);
}

void SoundManager::PooledAudioSource::Stop(bool fadeout, float fadeDuration) {
  AudioSource* s = source.Get();
  if (!s) return;
  if (!fadeout) {
    Reset();
    return;
  }
  // Clip and loop stay until the tween completes, so the sound goes on while it fades and the
  // source is reset only then. The callbacks capture the AudioSource, not this object, which a
  // rebuilt pool may have dropped by that time.
  engine::Weak<AudioSource> target = s;
  _tweenId = engine::Tween::Value(s->gameObject(), 0.6f, 0.0f, fadeDuration)
                 .SetOnUpdate([target](float v) {
                   if (AudioSource* t = target.Get()) t->SetVolume(v);
                 })
                 .SetOnComplete([target] {
                   if (AudioSource* t = target.Get()) ResetSource(*t);
                 })
                 .Id();
}

void SoundManager::PooledAudioSource::Reset() {
  if (AudioSource* s = source.Get()) ResetSource(*s);
}

// ---- set-up ----

void SoundManager::Initialize(std::shared_ptr<const SoundManagerSoundsList> list) {
  if (!list) {
    engine::Debug::LogError("SoundManager: no sounds list; every sound is silent");
    // An empty list still registers the instance and builds the pool, so later requests run as
    // usual but find no clip.
    Initialize(SoundManagerSoundsList{});
    return;
  }
  Initialize(*list);
}

void SoundManager::Initialize(const SoundManagerSoundsList& list) {
  statics->_instance = this;
  _audioClips = list.AudioClips;
  // Cleared first so that a shorter list on a second call leaves no old clips behind. The position
  // becomes the key: clip 14 is registered under Slice.
  AudioClips.clear();
  for (std::size_t i = 0; i < _audioClips.size(); ++i) AudioClips[static_cast<SoundTypes>(i)] = _audioClips[i];

  // Zero or less would leave the pool empty, and PickMostAvailableSource would then have no source
  // to give.
  if (maxSoundPlaySimultaneously < 1) {
    engine::Debug::LogWarningFormat("SoundManager: a pool of {} sources is too small; using 1",
                                    maxSoundPlaySimultaneously);
    maxSoundPlaySimultaneously = 1;
  }
  for (int i = 0; i < maxSoundPlaySimultaneously; ++i) gameObject().AddComponent<AudioSource>();

  const std::vector<AudioSource*> all = gameObject().GetComponents<AudioSource>();
  _sourceList.clear();
  _tempSource.reset();
  for (int i = 0; i < maxSoundPlaySimultaneously; ++i) {
    AudioSource& s = *all[static_cast<std::size_t>(i)];
    s.SetPlayOnAwake(false);
    s.SetPriority(i);
    s.SetVolume(_defaultMasterVolume);
    _sourceList.push_back(std::make_shared<PooledAudioSource>(s));
  }

  // The player's sound button reaches the pool through the saved data's toggle.
  GameDataManager::SoundSwitchChanged.Add(this, [](bool on) { ActivateSound(on); });
}

// The pointer leads into the AudioClips map and holds until the next Initialize clears it. Null
// means that the list had no clip for this type.
const AudioClip* SoundManager::ClipOf(SoundTypes type) const {
  auto it = AudioClips.find(type);
  return it == AudioClips.end() ? nullptr : &it->second;
}

// ---- static requests ----

void SoundManager::ActivateSound(bool value) {
  SoundManager* self = Instance();
  if (!self || value) return;
  // Goes straight to StopPool, because DoStopAll returns early once sound is disabled. Passing
  // true never gets here: switching sound on resumes nothing.
  self->StopPool();
}

void SoundManager::PlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float volumeMultiplier) {
  if (SoundManager* self = Instance())
    self->DoPlayOneShot(soundType, pitchValue, playSimultaneously, playInLoop, volumeMultiplier);
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop, float volumeMultiplier) {
  SoundManager* self = Instance();
  // Tested before the draw, so a disabled request takes no number from the shared random
  // generator.
  if (!self || !IsSoundEnabled()) return;
  const float pitch = engine::Random::Shared().Range(minPitchValue, maxPitchValue);
  self->DoPlayOneShot(soundType, pitch, playSimultaneously, playInLoop, volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                                  float fadeInDuration, float fadeToValue) {
  if (SoundManager* self = Instance())
    self->DoPlayWithFadeIn(soundType, pitchValue, playSimultaneously, playInLoop, fadeInDuration, fadeToValue);
}

void SoundManager::PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, std::function<bool()> interruptCondition) {
  if (SoundManager* self = Instance())
    self->DoPlayForAWhile(soundType, duration, frequency, playSimultaneously, randomPitch,
                          std::move(interruptCondition));
}

void SoundManager::StopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
  if (SoundManager* self = Instance()) self->DoStopSound(soundType, fadeOut, fadeDuration);
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
  if (SoundManager* self = Instance()) self->DoStopAll(fadeOut, fadeDuration);
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier) {
  if (SoundManager* self = Instance()) self->DoUpdateContinuousSoundPitchAndVolume(soundType, pitch, volumeMultiplier);
}

// ---- the instance's work ----

void SoundManager::StopPool() {
  for (auto& s : _sourceList) {
    s->Stop(false, 0);
    // Makes a running repeat end at its next check instead of playing on.
    s->IsPlayingSequence = false;
  }
}

// Looks in turn for a source that is idle and outside a sequence, one whose last sound was this
// type, one outside a sequence, and finally the front one; the first match wins. With three busy
// sources holding PopIt, Slice and Squish and no sequence, a request for Slice takes the second
// and one for EatSound the first. The second scan may take a sequence's source.
SoundManager::PooledAudioSource* SoundManager::PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll,
                                                                       bool playInLoop, float volumeMultipler) {
  if (_sourceList.empty()) return nullptr;
  if (stopAll) StopPool();

  auto playing = [](const PooledAudioSource& s) { return s.source && s.source->isPlaying(); };
  std::shared_ptr<PooledAudioSource> chosen;
  for (auto& s : _sourceList)
    if (!s->IsPlayingSequence && !playing(*s)) {
      chosen = s;
      break;
    }
  if (!chosen)
    for (auto& s : _sourceList)
      if (s->currentSound == type) {
        chosen = s;
        break;
      }
  if (!chosen)
    for (auto& s : _sourceList)
      if (!s->IsPlayingSequence) {
        chosen = s;
        break;
      }
  if (!chosen) chosen = _sourceList.front();

  // Clears what the previous sound left. If the AudioSource itself is gone, the record is still
  // returned and playing it does nothing.
  chosen->Reset();
  if (AudioSource* s = chosen->source.Get()) {
    s->SetVolume(_defaultMasterVolume * volumeMultipler);
    const AudioClip* clip = ClipOf(type);
    s->SetClip(clip ? std::optional<AudioClip>(*clip) : std::nullopt);
    s->SetPitch(pitch);
    s->SetLoop(playInLoop);
  }
  // Remains after the sound has ended; StopSound, the pitch and volume update and the second scan
  // above all match on it.
  chosen->currentSound = type;
  // Kept as a shared pointer for DoPlayForAWhile, which hands it to its routine; the raw pointer
  // returned here carries no ownership.
  _tempSource = chosen;
  return chosen.get();
}

void SoundManager::DoPlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                                 float volumeMultiplier) {
  if (!IsSoundEnabled()) return;
  // Play ignores 0.25 and 0.75 when it does not fade in, so the volume set by the pick stands.
  if (PooledAudioSource* s =
          PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, volumeMultiplier))
    s->Play(false, 0.25f, 0.75f, false);
}

// fadeToValue becomes the source's volume itself, without _defaultMasterVolume: with a master of
// 0.5 and a target of 0.75 the sound ends at 0.75.
void SoundManager::DoPlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                                    float fadeInDuration, float fadeToValue) {
  if (!IsSoundEnabled()) return;
  // The fade sets the volume, so the pick starts it at 0.
  if (PooledAudioSource* s = PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, 0.0f))
    s->Play(true, fadeInDuration, fadeToValue, false);
}

void SoundManager::DoPlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                                   bool randomPitch, std::function<bool()> interruptCondition) {
  if (!IsSoundEnabled()) return;
  if (_sequenceStarts) return;
  // Without a positive step the repeat would never count up to its duration.
  if (!(frequency > 0) || !std::isfinite(frequency) || std::isnan(duration)) {
    engine::Debug::LogWarningFormat("SoundManager: PlayForAWhile of {} every {} s for {} s is ignored",
                                    GameData::ToString(soundType), frequency, duration);
    return;
  }
  if (!gameObject().activeInHierarchy()) {
    engine::Debug::LogWarning("SoundManager: PlayForAWhile on an inactive manager is ignored");
    return;
  }
  if (!PickMostAvailableSource(soundType, 1.0f, !playSimultaneously, false, 1.0f)) return;
  // Both flags are set before the start, because the routine tests IsPlayingSequence ahead of its
  // first play. Only the routine clears _sequenceStarts, so it must not be set on a path that
  // starts none: later calls would be turned away.
  _tempSource->IsPlayingSequence = true;
  _sequenceStarts = true;
  _time = 0;
  StartCoroutine(PlayForAWhileRoutine(_tempSource, duration, frequency, randomPitch, std::move(interruptCondition)));
}

// _time adds up the nominal steps, not measured time, and is compared after the wait. With a
// duration of 1 and a frequency of 0.5 it reaches 0.5, 1.0 and 1.5, so the sound plays three
// times; a duration of 0 still plays once.
engine::Routine SoundManager::PlayForAWhileRoutine(std::shared_ptr<PooledAudioSource> source, float duration,
                                                   float frequency, bool randomPitch,
                                                   std::function<bool()> interruptCondition) {
  while (true) {
    // Checked once per step, before the play, so an interruption takes effect after the current
    // wait and not during it.
    if (!source->IsPlayingSequence || (interruptCondition && interruptCondition())) {
      source->Stop(false, 0);
      break;
    }
    source->Play(false, 0.25f, 0.75f, randomPitch);
    _time += frequency;
    co_await Utilities::CoroutineManager::WaitForSecondsCoroutine(frequency);
    co_await engine::NextFrame{};
    if (_time > duration) break;  // the last play sounds out
  }
  // Reached by both ways out of the loop: the source is open to other picks again and the next
  // PlayForAWhile may start.
  source->IsPlayingSequence = false;
  _sequenceStarts = false;
}

void SoundManager::DoStopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
  if (!IsSoundEnabled()) return;
  for (auto& s : _sourceList)
    if (s->currentSound == soundType) s->Stop(fadeOut, fadeDuration);
}

void SoundManager::DoStopAll(bool fadeOut, float fadeDuration) {
  if (!IsSoundEnabled()) return;
  for (auto& s : _sourceList) s->Stop(fadeOut, fadeDuration);
}

// Replaces the pitch but scales the current volume: from 0.8, two calls with 0.5 give 0.4 and then
// 0.2. After a factor of 0 this method cannot raise the volume again.
void SoundManager::DoUpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier) {
  if (!IsSoundEnabled()) return;
  for (auto& s : _sourceList)
    if (s->currentSound == soundType)
      if (AudioSource* a = s->source.Get()) {
        a->SetPitch(pitch);
        a->SetVolume(a->volume() * volumeMultiplier);
      }
}

}  // namespace MiniGameSystem::Managers
