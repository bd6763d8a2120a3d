/*
 * Builds the scene in code: root, camera, input and one shared scaler, then for each level a
 * variant object holding a normal and a rewarded set-up. The helpers create objects, add
 * components and wire them to each other, and BuildSetUp appends the results to the controller's
 * lists. Except for _diamonds, those lists get one entry per set-up, so the same index means the
 * same set-up in each. Within a set-up, gaps come before implants, whose targets copy gap
 * positions, and gums before the brush, which paints their surfaces.
 */
#include "minigames/tooth_repair/ToothRepairTemplate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "core/input/InputEventHandler.h"
#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/tooth_repair/Controller.h"
#include "minigames/tooth_repair/DentistBrushController.h"
#include "minigames/tooth_repair/DentistToolController.h"
#include "minigames/tooth_repair/ObjectDrag.h"
#include "minigames/tooth_repair/ObjectPlace.h"
#include "minigames/tooth_repair/ObjectPlacesController.h"
#include "minigames/tooth_repair/PlaceableObject.h"
#include "minigames/tooth_repair/StoneBehaviour.h"
#include "minigames/tooth_repair/StoneController.h"
#include "minigames/tooth_repair/ToothRepairLevelManager.h"
#include "minigames/tooth_repair/ToothRepairMiniGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace MiniGames::ToothRepair_Minigame {

using namespace ToothRepairScripts;
namespace Names = ToothRepairNames;
namespace Paint = PosterPaint_Minigame::PosterPaintScripts;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::ToothRepair, Names::Root, Names::Camera};

namespace {

std::string Numbered(std::string_view prefix, std::size_t index) { return std::string(prefix) + std::to_string(index); }

// Makes a new material on each call, so recolouring one object's material leaves the others alone;
// the two gum halves, for instance, each get their own "Plaque".
engine::MaterialPtr ColouredMaterial(std::string name, engine::Color color) {
  auto material = std::make_shared<engine::Material>(std::move(name));
  material->SetColor(color);
  return material;
}

engine::MeshRenderer& Mesh(GameObject& object, std::string_view mesh) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::string(mesh);
  return renderer;
}

// Neither starts by itself nor repeats: the effect waits for a Play call, as StoneBehaviour makes
// at the knock.
engine::ParticleSystem& Particles(engine::World& world, GameObject& parent, std::string_view name, float lifetime) {
  auto& particles = Child(world, parent, name).AddComponent<engine::ParticleSystem>();
  particles.main.playOnAwake = false;
  particles.main.loop = false;
  particles.main.startLifetime = engine::MinMaxCurve(lifetime);
  return particles;
}

Vector3 SizeOf(ObjectType type, const ToothRepairSettings& s) {
  // The type's value minus one is the index, so value 1 takes the first size. Value 0 wraps round
  // to a huge index, fails the range test and gets the first size too, as does a value past the
  // end. The size list itself must not be empty.
  const auto index = static_cast<std::size_t>(type) - 1;
  return index < s.implantSizes.size() ? s.implantSizes[index] : s.implantSizes.front();
}

ObjectPlace& BuildGap(engine::World& world, GameObject& level, std::size_t index, const ToothRepairGap& gap,
                      const ToothRepairSettings& s) {
  // The gap's place, ghost, tooth and trigger share this one origin, so moving the gap moves them
  // together.
  GameObject& object = ChildAt(world, level, Numbered(Names::GapPrefix, index), {gap.x, 0.0f, s.gapRowZ});
  auto& place = object.AddComponent<ObjectPlace>();
  place._typeOfPlace = gap.type;
  place._placeParent = &object.transform();
  // The size comes from the gap's type, the same lookup BuildImplant uses, so a gap and its
  // implant match without storing a size twice.
  const Vector3 size = SizeOf(gap.type, s);

  GameObject& ghost = Child(world, object, Names::Ghost);
  Mesh(ghost, "ImplantGhost").SetSharedMaterial(ColouredMaterial("Ghost", s.ghostColor));
  ghost.transform().SetLocalScale(size);
  ghost.SetActive(false);
  place._ghostObject = &ghost;

  GameObject& tooth = Child(world, object, Names::FittedTooth);
  Mesh(tooth, "FittedTooth");
  tooth.transform().SetLocalScale(size);
  tooth.SetActive(false);
  place._tooth = &tooth;

  GameObject& trigger = Child(world, object, Names::GapTrigger);
  // The trigger takes the tooth's footprint but its own height: the smallest default size, 0.1 by
  // 0.12, gives a box of (0.1, 0.1, 0.12).
  Common::BoxTrigger(trigger, {size.x, s.gapTriggerHeight, size.z});
  place._objectPlaceTrigger = &trigger.AddComponent<ObjectPlaceTrigger>();
  trigger.SetActive(false);
  return place;
}

