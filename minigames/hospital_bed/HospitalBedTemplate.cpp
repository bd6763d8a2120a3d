/*
 * Builds the whole scene from the settings, from the outside in: root, camera and canvas, then the
 * target pictures, then the gameplay manager and one bed per level. Within a bed the sections come
 * first, because the remote's buttons are stored in them and the bed then lists them with their
 * targets. Pictures, ticks and beds are added in the order of the level list, so an index stands
 * for the same level in all three. Beds are left inactive and their moving parts disabled, for the
 * game to switch on.
 */
#include "minigames/hospital_bed/HospitalBedTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/hospital_bed/BedBehaviour.h"
#include "minigames/hospital_bed/HospitalBedGameplayManager.h"
#include "minigames/hospital_bed/HospitalBedMinigameManager.h"
#include "minigames/hospital_bed/MovablePart.h"
#include "minigames/hospital_bed/PatientBehaviour.h"
#include "minigames/hospital_bed/RemoteButton.h"
#include "minigames/hospital_bed/RotatablePart.h"
#include "minigames/hospital_bed/UIBedPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::HospitalBed_Minigame {

using namespace HospitalBedScripts;
namespace Names = HospitalBedNames;
using Common::Child;
using MiniGameSystem::GameData::MiniGameTypes;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::HospitalBed, Names::Root, Names::Camera};
using engine::GameObject;
using engine::Vector3;

