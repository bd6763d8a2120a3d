#pragma once
// The bud tip's trigger: every wax piece it touches sticks to it and counts
// once; the stage ends one piece before all of them are collected.
#include <vector>

#include "minigames/earwax/EarWaxSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace MiniGames::Earwax_Minigame::EarwaxScripts {

class DirtObject;

class CottonBehaviour : public engine::Component, public CottonCollectSettings {
 public:
  engine::Event<> OnDirtCompleted;
  std::vector<engine::Weak<DirtObject>> _dirtObjects;

  void OnTriggerEnter(engine::Collider& other) override;

  int Collected() const { return _index; }
  bool CleaningCompleted() const { return _cleaningCompleted; }

 private:
  int _index = 0;
  bool _cleaningCompleted = false;
};

}  // namespace MiniGames::Earwax_Minigame::EarwaxScripts
