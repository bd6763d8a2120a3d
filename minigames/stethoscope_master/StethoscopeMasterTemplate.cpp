/*
 * Builds the whole scene in code and links its components by pointer. BuildStethoscopeMaster makes
 * the root, camera, touch area and canvas first, then the result table, the listening points, the
 * shirt and the stethoscope, and last the gameplay manager that receives them. The order matters
 * because each step takes what earlier ones returned: a point needs its organ icon, and the
 * stethoscope needs the points. One input handler is shared by the shirt and the stethoscope, and
 * the index of a point ties its position, icon and score label together.
 */
#include "minigames/stethoscope_master/StethoscopeMasterTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/stethoscope_master/BeatingPoint.h"
#include "minigames/stethoscope_master/CameraLookAt.h"
#include "minigames/stethoscope_master/OrganUI.h"
#include "minigames/stethoscope_master/StethoscopeBehaviour.h"
#include "minigames/stethoscope_master/StethoscopeController.h"
#include "minigames/stethoscope_master/StethoscopeMasterGameplayManager.h"
#include "minigames/stethoscope_master/StethoscopeMinigameManager.h"
#include "minigames/stethoscope_master/TshirtBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace MiniGames::StethoscopeMaster_Minigame {

using namespace StethoscopeMasterScripts;
namespace Names = StethoscopeMasterNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector2;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::StethoscopeMaster, Names::Root, Names::Camera};

