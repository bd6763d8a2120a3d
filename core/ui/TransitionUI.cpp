/*
 * Provides fallback hooks that make a forgotten override visible: each one logs an error and
 * returns, so opening or closing goes on without the missing step.
 */
#include "core/ui/TransitionUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::UI {

namespace {
// The object's name and the hook's name together point to the class that lacks the override.
void NotImplemented(const TransitionUI& transition, const char* hook) {
  engine::Debug::LogErrorFormat("TransitionUI {}: {} is not implemented", transition.gameObject().name(), hook);
}
}  // namespace

void TransitionUI::OnBeforeOpen(const std::any&) { NotImplemented(*this, "OnBeforeOpen"); }
void TransitionUI::OnAfterOpen(const std::any&) { NotImplemented(*this, "OnAfterOpen"); }
void TransitionUI::OnBeforeClose() { NotImplemented(*this, "OnBeforeClose"); }
void TransitionUI::OnAfterClose() { NotImplemented(*this, "OnAfterClose"); }

}  // namespace MiniGameSystem::UI