PlaceableObject& BuildImplant(engine::World& world, GameObject& tray, std::size_t index, const ToothRepairImplant& data,
                              engine::Transform& target, const ToothRepairSettings& s) {
  // The x is local to the tray: -0.25 under a tray at x 0.3 comes to 0.05 in the world.
  GameObject& object = Child(world, tray, Numbered(Names::ImplantPrefix, index), {data.x, 0.0f, 0.0f});
  // This layer has to be in the camera's event mask for touches to find the implant; the defaults
  // agree, layer 8 and mask 1 << 8.
  object.SetLayer(s.implantLayer);
  const Vector3 size = SizeOf(data.type, s);
  Mesh(object, "ToothImplant");
  auto& collider = object.AddComponent<engine::BoxCollider>();
  // The size is set on the collider, not as the object's scale, because a scale here would also
  // resize the particle and trigger children added below.
  collider.size = size;
  object.AddComponent<MiniGameSystem::Utilities::InputEventHandler>();
  auto& input = object.AddComponent<GenericInputHandler>();

  auto& drag = object.AddComponent<ObjectDrag>();
  Common::Tune(drag, s.implantDrag);
  drag._inputHandler = &input;

  auto& implant = object.AddComponent<PlaceableObject>();
  Common::Tune(implant, s.implant);
  implant._typeOfObject = data.type;
  implant._objectDrag = &drag;
  implant._collider = &collider;
  implant._targetTransform = &target;
  implant._placeParticle = &Particles(world, object, Names::PlaceParticle, s.placeParticleLifetime);

  GameObject& triggerObject = Child(world, object, Names::ImplantTrigger);
  // Placement has a smaller box of its own on a child, 0.03 across by default, apart from the
  // full-sized collider on the implant itself.
  Common::KinematicTrigger<engine::BoxCollider>(triggerObject).size = s.implantTriggerSize;
  auto& trigger = triggerObject.AddComponent<PlaceableObjectTrigger>();
  trigger._resetRotationTime = s.implantTriggerResetTime;
  implant._placableObjectTrigger = &trigger;
  return implant;
}

StoneController& BuildStones(engine::World& world, GameObject& level, const ToothRepairSetUp& setUp,
                             const ToothRepairSettings& s) {
  Mesh(ChildAt(world, level, Names::StainedTeeth, s.stainedTeethPosition), "StainedTeeth");
  GameObject& parent = ChildAt(world, level, Names::Stones, {0.0f, 0.0f, 0.0f});
  auto& counter = parent.AddComponent<StoneController>();
  for (std::size_t i = 0; i < setUp.stones.size(); ++i) {
    // Stone positions are in world units, and the group they hang under stands at the origin.
    GameObject& object = ChildAt(world, parent, Numbered(Names::StonePrefix, i), setUp.stones[i]);
    Mesh(object, "TartarStone");
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.useGravity = s.stoneUsesGravity;
    auto& stone = object.AddComponent<StoneBehaviour>();
    Common::Tune(stone, s.stone);
    // This box is both the contact area and the arming switch. It is not disarmed here:
    // StoneController::Init does that through StoneBehaviour::Init.
    stone._collider = &Common::BoxTrigger(object, s.stoneSize);
    stone._rigidbody = &body;
    stone._particle = &Particles(world, object, "StoneParticle", s.stoneParticleLifetime);
    // Joining this list is what makes a stone count: StoneController::Init takes the list's size
    // as its total, 3 for the default normal set-up and 4 for the rewarded one.
    counter._stoneBehaviours.emplace_back(&stone);
  }
  return counter;
}

// The two parts of a gum half needed after it is built: the renderer goes to the controller, the
// surface to the brush. The pointers do not own the components, which belong to the gum's object.
struct Gum {
  engine::SkinnedMeshRenderer* renderer;
  engine::paint::PaintSurface* surface;
};

