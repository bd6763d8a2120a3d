/*
 * Builds the mini-game's scene as objects and components and fills in the references the
 * components use while it plays. BuildEyeTest first makes what the levels share: root, manager,
 * camera, touch area, woman and worn sunglasses. Then, for each level set-up, it builds a
 * phoropter, broken sunglasses, a hammer and a lens case, and stores them in that level's
 * EyeTestLevelManager, which joins the manager's list. Layout and tuning come from
 * EyeTestSettings. EyeTestTemplate wraps the build as a prefab.
 */
#include "minigames/eye_test/EyeTestTemplate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/eye_test/EyeTestAnimEvent.h"
#include "minigames/eye_test/EyeTestCamBehaviour.h"
#include "minigames/eye_test/EyeTestGlassController.h"
#include "minigames/eye_test/EyeTestHammerBehaviour.h"
#include "minigames/eye_test/EyeTestHammerController.h"
#include "minigames/eye_test/EyeTestLevelManager.h"
#include "minigames/eye_test/EyeTestMinigameManager.h"
#include "minigames/eye_test/EyeTestPhoropterController.h"
#include "minigames/eye_test/EyeTestSunglassesBehaviour.h"
#include "minigames/eye_test/EyeTestWomanBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::EyeTest_Minigame {

using namespace EyeTestScripts;
namespace Names = EyeTestNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::EyeTest, Names::Root, Names::Camera};

namespace {

void Mesh(GameObject& object, std::string mesh) { object.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh); }

// An animator whose clip `clip` calls the scene's relay at `time` of it.
void RelayOn(engine::AnimatorController& controller, std::string_view clip, float time) {
  // Clips are matched by name, and a name that matches none adds no event and gives no error, so
  // `clip` must be spelt as the state was when the controller was made.
  for (engine::AnimationClip& c : controller.animationClips)
    if (c.name == clip) c.AddEvent(time, std::string(EyeTestAnimEvent::Function));
  controller.Refresh();
}

// The colour comes by value, so clearing its alpha below leaves the shared engine::Color constant
// as it is.
engine::SpriteRenderer& Glow(engine::World& world, GameObject& parent, const std::string& name, engine::Color color,
                             const EyeTestSettings& s) {
  auto& glow = Child(world, parent, name).AddComponent<engine::SpriteRenderer>();
  glow.sprite = "LensGlow";
  glow.size = s.glowSize;
  color.a = 0.0f;  // faded in when the wheel stops
  glow.color = color;
  return glow;
}

// One wheel of lenses at `local` in the phoropter, turned so that lens `layout.startLens` is in front.
EyeTestPhoropterController::Shaft BuildShaft(engine::World& world, GameObject& phoropter, GameObject& chart,
                                             const std::string& name, Vector3 local, const EyeTestWheelLayout& layout,
                                             const std::string& levelId, const EyeTestSettings& s) {
  EyeTestPhoropterController::Shaft shaft;
  shaft._angle = s.wheelAngle;
  GameObject& wheel = Child(world, phoropter, name, local);
  Mesh(wheel, "LensWheel");
  // The view point hangs on the phoropter and not on the wheel, so it stays at the top while the
  // lenses turn past it, yet still travels with the phoropter. The glows are its children for the
  // same reason.
  GameObject& view = Child(world, phoropter, name + "View", local + Vector3{0.0f, s.wheelRadius, 0.0f});
  shaft._transform = &wheel.transform();
  shaft._target = &view.transform();
  shaft._redGlow = &Glow(world, view, name + "RedGlow", engine::Color::red, s);
  shaft._greenGlow = &Glow(world, view, name + "GreenGlow", engine::Color::green, s);
  for (int i = 0; i < s.lensesPerWheel; ++i) {
    // The angle runs counterclockwise from the top: at radius 0.25 lens 0 is at (0, 0.25), lens 1
    // at (-0.217, -0.125) and lens 2 at (0.217, -0.125). Three steps of 120 degrees fill the
    // circle, so lensesPerWheel and wheelAngle must change together, or a step would stop on a
    // gap.
    const float phi = glm::radians(s.wheelAngle * static_cast<float>(i));
    GameObject& lens = Child(world, wheel, name + "Lens" + std::to_string(i),
                             {-s.wheelRadius * std::sin(phi), s.wheelRadius * std::cos(phi), 0.0f});
    Mesh(lens, "TrialLens");
    GameObject& vision = Child(world, chart, name + "Vision" + std::to_string(i));
    // The sharp chart marks the correct lens for the player; it has to follow the same index as
    // _correctLens below.
    vision.AddComponent<engine::SpriteRenderer>().sprite = i == layout.correctLens ? "ChartSharp" : "ChartBlurred";
    vision.SetActive(false);
    shaft._lensList.push_back({&lens.transform(), &vision});
  }
  // The list index equals the lens number, which the lookup below relies on. Out of range,
  // _correctLens stays empty, OnCorrectLens returns false, and the wheel can only glow red.
  if (layout.correctLens < 0 || layout.correctLens >= s.lensesPerWheel)
    engine::Debug::LogErrorFormat("EyeTest level {}: {} has no lens {}; it cannot be chosen", levelId, name,
                                  layout.correctLens);
  else
    shaft._correctLens = shaft._lensList[static_cast<std::size_t>(layout.correctLens)].lens;
  // Lens i sits 120 * i degrees round from the top, so turning the wheel back by as much puts it
  // at the view point: startLens 2 gives -240. A tap turns the left wheel by a further -120, to
  // the next lens, so in level Ka it goes from lens 0 to the correct lens 1 in one tap.
  wheel.transform().SetLocalEulerAngles({0.0f, 0.0f, -s.wheelAngle * static_cast<float>(layout.startLens)});
  return shaft;
}