namespace {

// Joins the parts of an object's name: "BackRest" and "Up" give "BackRestUp".
std::string Named(std::string_view section, std::string_view suffix) {
  return std::string(section) + std::string(suffix);
}

engine::MeshRenderer& Board(engine::World& world, GameObject& section, std::string_view name,
                            const BedSectionLayout& layout, engine::Quaternion unturn) {
  GameObject& board = Child(world, section, Named(name, Names::BoardSuffix), unturn * (layout.reach * 0.5f));
  board.transform().SetLocalRotation(unturn);
  auto& renderer = board.AddComponent<engine::MeshRenderer>();
  renderer.mesh = "BedBoard";
  renderer.material().SetColor(layout.part._unfittedColor);
  Common::SolidBox(board, layout.boardSize);
  return renderer;
}

RemoteButton& Button(engine::World& world, GameObject& pair, std::string_view name, DirectionType direction,
                     float height, const HospitalBedSettings& s) {
  // Starts at the released z, the same depth a release moves it back to, so the first press
  // travels the full way.
  GameObject& object = Child(world, pair, name, {0.0f, height, s.button._releasedZ});
  // The camera's event mask holds this layer alone; on another layer the button would get no
  // touches.
  object.SetLayer(s.remoteLayer);
  Common::SolidBox(object, s.buttonSize);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = "RemoteButton";
  auto face = std::make_shared<engine::Material>("RemoteButtonFace");
  face->SetMainTexture(s.defaultFace);
  // The order matters: RemoteButton changes the texture of the material at index 1, so the face
  // must come second, after the body.
  renderer.SetSharedMaterials({std::make_shared<engine::Material>("RemoteButtonBody"), face});
  auto& button = object.AddComponent<RemoteButton>();
  Common::Tune(button, s.button);
  button._meshRenderer = &renderer;
  button._default = s.defaultFace;
  button._push = s.pushFace;
  // Must be set before the button's Start, which turns it into the flag that both of its events
  // carry.
  button.Direction = direction;
  return button;
}

// The section's pair of buttons on the remote, under the section as seen from the camera.
void ButtonPair(engine::World& world, GameObject& remote, std::string_view section, const BedSectionLayout& layout,
                ButtonDrivenPart& part, const HospitalBedSettings& s) {
  // The layout gives the pair's place as the camera sees it, but the remote is turned by 180
  // degrees about y. Undoing that turn makes the back rest's x of -0.45 a local 0.45, which the
  // remote's own turn brings back to -0.45 on the bed's side. The turn also makes a button's local
  // +z point at the camera, so a press towards z 0 goes away from the player.
  const engine::Quaternion unturn = glm::inverse(engine::Euler(s.remoteAngles));
  GameObject& pair = Child(world, remote, Named(section, "Buttons"), unturn * layout.buttons);
  pair.AddComponent<ButtonPairs>();
  part._upButton = &Button(world, pair, Named(section, Names::UpSuffix), DirectionType::Upwards, s.buttonSpacing, s);
  part._downButton =
      &Button(world, pair, Named(section, Names::DownSuffix), DirectionType::Downwards, -s.buttonSpacing, s);
}

// The section's origin is its hinge, so turning the section swings the board and the tip around
// it. The resting x angle of -90 is also the lower limit of both rotatable sections' motion in the
// default settings.
RotatablePart& BuildRotatable(engine::World& world, GameObject& bed, std::string_view name,
                              const BedSectionLayout& layout) {
  GameObject& section = Child(world, bed, name, layout.position);
  section.transform().SetLocalEulerAngles(layout.rotation._targetRotation);
  auto& body = Common::KinematicBody(section);
  // The board and the tip are placed in the bed's frame, whatever the section's resting angles.
  const engine::Quaternion unturn = glm::inverse(engine::Euler(layout.rotation._targetRotation));
  auto& board = Board(world, section, name, layout, unturn);
  // Only the place is turned back here, since the tip just marks a point: for the back rest it is
  // at x -2.0, the board's outer edge.
  Child(world, section, Named(name, Names::TipSuffix), unturn * layout.reach);
  auto& part = section.AddComponent<RotatablePart>();
  // The part carries three settings structs, and each call fills one of them.
  Common::Tune(part, layout.part);
  Common::Tune(part, layout.motion);
  Common::Tune(part, layout.rotation);
  part._rigidbody = &body;
  part._meshRenderer = &board;
  part.SetEnabled(false);  // until the bed is in place
  return part;
}

// This section is not turned at rest, so its board needs no correction. It must be a direct child
// of the bed, because MovablePart reads its local position as a place in the bed's space.
MovablePart& BuildMovable(engine::World& world, GameObject& bed, std::string_view name, const BedSectionLayout& layout,
                          const HospitalBedSettings& s) {
  GameObject& section = Child(world, bed, name, layout.position);
  auto& body = Common::KinematicBody(section);
  auto& board = Board(world, section, name, layout, engine::kIdentity);
  Child(world, section, Named(name, Names::TipSuffix));
  auto& part = section.AddComponent<MovablePart>();
  Common::Tune(part, layout.part);
  Common::Tune(part, layout.motion);
  part._rigidbody = &body;
  part._meshRenderer = &board;
  for (int i = 0; i < s.bendBones; ++i) {
    auto& bone = Child(world, section, "Mattress" + std::to_string(i)).AddComponent<engine::SkinnedMeshRenderer>();
    bone.sharedMesh = "Mattress";
    bone.SetBlendShapeCount(1);
    // The section starts at its lowest height, so the mattress starts with the bend that belongs
    // to it.
    bone.SetBlendShapeWeight(0, MovablePart::BendAtBottom);
    part._bones.emplace_back(&bone);
  }
  // The rails hang from the bed, not from the section, because MovablePart moves their bodies
  // itself, in the bed's space. The left one must be at positive x: the part reads its x at the
  // start and mirrors it for the right one, here 0.6 and -0.6.
  for (const float side : {s.railOffsetX, -s.railOffsetX}) {
    GameObject& rail =
        Child(world, bed, Named(name, side > 0 ? "LeftRail" : "RightRail"), {side, layout.position.y, 0.0f});
    rail.AddComponent<engine::MeshRenderer>().mesh = "BedRail";
    (side > 0 ? part._left : part._right) = &Common::KinematicBody(rail);
  }
  part.SetEnabled(false);  // until the bed is in place
  return part;
}

// Each body is centred over its section's board. Over the back rest that is x -1.3 and y 0.75;
// with a height of 0.3 its underside is at 0.6, a little above the board's top at 0.54, so it
// settles by falling. The bodies are therefore not made kinematic here; DisableRigs does that
// later.
PatientBehaviour& BuildPatient(engine::World& world, GameObject& bed, const HospitalBedSettings& s) {
  GameObject& object = Child(world, bed, Names::Patient);
  auto& patient = object.AddComponent<PatientBehaviour>();
  for (const BedSectionLayout* layout : {&s.backRest, &s.middle, &s.legRest}) {
    GameObject& part = Child(world, object, "PatientBody",
                             layout->position + layout->reach * 0.5f + Vector3{0.0f, s.patientLift, 0.0f});
    auto& body = part.AddComponent<engine::Rigidbody>();
    body.mass = s.patientMass;
    Common::SolidBox(part, s.patientBodySize);
    part.AddComponent<engine::MeshRenderer>().mesh = "PatientBody";
    patient._rigs.emplace_back(&body);
  }
  return patient;
}

// Must agree with the choice of part in BuildBed, where whatever is neither back rest nor leg rest
// is the middle too. If the two differed, a section would be given another section's targets.
const BedSectionLayout& LayoutOf(BedSection section, const HospitalBedSettings& s) {
  switch (section) {
    case BedSection::BackRest:
      return s.backRest;
    case BedSection::LegRest:
      return s.legRest;
    case BedSection::Middle:
    default:
      return s.middle;
  }
}

BedBehaviour& BuildBed(engine::World& world, GameObject& root, const HospitalBedLevelSettings& level,
                       UIBedPosition& picture, const HospitalBedSettings& s) {
  GameObject& object = Child(world, root, Common::VariantObjectName(level.id), {s.bedStartX, 0.0f, 0.0f});
  object.SetActive(false);  // shown when its level plays
  Child(world, object, "BedFrame", s.framePosition).AddComponent<engine::MeshRenderer>().mesh = "BedFrame";

  // All three sections and their buttons are built for every level, even where the level's list
  // names fewer, as "ABb" does with two.
  RotatablePart& backRest = BuildRotatable(world, object, Names::BackRest, s.backRest);
  MovablePart& middle = BuildMovable(world, object, Names::Middle, s.middle, s);
  RotatablePart& legRest = BuildRotatable(world, object, Names::LegRest, s.legRest);

  GameObject& remote = Child(world, object, Names::Remote, s.remotePosition);
  remote.transform().SetLocalEulerAngles(s.remoteAngles);
  remote.AddComponent<engine::MeshRenderer>().mesh = "Remote";
  ButtonPair(world, remote, Names::BackRest, s.backRest, backRest, s);
  ButtonPair(world, remote, Names::Middle, s.middle, middle, s);
  ButtonPair(world, remote, Names::LegRest, s.legRest, legRest, s);

  auto& bed = object.AddComponent<BedBehaviour>();
  Common::Tune(bed, s.bed);
  // These two come after Tune, which assigns the settings whole and would overwrite the level's
  // own values.
  bed._includeMiddle = level.includeMiddle;
  bed._configIndex = level.configIndex;
  for (const BedSection section : level.sections) {
    AdjustableBedPart* part = section == BedSection::BackRest  ? static_cast<AdjustableBedPart*>(&backRest)
                              : section == BedSection::LegRest ? static_cast<AdjustableBedPart*>(&legRest)
                                                               : static_cast<AdjustableBedPart*>(&middle);
    // A section's whole target list is handed over, and the level's configIndex picks from it, so
    // every listed section needs a target at that index. For "ABb", index 1 means 60 for the
    // middle and -45 for the back rest.
    bed.TargetPositionConfigs.push_back({LayoutOf(section, s).targets, part});
  }
  bed._uiBedPosition = &picture;
  bed._patientBehaviour = &BuildPatient(world, object, s);
  bed._remote = &remote;
  return bed;
}

GameObject& Picture(engine::World& world, GameObject& parent, std::string name, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, std::string sprite) {
  GameObject& object = Child(world, parent, name);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // Both anchors are the same point, so the size delta is the full size and the position is an
  // offset from that point.
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  rect.SetLocalScale(engine::kZero);  // popped up by the game
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.raycastTarget = false;  // shows only: touches go to the remote
  return object;
}

UIBedPosition& BuildPictures(engine::World& world, engine::Canvas& canvas, const HospitalBedSettings& s) {
  auto& ui = canvas.gameObject().AddComponent<UIBedPosition>();
  Common::Tune(ui, s.picture);
  for (std::size_t i = 0; i < s.levels.size(); ++i) {
    const std::string index = std::to_string(i);
    GameObject& picture = Picture(world, canvas.gameObject(), std::string(Names::TargetPicturePrefix) + index,
                                  {0.5f, 1.0f}, s.picturePosition, s.pictureSize, "BedPosition_" + s.levels[i].id);
    // The tick is a child of its picture, so it moves and scales with it and stays hidden while
    // the picture's scale is zero. Its centre is 30 units inside the picture's right and lower
    // edges: 180 - 150 and 120 - 90.
    GameObject& tick =
        Picture(world, picture, std::string(Names::TickPrefix) + index, {0.5f, 0.5f}, s.tickOffset, s.tickSize, "Tick");
    ui._positions.emplace_back(&picture);
    ui._ticks.emplace_back(&tick);
  }
  return ui;
}

}  // namespace

