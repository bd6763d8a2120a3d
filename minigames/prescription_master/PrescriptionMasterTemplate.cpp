/*
 * Builds the scene from the settings and wires its components together. Each page is two paintable
 * planes, the paper and a shape on it, each with a counter for the checker: ink on the shape
 * counts towards success, ink on the paper outside it towards failure. The building order follows
 * the links: pages before the pencil, whose brush needs their surfaces, then the checker, which
 * needs the pencil and the counters, and last the flow, which points at most of the rest. The
 * pencil, its collider and its tip start switched off until the flow needs them.
 */
#include "minigames/prescription_master/PrescriptionMasterTemplate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/config/MiniGameTypes.h"
#include "core/input/GenericInputHandler.h"
#include "minigames/common/DragToolRig.h"
#include "minigames/common/MiniGameTemplate.h"
#include "minigames/common/TemplateBuilder.h"
#include "minigames/common/TriggerAnimator.h"
#include "minigames/prescription_master/ClipboardBehaviour.h"
#include "minigames/prescription_master/DrawingCorrectionChecker.h"
#include "minigames/prescription_master/PencilController.h"
#include "minigames/prescription_master/PrescriptionMasterGameplayManager.h"
#include "minigames/prescription_master/PrescriptionMasterMinigameManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/PaintBrush.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"

