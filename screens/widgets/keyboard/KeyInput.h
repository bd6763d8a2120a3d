#pragma once
// The touch area of an on-screen keyboard key.
#include "core/input/EasyInputManager.h"

namespace OnScreenKeyboard {

class KeyInput : public MiniGameSystem::Utilities::EasyInputManager {};

}  // namespace OnScreenKeyboard
