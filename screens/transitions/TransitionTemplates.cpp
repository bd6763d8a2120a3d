/*
 * Builds the transition effects as prefabs: a one-shot particle burst and a black fade. In the
 * burst, the transition component sits on a child of the root and the particle system one level
 * further down; in the fade, component and image share the root. Both lambdas set the component's
 * type and hand it the objects it drives.
 */
#include "screens/transitions/TransitionTemplates.h"

#include <string>

#include "core/ui/AlphaTweenTransitionUI.h"
#include "core/ui/MinigameTransitionParticleUI.h"
#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "screens/ScreenBuilding.h"

namespace MiniGameSystem::UI::Templates {

// The type gives both the prefab's name, through ToString, and the value stored in the component.
engine::Prefab ParticleTransitionTemplate(TransitionParticleTypes type, ParticleTransitionTiming timing) {
  const std::string name(ToString(type));
  return {name, [name, type, timing](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, name, nullptr);
            engine::GameObject& transitionObject = UiObject(world, "Transition", &root);
            auto& transition = transitionObject.AddComponent<MinigameTransitionParticleUI>();
            transition._type = type;
            engine::GameObject& effectObject = UiObject(world, "Effect", &transitionObject);
            auto& effect = effectObject.AddComponent<engine::ParticleSystem>();
            // Emission stops after this time, but the last particles live on. With the defaults
            // the picture is empty after at most 1.2 + 0.8 = 2.0 s.
            effect.main.duration = timing.duration;
            effect.main.loop = false;
            effect.main.startLifetime = engine::MinMaxCurve(timing.minLifetime, timing.maxLifetime);
            // Unscaled time keeps the burst moving while the game's time scale is zero.
            effect.main.useUnscaledTime = true;
            transition._mainObject = &effectObject;
            transition._particleSystem = &effect;
            return root;
          }};
}

engine::Prefab AlphaTransitionTemplate() {
  return {"AlphaTransition", [](engine::World& world) -> engine::GameObject& {
            engine::GameObject& root = UiObject(world, "AlphaTransition", nullptr);
            auto& fade = root.AddComponent<AlphaTweenTransitionUI>();
            fade._type = TransitionParticleTypes::AlphaTransition;
            auto& image = root.AddComponent<engine::Image>();
            // Black with zero alpha, so switching the object on shows nothing until the fade
            // raises the alpha.
            image.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
            fade._image = &image;
            // Shown only while it fades.
            root.SetActive(false);
            return root;
          }};
}

}  // namespace MiniGameSystem::UI::Templates
