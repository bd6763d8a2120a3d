#pragma once
// An empty marker component of the main scene; it has no fields and no behaviour.
#include "platform/engine/Component.h"

namespace MiniGameSystem::Managers {

class LevelManagerLevelList : public engine::Component {};

}  // namespace MiniGameSystem::Managers
