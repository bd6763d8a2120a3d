#include "core/ui/GamePanelUI.h"

#include "platform/engine/StaticReset.h"

namespace MiniGameSystem::UI::Panels {

engine::Event<> GamePanelUI::RestartLevelClicked;

namespace {
[[maybe_unused]] const int resetRegistered =
    engine::StaticReset::Register([] { GamePanelUI::RestartLevelClicked.Clear(); });
}  // namespace

}  // namespace MiniGameSystem::UI::Panels
