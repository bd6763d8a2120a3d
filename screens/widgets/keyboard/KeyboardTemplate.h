#pragma once
// A keyboard scene for the screens that wire one: a canvas along the bottom of
// the screen with three letter rows (characters, numbers, symbols), the special
// keys and the background area between keys.
namespace engine {
class World;
}

namespace VirtualKeyboard {

class KeyboardFunction;

KeyboardFunction& BuildKeyboard(engine::World& world);

}  // namespace VirtualKeyboard