EyeTestPhoropterController& BuildPhoropter(engine::World& world, GameObject& level, const EyeTestLevelSettings& data,
                                           const EyeTestSettings& s) {
  GameObject& object = ChildAt(world, level, Names::Phoropter, s.phoropterStart);
  Mesh(object, "Phoropter");
  auto& phoropter = object.AddComponent<EyeTestPhoropterController>();
  Common::Tune(phoropter, s.phoropter);
  // The chart belongs to the level and not to the phoropter, so it stays where it is while the
  // phoropter comes and goes. The views of both wheels are its children, drawn at the same place.
  GameObject& chart = ChildAt(world, level, "Chart", s.chartPosition);
  Mesh(chart, "EyeChart");
  // The Shaft is returned by value, and its tween callbacks keep a pointer to it, so it must rest
  // in its final member before its Init runs.
  phoropter._leftShaft =
      BuildShaft(world, object, chart, std::string(Names::LeftShaft), s.leftWheelLocal, data.left, data.id, s);
  phoropter._rightShaft =
      BuildShaft(world, object, chart, std::string(Names::RightShaft), s.rightWheelLocal, data.right, data.id, s);
  return phoropter;
}

EyeTestSunglassesBehaviour& BuildBrokenSunglasses(engine::World& world, GameObject& level,
                                                  const EyeTestLevelSettings& data, const EyeTestSettings& s) {
  GameObject& object = ChildAt(world, level, Names::BrokenSunglasses, s.sunglassesStart);
  Mesh(object, "SunglassesFrame");
  auto& sunglasses = object.AddComponent<EyeTestSunglassesBehaviour>();
  sunglasses._initPosition = s.sunglassesPosition;
  sunglasses._initTime = s.sunglassesTime;
  // The out point is a child of the level; under the frame it would move along with it.
  sunglasses._outPos = &ChildAt(world, level, "SunglassesOut", s.sunglassesOut).transform();
  // The list length becomes GetBrokenParts: 4 pieces in Ka, 6 in Kb and 8 in Kc.
  for (std::size_t i = 0; i < data.pieces.size(); ++i) {
    GameObject& piece =
        Child(world, object, std::string(Names::PiecePrefix) + std::to_string(i), {data.pieces[i], 0.0f});
    piece.SetLayer(BrokenGlassLayer);
    Mesh(piece, "BrokenGlass");
    Common::SolidBox(piece, s.pieceSize);
    sunglasses.brokenParts.emplace_back(&piece);
  }
  return sunglasses;
}