GameObject& BuildHospitalBed(engine::World& world, const HospitalBedSettings& s) {
  // The camera's touch casts see only the remote.
  Common::GameCameraSettings cameraSettings = s.camera;
  // The mask has one bit per layer, so layer 9 gives 512.
  cameraSettings.eventMask = 1 << s.remoteLayer;
  const auto [manager, root, camera] =
      Common::MiniGameRoot<HospitalBedMinigameManager>(world, Opening, s.endGameScore, cameraSettings);
  auto& canvas = Common::GameCanvas(world, root, Names::Canvas);
  manager._miniGameCanvas = &canvas;
  // The pictures come before the beds because each bed keeps a pointer to this one shared
  // component.
  UIBedPosition& pictures = BuildPictures(world, canvas, s);

  auto& gameplay = Child(world, root, "HospitalBedGameplay").AddComponent<HospitalBedGameplayManager>();
  Common::Tune(gameplay, s.flow);
  manager._gameplayManager = &gameplay;
  // Initialize picks a bed by its place in this list, so the order must stay that of the levels.
  for (const HospitalBedLevelSettings& level : s.levels)
    gameplay._bedBehaviours.emplace_back(&BuildBed(world, root, level, pictures, s));
  return root;
}

engine::Prefab HospitalBedTemplate(HospitalBedSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::HospitalBed, &BuildHospitalBed, std::move(settings));
}

}  // namespace MiniGames::HospitalBed_Minigame
