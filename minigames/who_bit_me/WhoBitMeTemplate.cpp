/*
 * Builds the whole bite-treatment scene in code and hands it out as a template. The camera rig,
 * touch input, canvas panel, stage marks and charge bar are made once and lent to the level
 * set-ups through a struct of plain pointers. Each level then gets its own patient, cup, bites,
 * salve and epipen. The patient comes first because the cup and the bites are wired to it, and the
 * shared parts come before the levels that point to them. The tools start outside their working
 * places and inactive, and the builders store references so that the level can bring them in
 * later.
 */
#include "minigames/who_bit_me/WhoBitMeTemplate.h"

#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/who_bit_me/WhoBitMeMinigameManager.h"
#include "minigames/who_bit_me/WhoBiteBugWound.h"
#include "minigames/who_bit_me/WhoBiteCupBehaviour.h"
#include "minigames/who_bit_me/WhoBiteEpipenController.h"
#include "minigames/who_bit_me/WhoBiteLevelManager.h"
#include "minigames/who_bit_me/WhoBiteSalveBehaviour.h"
#include "minigames/who_bit_me/WhoBiteSalveController.h"
#include "minigames/who_bit_me/WhoBiteWoundedBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::WhoBitMe_Minigame {

using namespace WhoBitMeScripts;
namespace Names = WhoBitMeNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;

// The game type given here is the one WhoBitMeTemplate passes on as well, so a change has to be
// made in both places.
constexpr Common::MiniGameOpening Opening{MiniGameTypes::WhoBitMe, Names::Root, Names::Camera};