EyeTestHammerController& BuildHammer(engine::World& world, GameObject& level, const EyeTestSettings& s) {
  // The hammer gets a parent of its own, so the whole tool can be placed through the parent while
  // hammerLocal gives the hammer's offset inside it. That offset, (0.42, -0.3), must lie inside
  // the clamps of s.hammer, here -0.45 to 0.45 and -0.35 to 0.2.
  GameObject& parent = ChildAt(world, level, "HammerParent", s.hammerStart);
  GameObject& object = Child(world, parent, Names::Hammer, s.hammerLocal);
  Mesh(object, "Hammer");
  auto& hammer = object.AddComponent<EyeTestHammerController>();
  Common::Tune(hammer, s.hammer);
  hammer._hammerParent = &parent;
  hammer._camHelper = &ChildAt(world, level, "CamHelper", s.camHelperPosition).transform();

  GameObject& head = Child(world, object, Names::HammerHead);
  Common::KinematicTrigger<engine::BoxCollider>(head).size = s.hammerHeadSize;
  auto& behaviour = head.AddComponent<EyeTestHammerBehaviour>();
  behaviour._pushTime = s.pushTime;
  behaviour._animator = &head.AddComponent<engine::Animator>(
      Common::TriggeredStates("Hammer", {{std::string(EyeTestHammerBehaviour::HitTrigger), s.clipLength},
                                         {std::string(EyeTestHammerBehaviour::IdleTrigger), s.clipLength}}));
  auto& particle = Child(world, head, "HitParticle").AddComponent<engine::ParticleSystem>();
  // With looping and play-on-awake both off, the burst stays quiet until it is played, and then
  // runs once.
  particle.main.loop = false;
  particle.main.playOnAwake = false;
  behaviour._hitParticle = &particle;
  // One point serves all the pieces: it takes x and z from the place of the frame and only its
  // height from fallHeight, which gives (0, -1.2, -2).
  Vector3 fall = s.sunglassesPosition;
  fall.y = s.fallHeight;
  behaviour._targetPoint = &ChildAt(world, level, "FallPoint", fall).transform();
  hammer._hammerBehaviour = &behaviour;
  return hammer;
}

EyeTestGlassController& BuildLens(engine::World& world, GameObject& glassesCase, std::string_view name, float x,
                                  engine::Transform& slot, const EyeTestSettings& s) {
  GameObject& object = Child(world, glassesCase, name, {x, 0.0f, 0.0f});
  // The camera's eventMask holds layers 8 and 11, the touch area's and this one; a change of
  // lensLayer needs the same change in the mask.
  object.SetLayer(s.lensLayer);
  auto& collider = object.AddComponent<engine::BoxCollider>();
  collider.size = s.lensSize;
  auto& lens = object.AddComponent<EyeTestGlassController>();
  Common::Tune(lens, s.glass);
  lens._collider = &collider;
  lens._glassFitPosition = &slot;
  GameObject& model = Child(world, object, std::string(name) + "Model");
  Mesh(model, "NewLens");
  // Despite its name, _parent points to the model, a child of the object that carries the
  // collider.
  lens._parent = &model.transform();
  return lens;
}

}  // namespace

