#pragma once
// The prize balloon's overlay: the primary and the secondary money bubble are two
// of these, registered under their overlay types.
#include "screens/micro_games/floating/Floating3DItemOverlayUI.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble {

class Floating3DRewardedMoneyBubbleOverlayUI : public UI::Overlays::Floating3DItemOverlayUI {};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::MoneyBubble