namespace MiniGames::PrescriptionMaster_Minigame {

using namespace PrescriptionMasterScripts;
namespace Names = PrescriptionMasterNames;
using Common::Child;
using Common::ChildAt;
using engine::GameObject;
using MiniGameSystem::GameData::MiniGameTypes;
using Self = PrescriptionMasterGameplayManager;

constexpr Common::MiniGameOpening Opening{MiniGameTypes::Prescription, Names::Root, Names::Camera};

namespace {

struct Painted {
  GameObject* object;
  engine::paint::PaintSurface* surface;
  engine::paint::ChangeCounter* counter;
};

Painted PaintedPlane(engine::World& world, GameObject& parent, std::string name, engine::Vector3 local,
                     engine::Vector2 size, int texelsX, int texelsY, engine::Color base) {
  GameObject& object = Child(world, parent, name, local);
  auto& surface = object.AddComponent<engine::paint::PaintSurface>();
  surface.size = size;
  // At least one texel each way, even when a small shape rounds to zero.
  surface.width = std::max(texelsX, 1);
  surface.height = std::max(texelsY, 1);
  surface.baseColor = base;
  auto& counter = object.AddComponent<engine::paint::ChangeCounter>();
  counter.surface = &surface;
  return {&object, &surface, &counter};
}

// The paper under the shape starts in the ink's colour, so the paper's counter sees only ink outside the shape.
void InkUnderShape(engine::paint::PaintSurface& paper, const PrescriptionPageSettings& page, engine::Color ink) {
  const engine::Vector2 half = page.shapeSize * 0.5f;
  for (int y = 0; y < paper.height; ++y)
    for (int x = 0; x < paper.width; ++x) {
      // A texel belongs to the shape when its centre lies strictly inside. On page one texels are
      // 0.01 wide and the half size is 0.04, so centres from -0.035 to 0.035 pass: 8 by 8, or 64
      // texels. Offsets of whole texels keep centres off the border, where rounding could tip them
      // either way.
      const engine::Vector2 c = paper.TexelCentre(x, y);
      if (std::fabs(c.x - page.shapeOffset.x) < half.x && std::fabs(c.y - page.shapeOffset.y) < half.y)
        paper.PaintAt({c.x, c.y, 0.0f}, 0.0f, ink);
    }
}

struct Page {
  Painted paper;
  Painted shape;
};

std::vector<Page> BuildPages(engine::World& world, GameObject& clipboard, const PrescriptionMasterSettings& s) {
  std::vector<Page> pages;
  // Size of one paper texel, 0.01 by 0.01 by default. The shape is divided by the same size, so
  // both counters and their thresholds work in equal areas.
  const engine::Vector2 texel{s.pageSize.x / static_cast<float>(std::max(s.pageTexelsX, 1)),
                              s.pageSize.y / static_cast<float>(std::max(s.pageTexelsY, 1))};
  for (std::size_t i = 0; i < s.pages.size(); ++i) {
    const PrescriptionPageSettings& page = s.pages[i];
    const std::string n = std::to_string(i + 1);
    // Page two sits at -0.001. Its shape, lifted by 0.0005, ends at -0.0005, still below page one
    // at 0; keep the lift smaller than the step.
    const float depth = -s.pageDepthStep * static_cast<float>(i);
    Painted paper = PaintedPlane(world, clipboard, std::string(Names::PagePrefix) + n, {0.0f, depth, 0.0f}, s.pageSize,
                                 s.pageTexelsX, s.pageTexelsY, s.paperColor);
    // The page's plane is the board's: its local y runs up the board, its front faces up.
    paper.object->transform().SetLocalEulerAngles(s.pageAngles);
    InkUnderShape(*paper.surface, page, s.inkColor);
    // The page is turned 90 degrees about x, so its local z points down and the minus sign raises
    // the shape. Rounding protects the texel counts: 0.08 / 0.01 may come out just under 8 in
    // floats, and a plain cast would give 7.
    Painted shape = PaintedPlane(world, *paper.object, std::string(Names::ShapePrefix) + n,
                                 {page.shapeOffset.x, page.shapeOffset.y, -s.shapeLift}, page.shapeSize,
                                 static_cast<int>(std::lround(page.shapeSize.x / texel.x)),
                                 static_cast<int>(std::lround(page.shapeSize.y / texel.y)), s.shapeColor);
    // Later pages start unpaintable, because the brush is given the surfaces of all pages at once
    // and should mark only the top one.
    if (i > 0) {
      ClipboardBehaviour::SetPaintable(*paper.object, false);
      ClipboardBehaviour::SetPaintable(*shape.object, false);
    }
    pages.push_back({paper, shape});
  }
  return pages;
}

void BuildEdges(engine::World& world, GameObject& clipboard, const PrescriptionMasterSettings& s) {
  const float w = s.pageSize.x, h = s.pageSize.y, t = s.edgeThickness;
  const struct {
    engine::Vector3 at;
    engine::Vector3 size;
  } edges[] = {{{-(w + t) / 2.0f, 0.0f, 0.0f}, {t, s.edgeHeight, h + 2.0f * t}},
               {{(w + t) / 2.0f, 0.0f, 0.0f}, {t, s.edgeHeight, h + 2.0f * t}},
               {{0.0f, 0.0f, -(h + t) / 2.0f}, {w + 2.0f * t, s.edgeHeight, t}},
               {{0.0f, 0.0f, (h + t) / 2.0f}, {w + 2.0f * t, s.edgeHeight, t}}};
  int n = 0;
  for (const auto& edge : edges)
    Common::BoxTrigger(Child(world, clipboard, std::string(Names::EdgePrefix) + std::to_string(n++), edge.at),
                       edge.size);
}

PencilController& BuildPencil(engine::World& world, GameObject& root, GenericInputHandler& input,
                              const std::vector<Page>& pages, const PrescriptionMasterSettings& s) {
  GameObject& parent = Child(world, root, "PencilParent");
  GameObject& pencilObject = Child(world, parent, Names::Pencil, {s.pencilStartX, 0.0f, 0.0f});
  pencilObject.AddComponent<engine::MeshRenderer>().mesh = "Pencil";
  Common::KinematicBody(pencilObject);
  auto& collider = pencilObject.AddComponent<engine::SphereCollider>();
  collider.radius = s.pencilColliderRadius;
  // OnArrived turns it on. The entrance crosses the left edge trigger, and a live collider there
  // would raise PenEdgeCollision before any drawing.
  collider.SetEnabled(false);
  auto& pencil = Common::SelfMovingTool<PencilController>(world, parent, pencilObject, input, s.pencilDrag);
  Common::Tune(pencil, s.pencil);
  pencil._entrance = s.pencilEntrance;
  pencil._collider = &collider;

  GameObject& tip = Child(world, pencilObject, Names::PencilTip);
  auto& brush = tip.AddComponent<engine::paint::PaintBrush>();
  // Strokes over the shape go to the paper as well; that area already has the ink colour, so they
  // leave the paper's count alone.
  for (const Page& page : pages) {
    brush.surfaces.push_back(page.paper.surface);
    brush.surfaces.push_back(page.shape.surface);
  }
  brush.radius = s.brushRadius;
  brush.reach = s.brushReach;
  brush.color = s.inkColor;
  // Also switched on by OnArrived, so the slide-in leaves no line.
  tip.SetActive(false);
  pencil._painter = &tip;
  pencilObject.AddComponent<PencilBehaviour>();
  pencilObject.SetActive(false);  // until the first page
  return pencil;
}

engine::Animator& Character(engine::World& world, GameObject& parent, std::string_view name, engine::Vector3 at,
                            const std::vector<std::string>& triggers, const PrescriptionMasterSettings& s) {
  GameObject& object = Child(world, parent, name, at);
  object.AddComponent<engine::MeshRenderer>().mesh = std::string(name);
  return object.AddComponent<engine::Animator>(Common::TriggerController(std::string(name), triggers, s.clipLength));
}

// Hung on the patient, so it moves along. Only y is flattened; x and z keep their size because
// ShowBubble and HideBubble tween y alone.
GameObject& Bubble(engine::World& world, engine::Animator& patient, int n) {
  GameObject& bubble = Child(world, patient.gameObject(), std::string(Names::BubblePrefix) + std::to_string(n));
  bubble.AddComponent<engine::MeshRenderer>().mesh = "SpeechBubble";
  const engine::Vector3 scale = bubble.transform().localScale();
  bubble.transform().SetLocalScale({scale.x, 0.0f, scale.z});  // grows when the patient asks
  return bubble;
}

}  // namespace

GameObject& BuildPrescriptionMaster(engine::World& world, const PrescriptionMasterSettings& s) {
  const auto [manager, root, camera] = Common::MiniGameRoot<PrescriptionMasterMinigameManager>(world, Opening, s);
  camera.transform().SetEulerAngles(s.cameraAngles);
  // The trigger names are the flow's own constants, so the controller and the code that fires them
  // stay in step.
  auto& cameraAnimator = camera.gameObject().AddComponent<engine::Animator>(Common::TriggerController(
      "Camera",
      {std::string(Self::BoardFocusTrigger), std::string(Self::PatientFocusTrigger), std::string(Self::GameEndTrigger)},
      s.clipLength));
  // One handler serves both the pencil's drags and the checker, so both work from the same
  // touches.
  auto& input = Common::TouchArea(world, camera.gameObject(), Names::TouchArea, s.touchArea);
  manager._miniGameCanvas = &Common::GameCanvas(world, root, "PrescriptionMasterCanvas");

  GameObject& clipboardObject = ChildAt(world, root, Names::Clipboard, s.boardCentre);
  auto& clipboard = clipboardObject.AddComponent<ClipboardBehaviour>();
  Common::Tune(clipboard, s.clipboard);
  clipboard._clipboardAnimator = &clipboardObject.AddComponent<engine::Animator>(
      Common::TriggerController("Clipboard", {std::string(ClipboardBehaviour::PaperChangeTrigger)}, s.clipLength));
  const std::vector<Page> pages = BuildPages(world, clipboardObject, s);
  // The two lists are offset: _papersArray starts at page one, _shapesArray at page two, whose
  // shape is therefore at index 0.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    clipboard._papersArray.emplace_back(pages[i].paper.object);
    if (i > 0) clipboard._shapesArray.emplace_back(pages[i].shape.object);
  }
  BuildEdges(world, clipboardObject, s);
  PencilController& pencil = BuildPencil(world, root, input, pages, s);

