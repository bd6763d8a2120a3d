/*
 * Builds the room's object tree from the settings and wires its components to each other. The
 * root, manager and camera come first, then the walls, exit, door and doctor, then the flow
 * component, and the stretchers last. That order matters: a stretcher needs the camera's
 * raycaster, and the main one also needs the doctor and is itself handed to the flow.
 * StretcherRescueTemplate passes this builder and its settings to the shared template code, which
 * makes the prefab.
 */
#include "minigames/stretcher_rescue/StretcherRescueTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/stretcher_rescue/StretcherBehaviour.h"
#include "minigames/stretcher_rescue/StretcherGameplayManager.h"
#include "minigames/stretcher_rescue/StretcherMinigameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/PhysicsRaycaster.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace MiniGames::StretcherRescue_Minigame {

using namespace StretcherRescueScripts;
namespace Names = StretcherRescueNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::StretcherRescue, Names::Root, Names::Camera};

namespace {

// Hands back the object it was given, so it can wrap a Child or ChildAt call and the result can
// still be configured.
GameObject& Shown(GameObject& object, std::string_view mesh) {
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(mesh);
  return object;
}

// A solid block on a probed layer, shown at its size.
GameObject& Block(engine::World& world, GameObject& root, const std::string& name, Vector3 position, Vector3 size,
                  int layer, std::string_view mesh) {
  GameObject& object = ChildAt(world, root, name, position);
  object.SetLayer(layer);
  Common::SolidBox(object, size);
  // The mesh sits on a child and only that child is scaled. The parent stays unscaled, so the ray
  // markers and the patient added under it later keep their offsets in plain units.
  Shown(Child(world, object, Names::Model), mesh).transform().SetLocalScale(size);
  return object;
}

StretcherBehaviour& BuildStretcher(engine::World& world, GameObject& root, const std::string& name,
                                   const StretcherRescueStretcherSettings& at, engine::PhysicsRaycaster& input,
                                   const StretcherRescueSettings& s) {
  // The length runs along the slide axis. With the default 6 by 2.5 and height 1, a stretcher on x
  // measures (6, 1, 2.5) and one on z (2.5, 1, 6).
  const Vector3 size =
      at.isOnXAxis ? Vector3{at.length, s.stretcherHeight, at.width} : Vector3{at.width, s.stretcherHeight, at.length};
  GameObject& object = Block(world, root, name, at.position, size, BlockingLayer, "Stretcher");
  auto& stretcher = object.AddComponent<StretcherBehaviour>();
  Common::Tune(stretcher, s.stretcher);
  stretcher._isOnXAxis = at.isOnXAxis;
  stretcher._isMainStretcher = at.isMain;
  stretcher._input = &input;
  // Ray A looks along the axis, ray B back: each from the marker behind it through the origin.
  const Vector3 axis = at.isOnXAxis ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f};
  stretcher._originalRay = &Child(world, object, "RayOrigin").transform();
  // The marker lies opposite to the way its ray looks: for a stretcher on z it sits at (0, 0, -1),
  // so the line from it through the origin points to +z, the exit's side. Swapping the two signs
  // would reverse both probes.
  stretcher._rayDirectionForward = &Child(world, object, "RayForward", -axis).transform();
  stretcher._rayDirectionBackward = &Child(world, object, "RayBackward", axis).transform();
  if (at.isMain) Shown(Child(world, object, "Patient", {0.0f, s.stretcherHeight, 0.0f}), "Patient");
  return stretcher;
}

}  // namespace

GameObject& BuildStretcherRescue(engine::World& world, const StretcherRescueSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<StretcherMinigameManager>(world, Opening, s);
  camera.transform().SetEulerAngles(s.cameraAngles);
  // The trigger names given to the controllers must match those StretcherGameplayManager sets:
  // "Finish" on the camera and "OpenDoor" on the door.
  auto& cameraAnimator =
      camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController("Camera", {"Finish"}, s.clipLength));
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "StretcherRescueCanvas");
  // Relies on MiniGameRoot having given the camera its raycaster; the stretchers all share this
  // one as their input.
  engine::PhysicsRaycaster& input = *camera.GetComponent<engine::PhysicsRaycaster>();

  for (std::size_t i = 0; i < s.walls.size(); ++i)
    Block(world, root, "Wall" + std::to_string(i), s.walls[i].position, s.walls[i].size, BlockingLayer, "Wall");
  // With the default walls the two upper pieces end at x = -1.5 and x = 1.5 (5.75 less half of
  // 8.5), so the exit, 3 wide, fills the gap exactly. Its own layer lets a probe tell it from a
  // wall; change the walls and the exit together.
  Block(world, root, std::string(Names::Exit), s.exitPosition, s.exitSize, ExitLayer, "ExitMark");
  GameObject& door = Shown(ChildAt(world, root, Names::Door, s.exitPosition), "Door");
  auto& doorAnimator =
      door.AddComponent<engine::Animator>(Common::TriggerController("Door", {"OpenDoor"}, s.clipLength));

  GameObject& doctor = Shown(ChildAt(world, root, Names::Doctor, s.doctorPosition), "Doctor");
  auto& doctorAnimator =
      doctor.AddComponent<engine::Animator>(Common::TriggerController("Doctor", {"PullTrigger"}, s.clipLength));

  auto& flow = Child(world, root, Names::Gameplay).AddComponent<StretcherGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._doorAnimator = &doorAnimator;
  flow._cameraAnimator = &cameraAnimator;

  int others = 0;
  for (const StretcherRescueStretcherSettings& at : s.stretchers) {
    // The counter rises for side stretchers only, so the default list gives MainStretcher,
    // Stretcher1, Stretcher2 and Stretcher3 wherever the main one stands in it.
    const std::string name =
        at.isMain ? std::string(Names::MainStretcher) : std::string(Names::StretcherPrefix) + std::to_string(++others);
    StretcherBehaviour& stretcher = BuildStretcher(world, root, name, at, input, s);
    // From here on it is the main stretcher only. The list should mark exactly one: with several,
    // the flow listens to the last, and with none its reference stays empty and the ending never
    // starts.
    if (!at.isMain) continue;
    stretcher._Doctor = &doctor;
    stretcher._doctorAnim = &doctorAnimator;
    flow._stretcherBehaviour = &stretcher;
  }

  // Every level plays this one puzzle; each level's variant object only marks it.
  for (const StretcherRescueLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));
  return root;
}

engine::Prefab StretcherRescueTemplate(StretcherRescueSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::StretcherRescue, &BuildStretcherRescue, std::move(settings));
}

}  // namespace MiniGames::StretcherRescue_Minigame
