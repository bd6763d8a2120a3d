#pragma once
// An empty component that only hosts waiting routines (the services layer puts
// one on scene objects of its own).
#include "platform/engine/Component.h"

namespace MiniGameSystem::Utilities {

class CoroutineRunner : public engine::Component {};

}  // namespace MiniGameSystem::Utilities
