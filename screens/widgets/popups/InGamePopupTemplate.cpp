/*
 * Builds the standard popup in code and registers it, with an empty Chinese font asset, under the
 * names InGamePopups looks up. BuildPopup creates the canvas, the dimming blocker, the window with
 * its two labels and the button row, and stores each part in the InGamePopup component, which
 * later fills them. The buttons themselves are not part of the template, only the recipe for one.
 */
#include "screens/widgets/popups/InGamePopupTemplate.h"

#include <memory>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/ScreenBuilding.h"
#include "screens/widgets/popups/InGamePopup.h"
#include "screens/widgets/popups/InGamePopups.h"

namespace InGamePopups {

namespace {

namespace T = MiniGameSystem::UI::Templates;

// Above every screen of the game.
constexpr int PopupSortingOrder = 100;
constexpr engine::Vector2 WindowSize{900.0f, 700.0f};
constexpr float ButtonRowHeight = 160.0f;

// The zero offsets pin the edges to the anchors, so the object covers exactly that fraction of its
// parent. The object must already have a RectTransform, as the pointer is not checked.
engine::GameObject& Placed(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
  return object;
}

engine::GameObject& BuildButton(engine::World& world) {
  engine::GameObject& button = T::UiObject(world, "PopupButton", nullptr, false);
  auto& image = button.AddComponent<engine::Image>();
  button.AddComponent<engine::Button>().targetGraphic = &image;
  T::Label(world, "Label", button, "");
  return button;
}

engine::GameObject& BuildPopup(engine::World& world) {
  engine::GameObject& root = T::UiObject(world, "InGamePopup", nullptr, false);
  root.SetActive(false);
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas.sortingOrder = PopupSortingOrder;
  auto& popup = root.AddComponent<InGamePopup>();
  popup._canvas = &canvas;

  engine::GameObject& blocker = T::UiObject(world, "BackgroundBlocker", &root);
  blocker.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.6f};
  popup._backgroundBlocker = &blocker;

  engine::GameObject& window = T::UiObject(world, "Window", &root, false);
  auto& windowRect = *window.GetComponent<engine::RectTransform>();
  windowRect.SetSizeDelta(WindowSize);
  popup._windowRect = &windowRect;
  popup._windowImage = &window.AddComponent<engine::Image>();

  engine::Text& title = T::Label(world, "Title", window, "");
  Placed(title.gameObject(), {0.0f, 0.8f}, {1.0f, 1.0f});
  popup._titleText = &title;
  engine::Text& content = T::Label(world, "Content", window, "");
  // In a window 700 high the text runs from 175 to 560, which leaves 15 clear above the button row
  // of 160.
  Placed(content.gameObject(), {0.0f, 0.25f}, {1.0f, 0.8f});
  // Links in the text open with a tap.
  content.raycastTarget = true;
  popup._contentText = &content;

  engine::GameObject& buttons = T::UiObject(world, "Buttons", &window, false);
  auto& row = *buttons.GetComponent<engine::RectTransform>();
  row.SetAnchorMin({0.0f, 0.0f});
  row.SetAnchorMax({1.0f, 0.0f});
  // Both vertical anchors lie on the bottom edge, so the height is the size delta itself, while a
  // width delta of 0 means the window's full width. The bottom pivot makes the row grow upwards.
  row.SetSizeDelta({0.0f, ButtonRowHeight});
  row.SetPivot({0.5f, 0.0f});
  popup._buttonsField = &row;
  // Holds the builder function, not a finished button; InGamePopup::AddButton instantiates it for
  // each button.
  popup._exampleButtonObject = engine::Prefab{"PopupButton", BuildButton};
  return root;
}

}  // namespace

// Has to run before the first popup is shown, or the template lookup finds nothing to build from.
void RegisterInGamePopupResources(engine::AssetRegistry& assets) {
  assets.RegisterPrefab(InGamePopups::TemplateResource, engine::Prefab{"InGamePopupTemplate", BuildPopup});
  assets.RegisterAsset<engine::FontAsset>(
      InGamePopups::ChineseFontResource,
      std::make_shared<engine::FontAsset>(engine::FontAsset{InGamePopups::ChineseFontResource, {}}));
}

}  // namespace InGamePopups
