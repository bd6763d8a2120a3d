#pragma once
// The world's audio: it moves playing sources through their clips each frame
// (by real time, as sound is not slowed by the time scale) and keeps the list of
// plays for tests. Nothing is heard. One per world: world.Get<AudioSystem>().
#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::sdk {

class AudioSource;

// One Play or PlayOneShot that sounded.
struct AudioPlay {
  std::string sourceObject;  // the name of the source's object
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
};

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(World& world);

  const std::vector<AudioPlay>& Plays() const { return _plays; }
  // Plays of that clip.
  int PlayCount(const std::string& clip) const;
  void ClearPlays() { _plays.clear(); }
  // Sources sounding now.
  std::size_t PlayingCount() const;

  void LatePhase() override;

  // From AudioSource.
  void Played(AudioSource& source, AudioPlay play);

 private:
  World& _world;
  std::vector<Weak<AudioSource>> _sounding;
  std::vector<AudioPlay> _plays;
};

}  // namespace engine::sdk
