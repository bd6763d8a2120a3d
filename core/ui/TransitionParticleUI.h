#pragma once
// A particle transition: plays its effect and closes itself once the last
// particle has lived, measured on unscaled time so it keeps its pace while the
// game's time scale changes.
#include "core/ui/TransitionUI.h"
#include "core/utilities/TweenWrapper.h"

namespace MiniGameSystem::UI {

class TransitionParticleUI : public TransitionUI {
 public:
  // Seconds from opening until the effect is over.
  virtual float MaxParticleLifeTime() const = 0;

 protected:
  TransitionParticleUI() = default;

  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override {}
  void OnAfterClose() override {}

  Utilities::TweenWrapper _tweenWrapper;
};

}  // namespace MiniGameSystem::UI
