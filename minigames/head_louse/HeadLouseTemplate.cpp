/*
 * Assembles the lice scene from one settings object and connects its parts. BuildHeadLouse makes
 * the camera, follower, input and canvas first, then the patient and the lice, then the two
 * stages, and last the flow that holds both stages. Each stage is passed to a tool builder, which
 * fills in the stage's controller, trigger behaviour and camera pivot. Both tools listen to one
 * input handler, and both stages share one follower and one louse count. The order matters because
 * a part has to exist before another can be pointed at it.
 */
#include "minigames/head_louse/HeadLouseTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/head_louse/CombBehaviour.h"
#include "minigames/head_louse/CombController.h"
#include "minigames/head_louse/CombStageManager.h"
#include "minigames/head_louse/HeadLouseBar.h"
#include "minigames/head_louse/HeadLouseCameraFollower.h"
#include "minigames/head_louse/HeadLouseCleaningMinigameManager.h"
#include "minigames/head_louse/HeadLouseGameplayManager.h"
#include "minigames/head_louse/Headlouse.h"
#include "minigames/head_louse/MagnifierBehaviour.h"
#include "minigames/head_louse/MagnifierController.h"
#include "minigames/head_louse/MagnifierStageManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MiniGames::HeadLouse_Minigame {

using namespace HeadLouseScripts;
namespace Names = HeadLouseNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

// MiniGameRoot takes the type and the two names from this one value; HeadLouseTemplate must
// register the same type.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::HeadLouse, Names::Root, Names::Camera};
using Common::ChildAt;
using engine::GameObject;