namespace {

// Indices are used as they come, from zero: "OrganIcon" with 0 gives "OrganIcon0".
std::string Numbered(std::string_view name, std::size_t index) { return std::string(name) + std::to_string(index); }

// Both anchors get the same point, so the rect keeps a fixed size instead of stretching with its
// parent, and its position is measured from that anchor to its centre.
engine::RectTransform& Rect(GameObject& object, Vector2 anchor, Vector2 size, Vector2 at) {
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

// Plain pointers to components that live on the scene's objects; nothing here owns them. Both
// lists are in point order, so entry i of each belongs to point i.
struct TableObjects {
  engine::RectTransform* table;
  std::vector<OrganUI*> organs;
  std::vector<engine::Text*> scores;
};

// The result table waits off the canvas; one organ icon with its score label per point.
TableObjects BuildResultTable(engine::World& world, GameObject& canvas, const StethoscopeMasterSettings& s) {
  GameObject& tableObject = Child(world, canvas, Names::ResultTable);
  // The horizontal offset places the table at its start position; the gameplay manager later
  // receives this same rect as _stethoscopeResult.
  auto& table = Rect(tableObject, s.resultTableAnchor, s.resultTableSize, {s.resultTableStartX, 0.0f});
  auto& panel = tableObject.AddComponent<engine::Image>();
  panel.sprite = "ResultTable";
  panel.raycastTarget = false;
  TableObjects objects{&table, {}, {}};
  // Centres the row on the table: the first icon sits half the row's span to the left. With three
  // points and a spacing of 200 this is -200, so the icons land at -200, 0 and 200.
  const float first = -0.5f * s.organSpacing * static_cast<float>(s.points.size() - 1);
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    GameObject& organObject = Child(world, tableObject, Numbered(Names::Organ, i));
    // Each cell is exactly one spacing wide, so neighbours meet without overlapping, and as tall
    // as the table.
    Rect(organObject, {0.5f, 0.5f}, {s.organSpacing, s.resultTableSize.y},
         {first + s.organSpacing * static_cast<float>(i), 0.0f});
    auto& icon = organObject.AddComponent<engine::Image>();
    icon.sprite = Numbered("OrganIcon", i);
    icon.raycastTarget = false;
    GameObject& labelObject = Child(world, organObject, Numbered(Names::OrganScore, i));
    // The label fills its organ's cell, so the lower-centre alignment puts the score at the bottom
    // of the icon.
    labelObject.AddComponent<engine::RectTransform>().Stretch();
    auto& label = labelObject.AddComponent<engine::Text>();
    // Placeholder until a score is written. Two components hold this label: the OrganUI as _rate
    // and the gameplay manager in _organScores.
    label.text = "?/10";
    label.richText = true;
    label.alignment = engine::TextAnchor::LowerCenter;
    label.raycastTarget = false;
    auto& organ = organObject.AddComponent<OrganUI>();
    Common::Tune(organ, s.organ);
    organ._icon = &icon;
    organ._rate = &label;
    objects.organs.push_back(&organ);
    objects.scores.push_back(&label);
  }
  return objects;
}

// Makes the shirt and its hint hand as two separate children of the root, so hiding the hand
// leaves the shirt untouched.
TshirtBehaviour& BuildTshirt(engine::World& world, GameObject& root, GenericInputHandler& input, engine::Camera& camera,
                             const StethoscopeMasterSettings& s) {
  GameObject& object = ChildAt(world, root, Names::Tshirt, s.tshirtPosition);
  auto& shirt = object.AddComponent<engine::SkinnedMeshRenderer>();
  shirt.sharedMesh = "Tshirt";
  // The only shape, so it has index 0, which is the index TshirtBehaviour::LiftShape writes to. A
  // shape added before it would break the lift.
  shirt.SetBlendShapeNames({"Lift"});
  auto& behaviour = object.AddComponent<TshirtBehaviour>();
  Common::Tune(behaviour, s.tshirt);
  behaviour._tshirt = &shirt;
  behaviour._genericInputHandler = &input;
  GameObject& hand = Common::Meshed(ChildAt(world, root, Names::TutorialHand, s.tutorialHandPosition), "TutorialHand");
  // One looping state that is also the default: the swipe needs no trigger, and showing or hiding
  // the hand is just a matter of switching its object on or off.
  auto hint = std::make_shared<engine::AnimatorController>("TutorialHand");
  hint->AddClip(Common::Clip("TutorialHandSwipeUp", s.tutorialHandClipLength));
  hint->AddState(Common::LoopState("SwipeUp", "TutorialHandSwipeUp"));
  hint->SetDefaultState("SwipeUp");
  behaviour._tutorialHand = &hand.AddComponent<engine::Animator>(hint);
  hand.AddComponent<CameraLookAt>()._camera = &camera;
  hand.SetActive(false);  // shown a moment after the start
  return behaviour;
}

// The two components sit on different objects, the controller on the rig and the listening
// behaviour on the chest piece, so both are handed back for the gameplay manager.
struct StethoscopeObjects {
  StethoscopeController* controller;
  StethoscopeBehaviour* listening;
};

// Needs the finished points, since the listening behaviour keeps a handle to each. The chest piece
// and its target are siblings under the rig, while the compass, bar and particles are children of
// the chest piece and move with it.
StethoscopeObjects BuildStethoscope(engine::World& world, GameObject& root, GenericInputHandler& input,
                                    const std::vector<BeatingPoint*>& points, const StethoscopeMasterSettings& s) {
  GameObject& rig = ChildAt(world, root, Names::Stethoscope, {s.stethoscopeStartX, 0.0f, 0.0f});
  auto& stethoscope = rig.AddComponent<StethoscopeController>();
  // Two settings groups go into the same component, one for dragging and one for the stethoscope
  // itself.
  Common::Tune(stethoscope, s.stethoscopeDrag);
  Common::Tune(stethoscope, s.stethoscope);
  stethoscope._inputManager = &input;
  // The target starts at the same local position as the chest piece, so there is no gap between
  // the two when the scene opens.
  stethoscope._targetPosWithoutLerp = &Child(world, rig, "ChestPieceTarget", s.chestPieceLocal).transform();
  stethoscope._ears = &Common::Meshed(Child(world, rig, Names::Ears, s.earsLocal), "StethoscopeEars");

  GameObject& chestPiece = Common::Meshed(Child(world, rig, Names::ChestPiece, s.chestPieceLocal), "ChestPiece");
  stethoscope._movingObject = &chestPiece;
  Common::KinematicTrigger<engine::SphereCollider>(chestPiece).radius = s.chestPieceRadius;
  auto& listening = chestPiece.AddComponent<StethoscopeBehaviour>();
  Common::Tune(listening, s.listening);
  // Must be the layer the point objects are put on in BuildStethoscopeMaster; both read
  // s.pointLayer, so they change together.
  listening._pointLayer = s.pointLayer;
  listening._compass = &Common::Meshed(Child(world, chestPiece, Names::Compass, s.compassLocal), "CompassArrow");
  GameObject& barObject = Child(world, chestPiece, Names::LoadingBar, s.loadingBarLocal);
  // Scaled to zero, the bar cannot be seen until something scales it up.
  barObject.transform().SetLocalScale(engine::kZero);
  auto& bar = barObject.AddComponent<engine::SpriteRenderer>();
  bar.sprite = "ProgressBarFill";
  // A material made for this bar alone, so changing its fill touches no other sprite. It starts at
  // a fill of 1.
  auto material = std::make_shared<engine::Material>("ProgressBar", "Sprites/Fill");
  material->SetFloat(Common::FillProperty, 1.0f);
  bar.SetSharedMaterial(std::move(material));
  listening._loadingBar = &bar;
  listening._beatingParticle = &Common::IdleParticles(world, chestPiece, "BeatingParticles");
  // Keeps the points in index order, the same order as the icons and score labels.
  for (BeatingPoint* point : points) listening._beatingPoints.emplace_back(point);
  return {&stethoscope, &listening};
}

}  // namespace

