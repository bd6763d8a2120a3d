#pragma once
// Opens the rate-us overlay after level completions by a remote-configured rule.
// Seam: the initialisation the game manager calls; counting completions and the
// overlay come with the rate-us change, which fills in this class.
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class RateUsManager : public engine::Component {
 public:
  void Initialize();
};

}  // namespace MiniGameSystem::Managers
