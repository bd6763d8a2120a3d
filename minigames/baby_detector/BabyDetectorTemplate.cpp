/*
 * Builds the whole scene in code and wires its components by pointer. BuildBabyDetector makes what
 * the stages share first, namely the camera, both touch inputs and the belly, because the three
 * stage builders take them as arguments. Each builder puts its stage component under the level and
 * its visible objects under the root, then hands those objects to ClosedUntilStart. The gel hand
 * paints the belly that the spread stage counts, and the probe and its stage share one scan
 * sprite.
 */
#include "minigames/baby_detector/BabyDetectorTemplate.h"

#include <string>
#include <utility>

#include "minigames/baby_detector/BabyDetectorChain.h"
#include "minigames/baby_detector/BabyDetector_BottleBehaviour.h"
#include "minigames/baby_detector/BabyDetector_BottleInput.h"
#include "minigames/baby_detector/BabyDetector_BottleStage.h"
#include "minigames/baby_detector/BabyDetector_DetectionStage.h"
#include "minigames/baby_detector/BabyDetector_DetectorSprite.h"
#include "minigames/baby_detector/BabyDetector_DeviceController.h"
#include "minigames/baby_detector/BabyDetector_SpreadHand.h"
#include "minigames/baby_detector/BabyDetector_SpreadStage.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/stage_based/CameraRotator.h"
#include "minigames/stage_based/StageScene.h"
#include "minigames/stage_based/TriggerStates.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace MiniGames::BabyDetector {

namespace Names = BabyDetectorNames;
using Common::Child;
using engine::GameObject;
using engine::Vector3;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::BabyDetector, Names::Root, Names::Camera};
using StageBased::TriggerStates;

