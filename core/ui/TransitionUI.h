#pragma once
// A transition: fired by the UI manager, closes itself. The base has no usable
// hooks, so every concrete transition overrides all four.
#include "core/ui/BaseUI.h"
#include "core/ui/TransitionParticleTypes.h"

namespace MiniGameSystem::UI {

class TransitionUI : public BaseUI {
 public:
  TransitionParticleTypes _type = TransitionParticleTypes::PrimarySetParticles;  // set with the scene
  TransitionParticleTypes TransitionType() const { return _type; }

 protected:
  // Each logs a not-implemented error.
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;
};

}  // namespace MiniGameSystem::UI