namespace {

// Counts from zero, so "Poison" with index 0 becomes "Poison0". The prefix is turned into a string
// first because a string_view cannot be joined with +.
std::string Numbered(std::string_view prefix, std::size_t index) { return std::string(prefix) + std::to_string(index); }

// Gives each listed trigger a clip of the same length, so the patient's four triggers at the
// default 1.0 make four one-second clips. Parameters other than triggers, such as "MotionTime",
// are added by the caller on the returned controller.
std::shared_ptr<engine::AnimatorController> Triggered(const std::string& name,
                                                      const std::vector<std::string_view>& triggers, float clipLength) {
  std::vector<Common::NamedClip> clips;
  for (std::string_view trigger : triggers) clips.push_back({std::string(trigger), clipLength});
  return Common::TriggeredStates(name, clips, clipLength);
}

// What every level set-up shares: the camera rig, the canvas's panel, marks and charge bar, the input.
struct SharedParts {
  // These pointers own nothing; the world's objects hold the parts, and the struct just carries
  // them from BuildShared to the level builders.
  GenericInputHandler* input;
  engine::Animator* camera;
  engine::Animator* panel;
  std::vector<engine::Animator*> marks;
  GameObject* chargeBar;
  engine::Image* chargeFill;
};

// Returns the image so the caller can go on setting it up, as the charge fill does. The sprite
// name is copied, so the view passed in need not outlive the call.
engine::Image& UiImage(GameObject& object, std::string_view sprite) {
  object.AddComponent<engine::RectTransform>();
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = std::string(sprite);
  image.raycastTarget = false;  // the touch area below takes every touch
  return image;
}

SharedParts BuildShared(engine::World& world, GameObject& root, engine::Camera& camera,
                        WhoBitMeMinigameManager& manager, const WhoBitMeSettings& s) {
  SharedParts parts{};
  // One animator moves the camera for every level. Its triggers follow the order of the treatment:
  // from arm to neck, from neck to leg, then the finish.
  parts.camera = &camera.gameObject().AddComponent<engine::Animator>(
      Triggered("Camera",
                {WhoBiteLevelManager::ArmToNeckTrigger, WhoBiteLevelManager::NeckToLegTrigger,
                 WhoBiteLevelManager::FinishTrigger},
                s.clipLength));
  parts.input = &Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._inputHandler = parts.input;

  engine::Canvas& canvas = Common::GameCanvas(world, root, Names::Canvas);
  manager._miniGameCanvas = &canvas;
  GameObject& panel = Child(world, canvas.gameObject(), Names::StagePanel);
  UiImage(panel, "StagePanel");
  parts.panel = &panel.AddComponent<engine::Animator>(
      Triggered("StagePanel", {WhoBiteLevelManager::OpenTrigger, WhoBiteLevelManager::CloseTrigger}, s.clipLength));
  // The default of 3 gives StageMark0 to StageMark2; zero builds none. The order in the vector is
  // the order in which each level receives the marks.
  for (int i = 0; i < s.stageMarks; ++i) {
    GameObject& mark = Child(world, panel, Numbered(Names::StageMarkPrefix, static_cast<std::size_t>(i)));
    UiImage(mark, "StageMark");
    auto& animator = mark.AddComponent<engine::Animator>(Common::TriggeredStates("StageMark", {}, s.clipLength));
    animator.SetEnabled(false);  // until its stage is done
    parts.marks.push_back(&animator);
  }
  GameObject& bar = Child(world, canvas.gameObject(), Names::ChargeBar);
  UiImage(bar, "EpipenChargeFrame");
  // The bar is hidden by zero scale and stays active, which suits the scale-in and scale-out timed
  // by the epipen's _barSeconds.
  bar.transform().SetLocalScale(engine::kZero);
  GameObject& fill = Child(world, bar, Names::ChargeFill);
  engine::Image& fillImage = UiImage(fill, "EpipenChargeFill");
  // The fill amount shows part of an image only in the Filled type, so the type is set along with
  // the vertical method. Starting at 0 leaves the frame empty.
  fillImage.type = engine::Image::Type::Filled;
  fillImage.fillMethod = engine::Image::FillMethod::Vertical;
  fillImage.SetFillAmount(0.0f);
  parts.chargeBar = &bar;
  parts.chargeFill = &fillImage;
  return parts;
}

WhoBiteWoundedBehaviour& BuildPatient(engine::World& world, GameObject& level, const WhoBitMeSettings& s) {
  GameObject& patient = ChildAt(world, level, Names::Patient, s.patientPosition);
  patient.AddComponent<engine::MeshRenderer>().mesh = "BittenPatient";
  auto controller = Triggered("Patient",
                              {WhoBiteWoundedBehaviour::SuctionTrigger, WhoBiteWoundedBehaviour::IdleTrigger,
                               WhoBiteWoundedBehaviour::IdleNeckTrigger, WhoBiteWoundedBehaviour::HappyTrigger},
                              s.clipLength);
  // The cup reads and writes the suction progress through this parameter, so it has to exist on
  // the controller; 0 is the untreated start.
  controller->AddFloat(std::string(WhoBiteWoundedBehaviour::MotionTimeParameter), 0.0f);
  auto& wounded = patient.AddComponent<WhoBiteWoundedBehaviour>();
  wounded._animator = &patient.AddComponent<engine::Animator>(controller);
  return wounded;
}

// Poison and redness hang on the arm and not on the cup, so they stay on the skin when the cup
// slides away. The cup's place here matters later too: its Init remembers it as the place to
// return to.
WhoBiteCupBehaviour& BuildCup(engine::World& world, GameObject& level, WhoBiteWoundedBehaviour& wounded,
                              const WhoBitMeSettings& s) {
  GameObject& arm = ChildAt(world, level, Names::Arm, s.armPosition);
  GameObject& object = Child(world, level, Names::SuctionCup, s.cupOutPosition);
  auto& cup = object.AddComponent<WhoBiteCupBehaviour>();
  Common::Tune(cup, s.cup);
  cup._wounded = &wounded;
  auto& mesh = object.AddComponent<engine::SkinnedMeshRenderer>();
  mesh.sharedMesh = "SuctionCup";
  cup._meshRenderer = &mesh;
  // The squeeze clip lasts _pumpSeconds, not the general clipLength, so it takes as long as the
  // suction tween of one tap (0.15 s by default).
  cup._animator =
      &object.AddComponent<engine::Animator>(Triggered("Cup", {WhoBiteCupBehaviour::SuckTrigger}, s.cup._pumpSeconds));
  for (std::size_t i = 0; i < s.poisonOffsets.size(); ++i) {
    GameObject& poison = Child(world, arm, Numbered(Names::PoisonPrefix, i), s.poisonOffsets[i]);
    poison.AddComponent<engine::MeshRenderer>().mesh = "PoisonDrop";
    poison.SetActive(false);  // drawn out by the suction
    cup._poisonObjects.push_back(&poison);
  }
  // Unlike the poison, the redness is visible from the start; the cup hides it once it has left.
  for (std::size_t i = 0; i < s.rednessOffsets.size(); ++i) {
    GameObject& redness = Child(world, arm, Numbered(Names::RednessPrefix, i), s.rednessOffsets[i]);
    auto& sprite = redness.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "BiteRedness";
    cup._sprites.push_back(&sprite);
  }
  object.SetActive(false);  // until its stage
  return cup;
}

// This is the step in which level set-ups differ: one bite is made per offset, and an empty list
// makes none. With the defaults, the first bite of "Ta" lies at (0, 2, 0) + (-0.45, 0.2, 0) =
// (-0.45, 2.2, 0) in the level's space.
void BuildBites(engine::World& world, GameObject& level, WhoBiteWoundedBehaviour& wounded,
                const WhoBitMeLevelSettings& levelSettings, const WhoBitMeSettings& s) {
  GameObject& neck = ChildAt(world, level, Names::Neck, s.neckPosition);
  for (std::size_t i = 0; i < levelSettings.biteOffsets.size(); ++i) {
    GameObject& object = Child(world, neck, Numbered(Names::BitePrefix, i), levelSettings.biteOffsets[i]);
    object.AddComponent<engine::SpriteRenderer>().sprite = "InsectBite";
    object.AddComponent<engine::BoxCollider>().size = s.biteSize;
    auto& bite = object.AddComponent<WhoBiteBugWound>();
    Common::Tune(bite, s.bite);
    auto controller = Triggered("Bite", {WhoBiteBugWound::HealTrigger}, s.clipLength);
    controller->AddFloat(std::string(WhoBiteBugWound::MotionTimeParameter), 0.0f);
    bite._bugBiteAnimator = &object.AddComponent<engine::Animator>(controller);
    GameObject& marker = Child(world, object, Numbered(Names::BiteMarkerPrefix, i));
    marker.AddComponent<engine::ParticleSystem>();
    marker.SetActive(false);  // shown with the bite stage
    bite._particle = &marker;
    // The level manager is not given the bites itself; this list on the patient is the link to
    // them.
    wounded._bugWounds.push_back(&bite);
  }
}

// The tool is three objects deep: the outer one is placed and switched on or off, the spray inside
// carries the controller, and the nozzle inside that follows both. At the default working depth of
// -0.3, the nozzle's offset of 0.3 brings it to depth 0, the middle of the bites' boxes.
WhoBiteSalveController& BuildSalve(engine::World& world, GameObject& level, const WhoBitMeSettings& s) {
  GameObject& parent = Child(world, level, Names::Salve, s.salveOutPosition);
  GameObject& spray = Child(world, parent, Names::SalveSpray);
  spray.AddComponent<engine::MeshRenderer>().mesh = "SalveSpray";
  auto& controller = spray.AddComponent<WhoBiteSalveController>();
  Common::Tune(controller, s.salve);
  controller._parent = &parent;
  GameObject& nozzleObject = Child(world, spray, Names::SalveNozzle, s.nozzleOffset);
  Common::KinematicTrigger<engine::SphereCollider>(nozzleObject).radius = s.nozzleRadius;
  auto& nozzle = nozzleObject.AddComponent<WhoBiteSalveBehaviour>();
  Common::Tune(nozzle, s.spray);
  auto& particles = nozzleObject.AddComponent<engine::ParticleSystem>();
  // Nothing sprays merely because the tool appears; looping then keeps the spray going once
  // started. At 40 particles a second living 0.4 s, about 16 are in the air at once.
  particles.main.playOnAwake = false;
  particles.main.loop = true;
  particles.main.startLifetime = engine::MinMaxCurve(s.sprayLifetime);
  particles.emission.rateOverTime = engine::MinMaxCurve(s.sprayRate);
  nozzle._particle = &particles;
  controller._salveBehaviour = &nozzle;
  parent.SetActive(false);  // until its stage
  return controller;
}

// Builds the leg and the pen together because they refer to each other's parts: the pen needs the
// leg's mesh, paint surface and target, and the leg takes its starting shape from the pen.
WhoBiteEpipenController& BuildEpipen(engine::World& world, GameObject& level, const SharedParts& shared,
                                     const WhoBitMeSettings& s) {
  GameObject& leg = ChildAt(world, level, Names::Leg, s.legPosition);
  auto& legMesh = leg.AddComponent<engine::SkinnedMeshRenderer>();
  legMesh.sharedMesh = "PatientLeg";
  legMesh.SetBlendShapeCount(2);
  auto& surface = leg.AddComponent<engine::paint::PaintSurface>();
  // By default 1.0 × 0.6 units are split into 20 × 12 texels, so a texel is 0.05 units square, the
  // same as the brush's default radius. Change size and texel counts together to keep texels
  // square.
  surface.size = s.legSurfaceSize;
  surface.width = s.legTexelsX;
  surface.height = s.legTexelsY;
  surface.baseColor = s.skinColor;
  // With the pen at this point, its tip offset of 0.3 cancels the point's -0.3, which puts the tip
  // at the leg's own depth.
  GameObject& point = Child(world, leg, Names::InjectionPoint, s.injectionPointOffset);

  GameObject& object = ChildAt(world, level, Names::Epipen, s.epipenOutPosition);
  auto& epipen = object.AddComponent<WhoBiteEpipenController>();
  Common::Tune(epipen, s.epipen);
  // The weight comes from the pen component and not from the settings, so this has to wait until
  // the component exists. Index 1 is the second of the leg's two blend shapes.
  legMesh.SetBlendShapeWeight(1, epipen._legWeight);
  auto& penMesh = object.AddComponent<engine::SkinnedMeshRenderer>();
  penMesh.sharedMesh = "Epipen";
  penMesh.SetBlendShapeCount(1);
  epipen._meshRenderer = &penMesh;
  epipen._legMesh = &legMesh;
  epipen._pomp = &Child(world, object, Names::EpipenPlunger, s.plungerOffset).transform();
  GameObject& tip = Child(world, object, Names::EpipenTip, s.tipOffset);
  auto& painter = tip.AddComponent<engine::paint::PaintBrush>();
  painter.surfaces.push_back(&surface);
  painter.radius = s.painterRadius;
  painter.reach = s.painterReach;
  painter.color = s.injectionMarkColor;
  painter.SetEnabled(false);  // paints only as the injection goes on
  epipen._painter = &painter;
  epipen._target = &point.transform();
  // The charge bar is the shared one on the canvas, so the epipens of all levels point to the same
  // bar. The injection bar below is made separately on each leg.
  epipen._barParent = shared.chargeBar;
  epipen._fillImage = shared.chargeFill;
  // The cast assigns just the settings part of the bar and leaves its other members alone; Wire
  // then connects it to the objects made for it.
  static_cast<Common::ProgressBarSettings&>(epipen._injectionBar) = s.injectionBar;
  epipen._injectionBar.Wire(Common::FillBar(world, leg, Names::InjectionBar, s.injectionBarOffset));
  object.SetActive(false);  // until its stage
  return epipen;
}

// The patient is built before the cup and the bites, which both take it as an argument. The id
// goes into the object's name, so each level needs its own.
WhoBiteLevelManager& BuildLevel(engine::World& world, GameObject& root, const SharedParts& shared,
                                const WhoBitMeLevelSettings& levelSettings, const WhoBitMeSettings& s) {
  GameObject& object = Child(world, root, Common::VariantObjectName(levelSettings.id));
  auto& level = object.AddComponent<WhoBiteLevelManager>();
  Common::Tune(level, s.flow);
  level._camAnim = shared.camera;
  level._uiAnim = shared.panel;
  for (engine::Animator* mark : shared.marks) level._uiAnims.push_back(mark);
  WhoBiteWoundedBehaviour& wounded = BuildPatient(world, object, s);
  level._wounded = &wounded;
  level._cupBehaviour = &BuildCup(world, object, wounded, s);
  BuildBites(world, object, wounded, levelSettings, s);
  level._salveController = &BuildSalve(world, object, s);
  level._epipen = &BuildEpipen(world, object, shared, s);
  return level;
}

}  // namespace

GameObject& BuildWhoBitMe(engine::World& world, const WhoBitMeSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<WhoBitMeMinigameManager>(world, Opening, s);
  const SharedParts shared = BuildShared(world, root, camera, manager, s);
  // The manager picks a level by its index in this list, so the order of the settings decides what
  // is played: by default 0 is "Ta", 1 is "Tb" and 2 is "Tc".
  for (const WhoBitMeLevelSettings& level : s.levels)
    manager._levels.push_back(&BuildLevel(world, root, shared, level, s));
  return root;
}

// The settings are taken by value and moved on, so the caller's own object is neither changed nor
// needed afterwards.
engine::Prefab WhoBitMeTemplate(WhoBitMeSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::WhoBitMe, &BuildWhoBitMe, std::move(settings));
}

}  // namespace MiniGames::WhoBitMe_Minigame
