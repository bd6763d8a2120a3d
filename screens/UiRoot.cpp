/*
 * Builds the interface canvas as a child of the UI manager and gives it one stretched child object
 * per screen group. The results go to two places: the returned struct and the manager's own canvas
 * and parent fields, which are filled once all the groups exist.
 */
#include "screens/UiRoot.h"

#include "core/ui/UIManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/ScreenBuilding.h"

namespace MiniGameSystem::UI::Templates {

UiRoot BuildUiRoot(engine::World& world, UIManager& uiManager) {
  UiRoot root;
  engine::GameObject& canvasObject = world.CreateObject("Canvas", &uiManager.transform());
  canvasObject.AddComponent<engine::RectTransform>();
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = 10;
  auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // A portrait reference: sizes and positions written in the templates are in these units, not in
  // device pixels.
  scaler.referenceResolution = {1080.0f, 1920.0f};
  scaler.matchWidthOrHeight = 0.5f;
  root.canvas = &canvas;

  // These five calls also fix the drawing order: a later sibling covers an earlier one, so the
  // transitions, created last, cover the popups.
  root.panels = &UiObject(world, "Panels", &canvasObject);
  root.floating3DItems = &UiObject(world, "Floating3DItems", &canvasObject);
  root.overlays = &UiObject(world, "Overlays", &canvasObject);
  root.popups = &UiObject(world, "Popups", &canvasObject);
  root.transitions = &UiObject(world, "Transitions", &canvasObject);

  uiManager._canvas = &canvas;
  uiManager.PanelsParent = &root.panels->transform();
  uiManager.Floating3DItemOverlayUIsHandlerParent = &root.floating3DItems->transform();
  uiManager.OverlaysParent = &root.overlays->transform();
  uiManager.PopupParent = &root.popups->transform();
  uiManager.TransitionParent = &root.transitions->transform();
  return root;
}

}  // namespace MiniGameSystem::UI::Templates