GameObject& BuildEyeTest(engine::World& world, const EyeTestSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<EyeTestMinigameManager>(world, Opening, s);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "EyeTestCanvas");
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._inputHandler = &input;
  auto camController =
      Common::TriggeredStates("EyeTestCamera", {{std::string(EyeTestCamBehaviour::BreakTrigger), s.clipLength},
                                                {std::string(EyeTestCamBehaviour::FinishTrigger), s.clipLength}});
  // The event sits at 0.05 of the Break clip, near its start, and reaches the EyeTestAnimEvent on
  // the camera object, whose handler calls TargetFov(true). The woman's Finish clip is set up the
  // same way with false.
  RelayOn(*camController, EyeTestCamBehaviour::BreakTrigger, s.fovEventTime);
  auto& cam = camera.gameObject().AddComponent<EyeTestCamBehaviour>();
  Common::Tune(cam, s.cam);
  cam._animator = &camera.gameObject().AddComponent<engine::Animator>(camController);
  cam._camera = &camera;
  // The camera closes in on the glasses as it breaks to the hammer stage...
  camera.gameObject().AddComponent<EyeTestAnimEvent>().OnTriggerEvent.Add(&cam, [c = &cam] { c->TargetFov(true); });

  GameObject& womanObject = ChildAt(world, root, Names::Woman, s.womanPosition);
  Mesh(womanObject, "Woman");
  auto womanController =
      Common::TriggeredStates("Woman", {{std::string(EyeTestWomanBehaviour::PhoropterIdleTrigger), s.clipLength},
                                        {std::string(EyeTestWomanBehaviour::IdleTrigger), s.clipLength},
                                        {std::string(EyeTestWomanBehaviour::FinishTrigger), s.clipLength}});
  RelayOn(*womanController, EyeTestWomanBehaviour::FinishTrigger, s.fovEventTime);
  auto& woman = womanObject.AddComponent<EyeTestWomanBehaviour>();
  woman._animator = &womanObject.AddComponent<engine::Animator>(womanController);
  // ...and draws back when she puts the repaired pair on.
  womanObject.AddComponent<EyeTestAnimEvent>().OnTriggerEvent.Add(&cam, [c = &cam] { c->TargetFov(false); });
  GameObject& worn = Child(world, womanObject, Names::WornSunglasses, s.wornSunglassesLocal);
  Mesh(worn, "SunglassesFrame");
  // These four objects are built once, and the levels get copies of the weak lists, so what one
  // level switches on or off is seen by the others.
  std::vector<engine::Weak<GameObject>> brokenCells;
  std::vector<engine::Weak<GameObject>> cleanGlasses;
  for (const auto& [side, x] : {std::pair<const char*, float>{"Left", -s.lensOpening}, {"Right", s.lensOpening}}) {
    GameObject& broken = Child(world, worn, std::string("BrokenCell") + side, {x, 0.0f, 0.0f});
    Mesh(broken, "BrokenGlass");
    brokenCells.emplace_back(&broken);
    GameObject& clean = Child(world, worn, std::string("CleanGlass") + side, {x, 0.0f, 0.0f});
    Mesh(clean, "NewLens");
    clean.SetActive(false);
    cleanGlasses.emplace_back(&clean);
  }

  if (s.levels.empty()) engine::Debug::LogError("EyeTest template: no level set-ups; the game cannot start");
  GameObject& levels = Child(world, root, "Levels");
  // The levels join the manager's list in the order of s.levels, and the manager picks by index,
  // so reordering the settings changes which set-up an index plays.
  for (const EyeTestLevelSettings& data : s.levels) {
    GameObject& levelObject = Child(world, levels, Common::VariantObjectName(data.id));
    auto& level = levelObject.AddComponent<EyeTestLevelManager>();
    level._enterAnimWaitTime = data.enterAnimWaitTime;
    level._woman = &woman;
    level._camBehaviour = &cam;
    level._sunglasses = &worn;
    level._brokenCells = brokenCells;
    level._cleanGlasses = cleanGlasses;
    level._phoropterController = &BuildPhoropter(world, levelObject, data, s);
    auto& sunglasses = BuildBrokenSunglasses(world, levelObject, data, s);
    level._sunglassesBehaviour = &sunglasses;
    level._hammerController = &BuildHammer(world, levelObject, s);

    GameObject& glassesCase = ChildAt(world, levelObject, Names::Case, s.caseStart);
    // A turn about x leaves the x axis alone, so a lens at x -0.25 in the case lines up with its
    // slot at x -0.25 in the frame.
    glassesCase.transform().SetEulerAngles(s.caseRotation);
    Mesh(glassesCase, "LensCase");
    level._case = {&glassesCase, s.casePosition, s.caseTime};
    for (const auto& [name, x] : {std::pair<std::string_view, float>{Names::LeftLens, -s.lensOpening},
                                  std::pair<std::string_view, float>{Names::RightLens, s.lensOpening}}) {
      // The slot is a child of the frame, so it slides in with the frame and out again. Its name
      // is the lens name plus the suffix, such as LeftLensSlot.
      engine::Transform& slot =
          Child(world, sunglasses.gameObject(), std::string(name) + std::string(Names::SlotSuffix), {x, 0.0f, 0.0f})
              .transform();
      level._glasses.emplace_back(&BuildLens(world, glassesCase, name, x, slot, s));
    }
    manager._levels.emplace_back(&level);
  }
  return root;
}

// The settings come by value and are moved into the template, so a caller that changes its own
// copy later does not alter the prefab.
engine::Prefab EyeTestTemplate(EyeTestSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::EyeTest, &BuildEyeTest, std::move(settings));
}

}  // namespace MiniGames::EyeTest_Minigame