  GameObject& people = ChildAt(world, root, "People", s.patientsPosition);
  const std::vector<std::string> reactions{std::string(Self::SuccessTrigger), std::string(Self::FailTrigger)};
  std::vector<std::string> secondTriggers = reactions;
  secondTriggers.emplace_back(Self::WalkInTrigger);
  auto& first = Character(world, people, Names::FirstPatient, {}, reactions, s);
  auto& second = Character(world, people, Names::SecondPatient, {}, secondTriggers, s);
  auto& third = Character(world, people, Names::ThirdPatient, {}, reactions, s);
  auto& doctor = Character(world, people, Names::Doctor, {}, {std::string(Self::OutroTrigger)}, s);

  auto& checker = Child(world, root, "DrawingChecker").AddComponent<DrawingCorrectionChecker>();
  Common::Tune(checker, s.checker);
  checker._pencilController = &pencil;
  checker._inputManager = &input;
  // Guards pages.front() and the subtraction below, which would wrap round to a huge index for an
  // empty list.
  if (!pages.empty()) {
    checker._paperPainterCount = pages.front().paper.counter;
    checker._drawingPainterCounter = pages.front().shape.counter;
    checker._outsideDrawTreshold = s.pages.front().outsideDrawTreshold;
    checker._shapeDrawTreshold = s.pages.front().shapeDrawTreshold;
    // The following pages, the last repeated: the lists are read once after each of the two pages.
    for (std::size_t i = 1; i <= 2; ++i) {
      // With two pages k is 1 both times, giving the thresholds 38 and 30 twice; with a single
      // page it is 0 both times.
      const std::size_t k = std::min(i, pages.size() - 1);
      checker._paperPainterCounterArray.emplace_back(pages[k].paper.counter);
      checker._drawingPainterCounterArray.emplace_back(pages[k].shape.counter);
      checker._outsideDrawTresholdArray.push_back(s.pages[k].outsideDrawTreshold);
      checker._shapeDrawTresholdArray.push_back(s.pages[k].shapeDrawTreshold);
    }
  }

