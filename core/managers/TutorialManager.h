#pragma once
// The tutorial hand shown on the levels whose game letter asks for one.
// Seam: the initialisation and HideHand that the level flow calls; the hand and
// its overlay come with the tutorial change, which fills in this class.
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class TutorialManager : public engine::Component {
 public:
  static TutorialManager* Instance() { return _instance.Get(); }

  void Initialize();
  // Hides the hand at the end of a level; there is no hand to hide yet.
  static void HideHand();

  static void ResetStatics();

 private:
  static engine::Weak<TutorialManager> _instance;
};

}  // namespace MiniGameSystem::Managers
