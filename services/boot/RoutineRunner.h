#pragma once
// An empty component whose only use is to host waiting routines.
#include "platform/engine/Component.h"

namespace Zembrio::Orvelle::Boot {

class RoutineRunner final : public engine::Component {};

}  // namespace Zembrio::Orvelle::Boot