  for (const PrescriptionMasterLevelSettings& level : s.levels) Child(world, root, Common::VariantObjectName(level.id));

  auto& flow = Child(world, root, "PrescriptionMasterGameplay").AddComponent<PrescriptionMasterGameplayManager>();
  Common::Tune(flow, s.flow);
  flow._pencilBehaviour = pencil.GetComponent<PencilBehaviour>();
  flow._pencilController = &pencil;
  flow._drawingCorrectionChecker = &checker;
  flow._clipboardBehaviour = &clipboard;
  flow._pencil = &pencil.gameObject();
  flow._patientAnimatorFirst = &first;
  flow._patientAnimatorSecond = &second;
  flow._patientAnimatorThird = &third;
  flow._cameraAnimator = &cameraAnimator;
  flow._doctorAnimator = &doctor;
  // The order is the page index ShowBubble and HideBubble use: 0 for the first patient, 1 for the
  // second. The object names count from 1.
  flow._bubbles.emplace_back(&Bubble(world, first, 1));
  flow._bubbles.emplace_back(&Bubble(world, second, 2));
  return root;
}

// Settings are taken by value and moved on, so the caller's own object is not tied to the
// template.
engine::Prefab PrescriptionMasterTemplate(PrescriptionMasterSettings settings) {
  return Common::MiniGameTemplate(MiniGameTypes::Prescription, &BuildPrescriptionMaster, std::move(settings));
}

}  // namespace MiniGames::PrescriptionMaster_Minigame
