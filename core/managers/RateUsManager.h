#pragma once
// Opens the rate-us overlay after level completions by a remote-configured rule:
// from a given level on, every X-th counted completion, lost levels included.
// The count is saved, so it carries across runs.
#include <string_view>

#include "core/managers/MiniGameFinishArray.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class RateUsManager : public engine::Component {
 public:
  static constexpr std::string_view AttemptCountKey = "__RATEUSIOSATTEMPTCOUNT__";

  RateUsManager() : Component(NoUpdates{}) {}

  void Initialize();
  void OnDestroy() override;

  // The rule alone: whether the completion of this level index, with the
  // attempts counted so far, offers the overlay (and counts an attempt).
  static bool Counts(int levelIndex, int showAfterLevel);
  static bool Offers(int attempt, int showInEachXCall);

 private:
  void OnLevelSessionCompleted(const MiniGameFinishArray& parameters);
  static int ShowAttempts();
  static void SetShowAttempts(int value);
};

}  // namespace MiniGameSystem::Managers
