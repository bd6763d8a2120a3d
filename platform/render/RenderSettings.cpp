/*
 * Finds the render settings of whichever world is current at the call.
 */
#include "platform/render/RenderSettings.h"

#include "platform/engine/World.h"

namespace engine {

RenderSettings::RenderSettings(World&) {}

RenderSettings& RenderSettings::Current() { return World::Current().Get<RenderSettings>(); }

}  // namespace engine
