#pragma once
// Lays out a drag tool that moves its own object: the tool component on the
// tool, the finger's input, and the raw target as a separate object beside it,
// so that moving the tool never moves its target.
#include <string>

#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragTool.h"
#include "minigames/common/TemplateBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace MiniGames::Common {

// The target "<tool>Target" is made under `targetParent`, where the tool is.
template <typename Tool>
Tool& SelfMovingTool(engine::World& world, engine::GameObject& targetParent, engine::GameObject& tool,
                     GenericInputHandler& input, const DragToolSettings& drag) {
  auto& mover = tool.AddComponent<Tool>();
  Tune(mover, drag);
  mover._inputManager = &input;
  mover._movingObject = &tool;
  mover._targetPosWithoutLerp =
      &ChildAt(world, targetParent, std::string(tool.name()) + "Target", tool.transform().position()).transform();
  return mover;
}

}  // namespace MiniGames::Common