namespace {

// A camera target that looks where the camera looks at rest, under a tool's pivot.
GameObject& CameraTarget(engine::World& world, GameObject& parent, std::string_view name, const HeadLouseSettings& s) {
  // As a child of the tool's pivot, the target travels with the tool, so a follower aimed at it
  // keeps up without knowing the tool.
  GameObject& target = Child(world, parent, name);
  // The angles are local, so any turn of the parent is added to them.
  target.transform().SetLocalEulerAngles(s.cameraAngles);
  return target;
}

// Gives an object a skinned mesh that Headlouse::Move can drive. The big and the small louse both
// come through here, so the same wiggle code works on either.
engine::SkinnedMeshRenderer& Wiggler(GameObject& object, std::string_view mesh) {
  auto& renderer = object.AddComponent<engine::SkinnedMeshRenderer>();
  renderer.sharedMesh = std::string(mesh);
  // Move writes the weight of shape 0, so there must be at least one shape.
  renderer.SetBlendShapeCount(1);
  return renderer;
}

// Builds one louse as a parent with the collider and the Headlouse component, and the big and
// small bodies as children. The bodies can then be shown, hidden or scaled separately while the
// collider stays as it is.
Headlouse& BuildLouse(engine::World& world, GameObject& lice, int index, engine::Vector3 position,
                      const engine::MaterialPtr& overlay, const HeadLouseSettings& s) {
  // The index keeps the names apart: the first louse gets the prefix followed by 0, the next one
  // 1.
  GameObject& object = ChildAt(world, lice, std::string(Names::LousePrefix) + std::to_string(index), position);
  // Headlouse::Met rejects a collider on any other layer, so without this neither tool's trigger
  // could find the louse through it.
  object.SetLayer(Headlouse::Layer);
  object.AddComponent<engine::BoxCollider>().size = s.louseSize;
  // Has to be on the same object as the collider, because Met looks for the component on the
  // object it touched.
  auto& louse = object.AddComponent<Headlouse>();
  Common::Tune(louse, s.louse);
  GameObject& big = Child(world, object, Names::BigLouse);
  louse._bigLouse = &big;
  louse._meshRendererBig = &Wiggler(big, "BigLouse");
  // The small body stays still until OnCollect starts its wiggle; Headlouse::Start moves only the
  // big one.
  GameObject& small = Child(world, object, Names::SmallLouse);
  small.transform().SetLocalScale(s.smallLouseScale);
  louse._smallLouse = &small;
  louse._meshRendererSmall = &Wiggler(small, "SmallLouse");
  small.SetActive(false);  // shown once spotted
  auto& spot = Child(world, object, "SpotParticles").AddComponent<engine::ParticleSystem>();
  // The burst waits for OnSpot to play it and, with looping off, runs once.
  spot.main.playOnAwake = false;
  spot.main.loop = false;
  louse._spotParticle = &spot;
  // The same material pointer goes to each louse; it is put on the small body only at collection.
  louse._overlayMaterial = overlay;
  return louse;
}

// A drag tool at the world origin with its raw target and moving point, and the object under the
// moving point that waits out of view (at `startX`) until the entrance slides it in.
template <typename Tool>
struct ToolRig {
  Tool* tool;
  GameObject* sliding;
};

// Builds what the two tools have in common. The target and the moving point are siblings under the
// tool, and the sliding object hangs under the moving point, so the slide's offset and the drag's
// position add up instead of overwriting each other. The caller stores the sliding object itself,
// since the controllers keep it under different field names.
template <typename Tool, typename Extra>
ToolRig<Tool> BuildRig(engine::World& world, GameObject& root, GenericInputHandler& input, std::string_view name,
                       std::string_view slidingName, float startX, const Common::DragToolSettings& drag,
                       const Extra& extra, const Common::ToolSlide& entrance, const Common::ToolSlide& exit) {
  GameObject& object = ChildAt(world, root, name, engine::kZero);
  auto& tool = object.AddComponent<Tool>();
  // The drag settings and the tool's own settings are separate bases of the controller, hence two
  // calls.
  Common::Tune(tool, drag);
  Common::Tune(tool, extra);
  tool._entrance = entrance;
  tool._exit = exit;
  tool._inputManager = &input;
  // Child names grow from the tool's name: "Magnifier" gives "MagnifierTarget" and
  // "MagnifierMoving".
  tool._targetPosWithoutLerp = &Child(world, object, std::string(name) + "Target").transform();
  GameObject& moving = Child(world, object, std::string(name) + "Moving");
  tool._movingObject = &moving;
  // startX is relative to the moving point, so the object begins that far to the side wherever the
  // point is.
  return {&tool, &Child(world, moving, slidingName, {startX, 0.0f, 0.0f})};
}

// Nests the glass in three levels: the outer parent slides, the pivot inside it tilts, and the
// innermost object carries the mesh and the trigger. Slide and tilt therefore act on different
// transforms. The tool stays active, because its own Start begins the work.
MagnifierController& BuildMagnifier(engine::World& world, GameObject& root, GenericInputHandler& input,
                                    MagnifierStageManager& stage, const HeadLouseSettings& s) {
  const auto rig = BuildRig<MagnifierController>(world, root, input, "Magnifier", Names::GlassParent, s.glassStartX,
                                                 s.magnifierDrag, s.magnifier, s.magnifierEntrance, s.magnifierExit);
  MagnifierController& magnifier = *rig.tool;
  magnifier._glassParent = rig.sliding;
  GameObject& pivot = Child(world, *rig.sliding, "MagnifierPivot");
  magnifier._magnifierPivot = &pivot;

  GameObject& glass = Child(world, pivot, Names::Glass);
  glass.AddComponent<engine::MeshRenderer>().mesh = "MagnifyingGlass";
  // The trigger and MagnifierBehaviour share this object, so the contact reaches OnTriggerEnter
  // there.
  Common::KinematicTrigger<engine::BoxCollider>(glass).size = s.glassTriggerSize;
  auto& behaviour = glass.AddComponent<MagnifierBehaviour>();
  Common::Tune(behaviour, s.glass);

  stage._magnifierController = &magnifier;
  stage._magnifierBehaviour = &behaviour;
  // HeadLouseStageBase::Initialize aims the camera at this pivot; lying under the tilting pivot,
  // it moves with the glass.
  stage._pivot = &CameraTarget(world, pivot, "MagnifierCameraTarget", s).transform();
  return magnifier;
}

// Builds the comb like the magnifier, but with the trigger on the teeth rather than on the whole
// model, so the handle collects nothing.
CombController& BuildComb(engine::World& world, GameObject& root, GenericInputHandler& input, CombStageManager& stage,
                          const HeadLouseSettings& s) {
  const auto rig = BuildRig<CombController>(world, root, input, "Comb", Names::CombPivot, s.combStartX, s.combDrag,
                                            s.comb, s.combEntrance, s.combExit);
  CombController& comb = *rig.tool;
  GameObject& pivot = *rig.sliding;
  comb._combPivot = &pivot;
  GameObject& model = Child(world, pivot, "CombModel");
  model.AddComponent<engine::MeshRenderer>().mesh = "Comb";
  comb._comb = &model;

  GameObject& teeth = Child(world, model, Names::CombTeeth, s.combTeethPosition);
  Common::KinematicTrigger<engine::BoxCollider>(teeth).size = s.combTriggerSize;
  auto& behaviour = teeth.AddComponent<CombBehaviour>();
  Common::Tune(behaviour, s.combTeeth);
  // A child of the teeth, so whatever is attached to it moves along with them.
  behaviour._collectParent = &Child(world, teeth, "CollectPoint").transform();
  Common::Tune(behaviour._progressBar, s.combBar);
  // The bar hangs from the pivot, not from the model, so it follows the tool but not a movement of
  // the model alone.
  behaviour._progressBar.Wire(Common::FillBar(world, pivot, Names::CombBar, s.combBarPosition));

  stage._combController = &comb;
  stage._combBehaviour = &behaviour;
  stage._pivot = &CameraTarget(world, pivot, "CombCameraTarget", s).transform();
  comb.gameObject().SetActive(false);  // shown with its stage
  return comb;
}

// Builds the on-screen counter in its empty state: no fill and a count of zero. The magnifier
// stage advances it through HeadLouseBar::OnCollected.
HeadLouseBar& BuildCounter(engine::World& world, engine::Canvas& canvas, const HeadLouseSettings& s) {
  GameObject& object = Child(world, canvas.gameObject(), Names::Counter);
  object.AddComponent<engine::RectTransform>();
  auto& bar = object.AddComponent<HeadLouseBar>();
  Common::Tune(bar, s.counter);
  GameObject& fill = Child(world, object, "Fill");
  fill.AddComponent<engine::RectTransform>();
  auto& image = fill.AddComponent<engine::Image>();
  image.sprite = "HeadLouseBarFill";
  // The fill amount shows only on an image of the Filled type; Horizontal makes it grow sideways.
  image.type = engine::Image::Type::Filled;
  image.fillMethod = engine::Image::FillMethod::Horizontal;
  image.SetFillAmount(0.0f);
  // Neither the fill nor the label below takes pointer hits, so a drag can pass over the counter.
  image.raycastTarget = false;
  bar._fillBar = &image;
  GameObject& label = Child(world, object, "Amount");
  label.AddComponent<engine::RectTransform>();
  auto& text = label.AddComponent<engine::Text>();
  // The suffix comes from HeadLouseBar's own constant, so it is not spelled out a second time
  // here.
  text.text = "0" + std::string(HeadLouseBar::OutOf);
  text.raycastTarget = false;
  bar._amount = &text;
  return bar;
}

}  // namespace