// Returns the root with everything beneath it linked. The objects belong to the world; the local
// pointers and lists only carry them from one step to the next.
GameObject& BuildStethoscopeMaster(engine::World& world, const StethoscopeMasterSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<StethoscopeMinigameManager>(world, Opening, s);
  // The trigger name comes from the gameplay manager's own constant, so the animator and the code
  // that fires it cannot drift apart. The same holds for the clap trigger below.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController(
      "Camera", {std::string(StethoscopeMasterGameplayManager::CloseTrigger)}, s.characterClipLength));
  // The touch area hangs under the camera's object, so it moves with the camera.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  engine::Canvas& canvas = Common::GameCanvas(world, root, "StethoscopeMasterCanvas");
  manager._miniGameCanvas = &canvas;

  const std::vector<std::string> clap{std::string(StethoscopeMasterGameplayManager::ClapTrigger)};
  GameObject& patient = Common::Meshed(ChildAt(world, root, Names::Patient, s.patientPosition), "Patient");
  auto& patientAnimator =
      patient.AddComponent<engine::Animator>(Common::TriggerController("Patient", clap, s.characterClipLength));
  GameObject& doctor = Common::Meshed(ChildAt(world, root, Names::Doctor, s.doctorPosition), "Doctor");
  auto& doctorAnimator =
      doctor.AddComponent<engine::Animator>(Common::TriggerController("Doctor", clap, s.characterClipLength));

  // Built before the points because each point takes its icon from it. It makes one entry per
  // point, so table.organs[i] is valid throughout the loop below.
  const TableObjects table = BuildResultTable(world, canvas.gameObject(), s);
  std::vector<BeatingPoint*> points;
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    GameObject& object =
        Common::Meshed(ChildAt(world, root, Numbered(Names::BeatingPoint, i), s.points[i]), "ListeningPoint");
    // The listening behaviour is given this same layer to find points by; a point on another layer
    // would not match it.
    object.SetLayer(s.pointLayer);
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.radius = s.pointRadius;
    auto& point = object.AddComponent<BeatingPoint>();
    point._collider = &collider;
    point._tick = &Common::IdleParticles(world, object, "Tick");
    point._organUI = table.organs[i];
    if (i > 0) object.SetActive(false);  // each shows when it is the one to listen at
    // Hidden points are listed too, so the stethoscope knows them all from the start.
    points.push_back(&point);
  }

  auto& shirt = BuildTshirt(world, root, input, camera, s);
  const StethoscopeObjects stethoscope = BuildStethoscope(world, root, input, points, s);

  // Every level plays this one scene; each level's variant object only marks it.
  for (const StethoscopeMasterLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  // Made last, when all the components it refers to exist.
  auto& flow = Child(world, root, "StethoscopeMasterGameplay").AddComponent<StethoscopeMasterGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._tshirtBehaviour = &shirt;
  flow._stethoscopeController = stethoscope.controller;
  flow._stethoscopeBehaviour = stethoscope.listening;
  flow._stethoscopeResult = table.table;
  flow._patientAnimator = &patientAnimator;
  flow._cameraAnimator = &cameraAnimator;
  flow._doctorAnimator = &doctorAnimator;
  // Pushed in point order, so score i belongs to point i.
  for (engine::Text* score : table.scores) flow._organScores.emplace_back(score);
  return root;
}

// Hands over the builder function and its settings, not a built scene. The settings are taken by
// value and moved on, so the template does not depend on the caller's copy.
engine::Prefab StethoscopeMasterTemplate(StethoscopeMasterSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::StethoscopeMaster, &BuildStethoscopeMaster, std::move(settings));
}

}  // namespace MiniGames::StethoscopeMaster_Minigame