// `painted` is the controller method to call when this half is done, which lets one builder serve
// both the upper and the lower gum.
Gum BuildGum(engine::World& world, GameObject& level, std::string_view name, Vector3 position, Controller& controller,
             void (Controller::*painted)(), const ToothRepairSettings& s) {
  GameObject& object = ChildAt(world, level, name, position);
  object.transform().SetEulerAngles(s.gumAngles);
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.SetSharedMaterial(ColouredMaterial("Plaque", s.plaqueColor));
  auto& surface = object.AddComponent<engine::paint::PaintSurface>();
  surface.size = s.gumSize;
  surface.width = s.gumTexelsX;
  surface.height = s.gumTexelsY;
  // The paint starts from the same colour as the material above, so the two must be changed
  // together.
  surface.baseColor = s.plaqueColor;
  auto& counter = object.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  auto& behaviour = object.AddComponent<Paint::ChangeCounterBehaviour>();
  behaviour.Counter = &counter;
  // Read after width and height are set, since the threshold depends on them: 20 by 4 texels at a
  // share of 0.8 make 64.
  behaviour.PaintValue = s.gumPaintShare * static_cast<float>(surface.TexelCount());
  behaviour._trend = Paint::Trend::Ascending;
  behaviour._onPaintEnd.Add(&controller, painted);
  return {&renderer, &surface};
}

DentistBrushController& BuildBrush(engine::World& world, GameObject& level, GenericInputHandler& input, const Gum& up,
                                   const Gum& down, const ToothRepairSettings& s) {
  // The brush starts its slide distance along +x from where it works; the scaler is offset along
  // -x instead.
  const Vector3 start = s.brushWorkPosition + Vector3{s.brush._slideDistance, 0.0f, 0.0f};
  GameObject& object = ChildAt(world, level, Names::Brush, start);
  auto& brush = object.AddComponent<DentistBrushController>();
  // Drag limits, tool values and head values come from three structs, each assigned separately.
  // The default limits take in the work position: x 1.87 lies within 1.76 to 1.98, z 5.645 within
  // 5.62 to 5.67.
  Common::Tune(brush, s.brushDrag);
  Common::Tune(brush, s.brush);
  Common::Tune(brush, s.brushHead);
  brush._inputHandler = &input;
  brush._movingObject = &object;
  // The target is a child of the level, not of the brush, so it stays put while the brush moves.
  brush._targetPosWithoutLerp = &ChildAt(world, level, "DentBrushTarget", s.brushWorkPosition).transform();

  GameObject& model = Child(world, object, Names::BrushModel);
  Mesh(model, "DentBrush");
  auto controller = std::make_shared<engine::AnimatorController>("DentBrush");
  // The clip and the state both take their name from DentistBrushController::WorkingState, so
  // renaming it there keeps the animator in step.
  controller->AddClip(Common::Clip("DentBrushIdle", s.brushClipLength))
      .AddClip(Common::Clip(std::string(DentistBrushController::WorkingState), s.brushClipLength))
      .AddState(Common::LoopState("Idle", "DentBrushIdle"))
      .AddState(Common::LoopState(std::string(DentistBrushController::WorkingState),
                                  std::string(DentistBrushController::WorkingState)))
      .SetDefaultState("Idle");
  brush._brushAnim = &model.AddComponent<engine::Animator>(controller);
  brush._dentBrush = &model;

  GameObject& collider = Child(world, object, Names::BrushCollider);
  collider.AddComponent<engine::SphereCollider>().radius = s.brushColliderRadius;
  collider.GetComponent<engine::SphereCollider>()->isTrigger = true;
  brush._collider = &collider;

  GameObject& sphere = Child(world, object, Names::BrushSphere);
  Mesh(sphere, "DentBrushSphere");
  auto& painter = sphere.AddComponent<engine::paint::PaintBrush>();
  // One painter covers both halves, so the same stroke can clean either of them.
  painter.surfaces = {up.surface, down.surface};
  painter.radius = s.brushRadius;
  painter.reach = s.brushReach;
  painter.color = s.cleanGumColor;
  sphere.SetActive(false);  // on arrival
  brush._sphere = &sphere;
  return brush;
}