namespace {

// The stage component and the bottle live in different branches, so the two are joined by the
// pointers set here and not by the hierarchy.
BabyDetector_BottleStage& BuildBottle(engine::World& world, GameObject& root, GameObject& stages,
                                      BabyDetector_BottleInput& input, const BabyDetectorSettings& s) {
  auto& stage = Child(world, stages, "BottleStage").AddComponent<BabyDetector_BottleStage>();
  stage._input = &input;
  GameObject& bottleObject = Child(world, root, Names::Bottle, s.bottlePosition);
  bottleObject.AddComponent<engine::MeshRenderer>().mesh = "GelBottle";
  auto& bottle = bottleObject.AddComponent<BabyDetector_BottleBehaviour>();
  Common::Tune(bottle, s.bottle);
  bottle._bottleAnimator = &bottleObject.AddComponent<engine::Animator>(TriggerStates("GelBottle", {{"Exit", "Exit"}}));
  bottle._cap = &Child(world, bottleObject, Names::Cap, s.capOffset).transform();
  auto& gel = Child(world, bottleObject, "GelSquirt").AddComponent<engine::ParticleSystem>();
  // Otherwise the gel would squirt as soon as the object became active.
  gel.main.playOnAwake = false;
  bottle._gelParticle = &gel;
  auto& inBottle = Child(world, bottleObject, "GelInBottle").AddComponent<engine::SkinnedMeshRenderer>();
  inBottle.sharedMesh = "GelInBottle";
  inBottle.SetBlendShapeNames({"Amount"});
  bottle._blendedGelObject = &inBottle;
  stage._bottle = &bottle;
  // The cap, the squirt and the gel inside are children of the bottle, so the one entry covers
  // them.
  StageBased::ClosedUntilStart(stage, {&bottleObject});
  return stage;
}

// The brush and the counter must be given the same surface: the one colours the belly, the other
// measures that change for the stage.
BabyDetector_SpreadStage& BuildSpread(engine::World& world, GameObject& root, GameObject& stages,
                                      engine::paint::PaintSurface& belly, BabyDetector_SpreadInput& input,
                                      CameraRotator& rotator, const BabyDetectorSettings& s) {
  auto& stage = Child(world, stages, "SpreadStage").AddComponent<BabyDetector_SpreadStage>();
  Common::Tune(stage, s.spread);
  GameObject& handObject = Child(world, root, Names::Hand, s.handPosition);
  handObject.AddComponent<engine::MeshRenderer>().mesh = "GelHand";
  auto& hand = handObject.AddComponent<BabyDetector_SpreadHand>();
  Common::Tune(hand, s.hand);
  hand._input = &input;
  hand._cameraRotator = &rotator;
  hand._handAnimator = &handObject.AddComponent<engine::Animator>(
      TriggerStates("GelHand", {{"SecondStage", "Spreading"}, {"Exit", "Exit"}}));
  // The brush is a child of the hand and follows it without code of its own. By default the hand
  // is 0.08 above the belly and the reach is 0.12; a hand raised beyond the reach would leave no
  // gel.
  auto& brush = Child(world, handObject, "GelBrush").AddComponent<engine::paint::PaintBrush>();
  brush.surfaces.push_back(&belly);
  brush.radius = s.gelBrushRadius;
  brush.reach = s.gelBrushReach;
  brush.color = s.gelColor;
  auto& counter = Child(world, stage.gameObject(), "GelCounter").AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &belly;
  stage._painterCounter = &counter;
  stage._hand = &hand;
  // Placed 0.01 above the belly by default, so the two surfaces do not coincide. It hangs from the
  // root and is not among the objects given to ClosedUntilStart.
  auto& onBelly = Child(world, root, "GelOnBelly", s.gelBlobPosition).AddComponent<engine::SkinnedMeshRenderer>();
  onBelly.sharedMesh = "GelOnBelly";
  onBelly.SetBlendShapeNames({"Amount"});
  stage._blendedGelObject = &onBelly;
  StageBased::ClosedUntilStart(stage, {&handObject});
  return stage;
}

BabyDetector_DetectionStage& BuildDetection(engine::World& world, GameObject& root, GameObject& stages,
                                            BabyDetector_SpreadInput& input, const BabyDetectorSettings& s) {
  auto& stage = Child(world, stages, "DetectionStage").AddComponent<BabyDetector_DetectionStage>();
  // The controller sits on the rig and receives the probe as its rotation object, so the probe can
  // turn without turning the rig.
  GameObject& rig = Child(world, root, "ProbeRig");
  auto& device = rig.AddComponent<BabyDetector_DeviceController>();
  Common::Tune(device, s.probe);
  device._input = &input;
  GameObject& probe = Child(world, rig, Names::Probe, s.probePosition);
  probe.AddComponent<engine::MeshRenderer>().mesh = "UltrasoundProbe";
  device._rotationObject = &probe.transform();

  GameObject& screen = Child(world, root, Names::Screen, s.screenPosition);
  screen.transform().SetLocalEulerAngles(s.screenAngles);
  GameObject& image = Child(world, screen, Names::ScanImage);
  image.AddComponent<engine::SpriteRenderer>().sprite = "ScanImage";
  auto& scan = image.AddComponent<BabyDetector_DetectorSprite>();
  Common::Tune(scan, s.scan);
  // The mark and the scan image are both children of the screen, so the mark's offset, (0.15,
  // -0.1, 0) by default, is measured in the screen's own tilted space and moves with it.
  scan._detectorCorrectTransform = &Child(world, screen, Names::BabyMark, s.babyMark).transform();
  const Common::FillBarObjects fill = Common::FillBar(world, screen, Names::ScanFill, s.scanFillOffset, "ScanFill");
  // Sets the bar to full size whatever scale FillBar gave its parent.
  fill.parent->transform().SetLocalScale(engine::Vector3(1.0f));
  scan._fillRenderer = fill.fill;
  // The device and the stage hold the same sprite component, so what the probe does to the scan is
  // what the stage sees.
  device._screenDetector = &scan;
  stage._device = &device;
  stage._ultrason = &scan;
  // Both are needed: the probe hangs from the rig, while the image, the mark and the fill hang
  // from the screen.
  StageBased::ClosedUntilStart(stage, {&rig, &screen});
  return stage;
}

}  // namespace