// Builds the scene under a new root and returns that root. References between parts are plain
// field assignments, so a new part must be created after what it points to and before what points
// to it.
GameObject& BuildHeadLouse(engine::World& world, const HeadLouseSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<HeadLouseCleaningMinigameManager>(world, Opening, s);
  camera.transform().SetEulerAngles(s.cameraAngles);
  // Camera and patient get the same trigger name and the same clip length, so one finish can run
  // on both for equally long.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController(
      "HeadLouseCamera", {std::string(HeadLouseGameplayManager::FinishTrigger)}, s.finishClipLength));
  cameraAnimator.SetEnabled(false);  // the follower holds the camera until the finish
  auto& follower = camera.gameObject().AddComponent<HeadLouseCameraFollower>();
  Common::Tune(follower, s.cameraFollow);
  follower._animator = &cameraAnimator;
  // The rest point hangs from the root, not from the camera; under the camera it would move along
  // and could not mark the place to return to.
  GameObject& rest = ChildAt(world, root, "CameraRest", s.camera.position);
  rest.transform().SetEulerAngles(s.cameraAngles);
  follower._initialTransform = &rest.transform();
  // Gives the follower a target before the first stage names its own.
  follower.TargetToFollow = &rest.transform();
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  auto& canvas = Common::GameCanvas(world, root, "HeadLouseCanvas");
  manager._miniGameCanvas = &canvas;

  GameObject& head = ChildAt(world, root, Names::Head, s.headPosition);
  head.AddComponent<engine::MeshRenderer>().mesh = "PatientHead";
  auto& patientAnimator = head.AddComponent<engine::Animator>(Common::TriggerController(
      "HeadLousePatient", {std::string(HeadLouseGameplayManager::FinishTrigger)}, s.finishClipLength));

  // The lice hang from the root at zero, not from the head, so their positions in the settings are
  // scene positions and the head's animation does not carry them.
  GameObject& lice = ChildAt(world, root, Names::Lice, engine::kZero);
  auto overlay = std::make_shared<engine::Material>("LouseOverlay", "Unlit/Overlay");
  for (std::size_t i = 0; i < s.lice.size(); ++i) BuildLouse(world, lice, static_cast<int>(i), s.lice[i], overlay, s);
  auto& hairLice = Child(world, head, "LouseParticles").AddComponent<engine::ParticleSystem>();
  hairLice.main.playOnAwake = true;
  hairLice.main.loop = true;
  // The rate grows with the number of lice: 3 particles per louse and 10 lice give 30 a second.
  // The comb stage receives this system and is tuned with the same per-louse figure.
  hairLice.emission.rateOverTime =
      engine::MinMaxCurve(s.combStage._particlesPerLouse * static_cast<float>(s.lice.size()));

  // Taken from the list that was just built. A total above the real number of lice could not be
  // reached, and the stage would not complete.
  const int liceCount = static_cast<int>(s.lice.size());
  auto& magnifierStage = Child(world, root, "MagnifierStage").AddComponent<MagnifierStageManager>();
  Common::Tune(magnifierStage, s.magnifierClamp);
  magnifierStage.CameraFollower = &follower;
  magnifierStage._totalHeadLouses = liceCount;
  magnifierStage._headLouseBar = &BuildCounter(world, canvas, s);
  // Runs after the stage exists, because the builder writes the controller, behaviour and pivot
  // into it.
  BuildMagnifier(world, root, input, magnifierStage, s);

  auto& combStage = Child(world, root, "CombStage").AddComponent<CombStageManager>();
  Common::Tune(combStage, s.combClamp);
  Common::Tune(combStage, s.combStage);
  combStage.CameraFollower = &follower;
  combStage._totalHeadLouses = liceCount;
  // The comb stage needs the hair particles, so they are built before it.
  combStage._louseParticle = &hairLice;
  BuildComb(world, root, input, combStage, s);

  auto& flow = Child(world, root, "HeadLouseGameplay").AddComponent<HeadLouseGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._magnifierStage = &magnifierStage;
  flow._combStage = &combStage;
  flow._patientAnimator = &patientAnimator;
  // The manager reaches the stages through the flow; it gets no direct reference to them here.
  manager._gameplayManager = &flow;

  // Every level plays this one scene; each level's variant object only marks it.
  for (const HeadLouseLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));
  return root;
}

// Pairs the builder with its settings, which are taken by value and moved on, so later changes to
// the caller's object do not reach the template.
engine::Prefab HeadLouseTemplate(HeadLouseSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::HeadLouse, &BuildHeadLouse, std::move(settings));
}

}  // namespace MiniGames::HeadLouse_Minigame