// Unlike the brush, the scaler hangs under the root and is built once, so both set-ups share it
// and hiding one of them does not hide the tool.
DentistToolController& BuildScaler(engine::World& world, GameObject& root, GenericInputHandler& input,
                                   const ToothRepairSettings& s) {
  const Vector3 start = s.scalerWorkPosition - Vector3{s.scaler._slideDistance, 0.0f, 0.0f};
  GameObject& object = ChildAt(world, root, Names::Scaler, start);
  object.transform().SetLocalEulerAngles(s.scalerAngles);
  auto& scaler = object.AddComponent<DentistToolController>();
  Common::Tune(scaler, s.scalerDrag);
  Common::Tune(scaler, s.scaler);
  scaler._inputHandler = &input;
  scaler._movingObject = &object;
  scaler._targetPosWithoutLerp = &ChildAt(world, root, "ScalerTarget", s.scalerWorkPosition).transform();
  Mesh(Child(world, object, Names::ScalerModel), "DentalScaler");
  GameObject& tip = Child(world, object, Names::ScalerTip);
  Mesh(tip, "DentalScalerTip");
  // This small sphere is what meets the stones' triggers and sets off
  // StoneBehaviour::OnTriggerEnter; while its object is inactive it can knock nothing off.
  Common::KinematicTrigger<engine::SphereCollider>(tip).radius = s.scalerTipRadius;
  tip.SetActive(false);  // on arrival
  scaler._collider = &tip;
  return scaler;
}

// Gives an object an animator with a single named state. Callers pass the Controller's own
// constants, so the state names cannot drift from the ones it declares.
engine::Animator& Animated(GameObject& object, const std::string& name, std::string_view state, float length) {
  return object.AddComponent<engine::Animator>(Common::TriggeredStates(name, {{std::string(state), length}}));
}

// One set-up under the level's variant object: its level data, gaps, tray, stones, gums and brush.
void BuildSetUp(engine::World& world, GameObject& variant, std::string_view name, const ToothRepairSetUp& setUp,
                Controller& controller, GenericInputHandler& input, const ToothRepairSettings& s) {
  GameObject& level = Child(world, variant, name);
  auto& data = level.AddComponent<ToothRepairLevelManager>();
  auto& places = level.AddComponent<ObjectPlacesController>();

  GameObject& boxer = ChildAt(world, level, Names::Boxer, s.boxerPosition);
  Mesh(boxer, "Boxer");
  controller._boxerAnims.emplace_back(&Animated(boxer, "Boxer", Controller::BoxerOutroState, s.outroClipLength));

  // Plain pointers for matching implants to gaps within this call; the lasting references are the
  // weak ones in the level data.
  std::vector<ObjectPlace*> gaps;
  for (std::size_t i = 0; i < setUp.gaps.size(); ++i) {
    gaps.push_back(&BuildGap(world, level, i, setUp.gaps[i], s));
    data._objectPlaces.emplace_back(gaps.back());
  }

  GameObject& tray = ChildAt(world, level, Names::Tray, s.trayPosition);
  Mesh(tray, "ImplantTray");
  controller._trayAnims.emplace_back(&Animated(tray, "Tray", Controller::TrayOutState, s.trayOutClipLength));
  // Counts the implants already matched, indexed by the type's value. Four slots cover values 0 to
  // 3, so a type with a higher value needs a longer vector.
  std::vector<std::size_t> usedOfType(4, 0);
  for (std::size_t i = 0; i < setUp.implants.size(); ++i) {
    const ToothRepairImplant& implant = setUp.implants[i];
    // The n-th implant of a size flies where the n-th gap of that size is.
    std::size_t seen = 0;
    // The fallback: an implant with no matching gap left gets its target at the tray's own
    // position.
    Vector3 at = tray.transform().position();
    // `seen` grows only on gaps of the right type. In the normal set-up Tooth1 fits gaps 0 and 3:
    // implant 1 has a used count of 0 and takes gap 0; implant 3 has a used count of 1, passes gap
    // 0 and takes gap 3 at x 0.58.
    for (const ObjectPlace* gap : gaps)
      if (gap->TypeOfPlace() == implant.type && seen++ == usedOfType[static_cast<std::size_t>(implant.type)]) {
        at = gap->transform().position();
        break;
      }
    // Raised only after the search, so the next implant of this type passes over one more gap.
    ++usedOfType[static_cast<std::size_t>(implant.type)];
    // The target belongs to the level, not the tray, so the tray's animation cannot carry it away
    // from the gap.
    GameObject& target = ChildAt(world, level, Numbered(Names::ImplantTargetPrefix, i), at);
    data._placeableObjects.emplace_back(&BuildImplant(world, tray, i, implant, target.transform(), s));
  }

  data._stoneController = &BuildStones(world, level, setUp, s);

  const Gum up = BuildGum(world, level, Names::GumUp, s.gumUpPosition, controller, &Controller::OnGumUpPainted, s);
  const Gum down =
      BuildGum(world, level, Names::GumDown, s.gumDownPosition, controller, &Controller::OnGumDownPainted, s);
  controller._gumUps.emplace_back(up.renderer);
  controller._gumDowns.emplace_back(down.renderer);
  controller._brushControllers.emplace_back(&BuildBrush(world, level, input, up, down, s));

  // The default normal set-up has no diamonds, so this loop adds nothing for it. _diamonds is
  // therefore a flat list, not one to index by set-up.
  for (std::size_t i = 0; i < setUp.diamonds.size(); ++i) {
    auto& diamond = Mesh(ChildAt(world, level, Numbered(Names::DiamondPrefix, i), setUp.diamonds[i]), "Diamond");
    auto material = std::make_shared<engine::Material>("Diamond");
    material->SetMainTexture("DiamondTexture");
    diamond.SetSharedMaterial(std::move(material));
    controller._diamonds.emplace_back(&diamond);
  }
  // The clean materials are only stored with the controller here; the gum renderers still carry
  // plaque at this point.
  controller._tooths.push_back(ColouredMaterial("CleanTooth", setUp.toothColor));
  controller._gums.push_back(ColouredMaterial("CleanGum", setUp.gumColor));
  controller._objectPlacesControllers.emplace_back(&places);
  // BuildToothRepair reaches the set-up it has just built through _levels.back(), so each call
  // must add exactly one entry.
  controller._levels.emplace_back(&data);
}

}  // namespace