GameObject& BuildBabyDetector(engine::World& world, const BabyDetectorSettings& s) {
  const auto [manager, root, camera] = StageBased::StageRoot<BabyDetector_MinigameManager>(world, Opening, s);
  GameObject& cameraObject = camera.gameObject();
  cameraObject.transform().SetLocalEulerAngles(s.cameraAngles);
  const auto [cameraAnimator, rotator] = StageBased::AddTurningCamera(camera, "BabyDetectorCamera", s.cameraRotator);
  rotator._targetRot = s.cameraAngles;  // its rest until the gel hand takes it
  // Both areas have the same size and layer by default, the bottle's at 0.9 from the camera and
  // the joystick's at 1.0, so a touch meets the bottle's first. Their layer, 8, has to agree with
  // the camera's eventMask of 1 << 8.
  GameObject& bottleArea = Common::TouchAreaObject(world, cameraObject, Names::BottleTouchArea, s.bottleTouchArea);
  auto& bottleInput = bottleArea.AddComponent<BabyDetector_BottleInput>();
  bottleInput._maxDelta = s.bottleMaxDelta;
  auto& spreadInput = Common::TouchAreaObject(world, cameraObject, Names::TouchArea, s.touchArea)
                          .AddComponent<BabyDetector_SpreadInput>();

  // The scan device and its rewarded variant: the host shows the one the player has chosen.
  for (std::string_view name : {Names::Device, Names::RewardedDevice}) {
    GameObject& device = Child(world, root, name, {0.5f, 0.2f, 0.4f});
    device.AddComponent<engine::MeshRenderer>().mesh = std::string(name);
    // Both start hidden; the manager's activation hooks show one of them.
    device.SetActive(false);
    // The loop's order fixes the indices: the standard device becomes entry 0 and the rewarded one
    // entry 1, which the manager's hooks and the hideable list below rely on.
    manager._rewardedObjects.push_back(&device);
  }
  manager._hasRewardedObjects = true;
  manager.RewardedObjectsShowIs3D = true;
  manager.RewardedSceneObjectsHideable.Object = {manager._rewardedObjects[1]};

  // The belly: flat, its texture's plane turned to face up.
  GameObject& bellyObject = Child(world, root, Names::Belly);
  bellyObject.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  bellyObject.AddComponent<engine::MeshRenderer>().mesh = "Belly";
  auto& belly = bellyObject.AddComponent<engine::paint::PaintSurface>();
  belly.size = s.bellySize;
  // The default counts give square texels: 0.8 / 32 and 0.7 / 28 are both 0.025. Change size and
  // counts together to keep them so; the brush radius of 0.12 then spans almost five texels.
  belly.width = s.bellyTexelsX;
  belly.height = s.bellyTexelsY;
  belly.baseColor = s.skinColor;

  auto& gameplay = Child(world, root, "Gameplay").AddComponent<BabyDetector_Gameplay>();
  manager._gameplay = &gameplay;
  for (const BabyDetectorLevelSettings& variant : s.levels) {
    auto& level =
        Child(world, gameplay.gameObject(), Common::VariantObjectName(variant.id)).AddComponent<BabyDetector_Level>();
    level._camAnimator = &cameraAnimator;
    gameplay._levelsList.push_back(&level);
  }
  // front() below needs an entry. Without levels the root is returned with its camera, inputs,
  // devices and belly, but no stages.
  if (gameplay._levelsList.empty()) return root;
  // The cast holds because the loop above adds nothing but BabyDetector_Level.
  auto& level = static_cast<BabyDetector_Level&>(*gameplay._levelsList.front().Get());
  GameObject& stages = level.gameObject();
  // The order of these three is the order of the stages: bottle, gel hand, probe. The last two
  // share one joystick.
  level._stages.push_back(&BuildBottle(world, root, stages, bottleInput, s));
  level._stages.push_back(&BuildSpread(world, root, stages, belly, spreadInput, rotator, s));
  level._stages.push_back(&BuildDetection(world, root, stages, spreadInput, s));
  return root;
}

// Takes the settings by value and moves them on, so the caller's copy need not outlive this call.
engine::Prefab BabyDetectorTemplate(BabyDetectorSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::BabyDetector, &BuildBabyDetector, std::move(settings));
}

}  // namespace MiniGames::BabyDetector
