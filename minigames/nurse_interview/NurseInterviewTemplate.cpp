/*
 * Builds the interview in two steps. BuildNurseInterview makes the parts that the levels share,
 * which are the camera, the canvas and the answer buttons, and gives the manager one prefab per
 * level. Running such a prefab later builds the nurse, her bubble and the phases under a root of
 * their own. The buttons therefore belong to the game and not to a level, and a level gets them
 * from the manager when it starts.
 */
#include "minigames/nurse_interview/NurseInterviewTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/nurse_interview/NurseBehaviour.h"
#include "minigames/nurse_interview/NurseButtonHandler.h"
#include "minigames/nurse_interview/NurseInteractionContainer.h"
#include "minigames/nurse_interview/NurseInterviewMinigameManager.h"
#include "minigames/nurse_interview/NurseLevelManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MiniGames::NurseInterview_Minigame {

using namespace NurseInterviewScripts;
namespace Names = NurseInterviewNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::NurseInterview, Names::Root, Names::Camera};
using engine::GameObject;
using engine::Vector2;

namespace {

// Uses one point as both anchors and as the pivot, so the size delta is the real size and the
// position is an offset from that point of the parent. With {0.5, 0} an object is centred and
// measured from the bottom edge.
engine::RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 size, Vector2 at) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

engine::Text& Label(engine::World& world, GameObject& parent, std::string_view name, std::string text) {
  GameObject& object = Child(world, parent, name);
  object.AddComponent<engine::RectTransform>().Stretch();
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.richText = true;
  label.raycastTarget = false;  // the button under it takes the press
  return label;
}

// Idle, and a trigger into each of the nurse's moves, Idle included.
std::shared_ptr<engine::AnimatorController> NurseAnimator(std::size_t phases, float clipLength) {
  // The talking triggers are numbered from 1 like the phases, because OnInteraction builds the
  // trigger's name from the phase order. Two phases give Greeting, Talking_1, Talking_2, Happy and
  // Sad.
  std::vector<std::string> triggers{std::string(NurseBehaviour::GreetingTrigger)};
  for (std::size_t i = 1; i <= phases; ++i) triggers.push_back(NurseBehaviour::TalkingTrigger(static_cast<int>(i)));
  triggers.emplace_back(NurseBehaviour::HappyTrigger);
  triggers.emplace_back(NurseBehaviour::SadTrigger);
  auto controller = Common::TriggerController("Nurse", triggers, clipLength);
  const std::string idle(NurseBehaviour::IdleTrigger);
  // Idle is not in the list above, so its trigger and the transition that listens to it are added
  // here; TextAnim fires it when the bubble closes.
  controller->AddTrigger(idle);
  controller->AddTransition({"", idle, {engine::AnimatorCondition::Trigger(idle)}});
  return controller;
}

NurseBehaviour& BuildNurse(engine::World& world, GameObject& level, const NurseLevelSettings& data,
                           const NurseInterviewSettings& s) {
  GameObject& object = Child(world, level, Names::Nurse, data.nurseStart);
  object.AddComponent<engine::MeshRenderer>().mesh = "Nurse";
  auto& nurse = object.AddComponent<NurseBehaviour>();
  // Copies the level's walk and bubble timings onto the nurse, who inherits NurseSettings.
  Common::Tune(nurse, data.nurse);
  nurse._animator = &object.AddComponent<engine::Animator>(NurseAnimator(data.phases.size(), s.clipLength));

  // The bubble over her head: a small canvas in the world.
  GameObject& bubble = Child(world, object, Names::TextBubble, s.bubbleOffset);
  bubble.AddComponent<engine::RectTransform>().SetSizeDelta(s.bubbleSize);
  bubble.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::WorldSpace;
  // Brings canvas units down to world size: 320 x 140 at 0.005 is 1.6 x 0.7 units. InitNurse saves
  // this scale as the bubble's open size, so it must be set before the nurse starts.
  bubble.transform().SetLocalScale({s.bubbleScale, s.bubbleScale, s.bubbleScale});
  auto& background = bubble.AddComponent<engine::Image>();
  background.sprite = "TextBubble";
  background.raycastTarget = false;
  nurse._nurseTextParent = &bubble;
  // The label starts with the greeting, since InitNurse opens the bubble without setting a text;
  // later replies overwrite it.
  nurse._nurseText = &Label(world, bubble, Names::NurseText, data.greeting);
  return nurse;
}

engine::Prefab LevelTemplate(NurseLevelSettings data, const NurseInterviewSettings& s) {
  const std::string name = Common::VariantObjectName(data.id);
  // The builder runs after this function has returned, so it holds its own copies of the name, the
  // level data and the settings.
  return {name, [name, data = std::move(data), s](engine::World& world) -> GameObject& {
            GameObject& root = world.CreateObject(name);
            auto& level = root.AddComponent<NurseLevelManager>();
            auto& container = root.AddComponent<NurseInteractionContainer>();
            for (const auto& phase : data.phases) {
              Interaction interaction;
              interaction.buttonInfos = phase;
              // The phases keep the order of the settings, and Init numbers them by that order.
              container._interactions.push_back(std::move(interaction));
            }
            level._interactionContainer = &container;
            level._nurseBehaviour = &BuildNurse(world, root, data, s);
            return root;
          }};
}

}  // namespace

GameObject& BuildNurseInterview(engine::World& world, const NurseInterviewSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<NurseInterviewMinigameManager>(world, Opening, s);
  manager._flags = s.flags;
  auto& canvas = Common::GameCanvas(world, root, Names::Canvas);
  manager._miniGameCanvas = &canvas;

  // The answer buttons, hidden (scale zero) until a phase shows them.
  const float height = static_cast<float>(s.buttonCount) * (s.buttonSize.y + s.buttonSpacing);
  GameObject& parent = Child(world, canvas.gameObject(), Names::ButtonsParent);
  // The parent's pivot is at its bottom centre, so the stack of buttons grows and shrinks from its
  // lower edge.
  Rect(parent, {0.5f, 0.0f}, {s.buttonSize.x, height}, {0.0f, s.buttonsBottom});
  parent.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  manager.buttonsParent = &parent;
  for (int i = 0; i < s.buttonCount; ++i) {
    GameObject& object = Child(world, parent, std::string(Names::ButtonPrefix) + std::to_string(i));
    // Each slot is one button plus one gap, filled from the top down. With three buttons of 150
    // and gaps of 30 the height is 540, and the lower edges lie at 390, 210 and 30.
    const float top = height - static_cast<float>(i) * (s.buttonSize.y + s.buttonSpacing);
    Rect(object, {0.5f, 0.0f}, s.buttonSize, {0.0f, top - s.buttonSize.y});
    object.AddComponent<engine::Image>().sprite = "AnswerButton";
    auto& button = object.AddComponent<NurseButtonHandler>();
    // Left blank here; SetCurrentInfo writes the doctor's line when a phase begins.
    button._buttonText = &Label(world, object, Names::ButtonLabel, "");
    manager._buttonHandlers.emplace_back(&button);
  }

  for (const NurseLevelSettings& level : s.levels) manager._levels.push_back(LevelTemplate(level, s));
  return root;
}

engine::Prefab NurseInterviewTemplate(NurseInterviewSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::NurseInterview, &BuildNurseInterview, std::move(settings));
}

}  // namespace MiniGames::NurseInterview_Minigame