GameObject& BuildToothRepair(engine::World& world, const ToothRepairSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<ToothRepairMiniGameManager>(world, Opening, s);
  camera.transform().SetEulerAngles(s.cameraAngles);
  // One touch area feeds the scaler and every brush; the implants have input handlers of their own
  // and do not depend on it.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  input.gameObject().SetActive(false);  // the tools' stages

  auto& controller = Child(world, root, "ToothRepairController").AddComponent<Controller>();
  Common::Tune(controller, s.controller);
  manager._controller = &controller;
  controller._gameCamera = &camera;
  controller._gameCanvas = &Common::GameCanvas(world, root, Names::Canvas);
  controller._input = &input.gameObject();
  controller._cameraAnim =
      &Animated(camera.gameObject(), "ToothRepairCamera", Controller::CameraOutroState, s.outroClipLength);
  controller._toolController = &BuildScaler(world, root, input, s);

  // The level's one variant object holds both set-ups; the rewarded one waits hidden.
  for (const ToothRepairLevel& level : s.levels) {
    GameObject& variant = Child(world, root, Common::VariantObjectName(level.id));
    // The order matters: normal lands at index 0 and rewarded at index 1 of the controller's
    // lists, and the line that hides the rewarded set-up expects it to be the last one added.
    BuildSetUp(world, variant, Names::NormalLevel, s.normal, controller, input, s);
    BuildSetUp(world, variant, Names::RewardedLevel, s.rewarded, controller, input, s);
    controller._levels.back()->gameObject().SetActive(false);
  }
  // Item 1 is the rewarded set-up: the offers and the wheel show it.
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  // Points at the last level's rewarded set-up, the only one with the default single level. The
  // level list must not be empty, because back() on an empty vector is undefined.
  manager.RewardedSceneObjectsHideable.Object = {&controller._levels.back()->gameObject()};
  return root;
}

// Takes the settings by value and moves them on with the builder function, so a caller can tune
// its own copy first.
engine::Prefab ToothRepairTemplate(ToothRepairSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::ToothRepair, &BuildToothRepair, std::move(settings));
}

}  // namespace MiniGames::ToothRepair_Minigame
