#pragma once
// The base of the tween-driven transitions: hooks that do nothing, for the
// subclass to fill the ones it needs.
#include <string>

#include "core/ui/TransitionUI.h"

namespace MiniGameSystem::UI {

class TweenTrasitionUI : public TransitionUI {
 protected:
  TweenTrasitionUI() = default;

  void OnBeforeOpen(const std::any&) override {}
  void OnAfterOpen(const std::any&) override {}
  void OnBeforeClose() override {}
  void OnAfterClose() override {}
  virtual void OnAnimEventOccured(const std::string&) {}
};

}  // namespace MiniGameSystem::UI
