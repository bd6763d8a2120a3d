/*
 * Finds the screens among its children, files them by type and opens or closes them on request.
 * Initialize must run first, since the other calls look screens up in the registries it fills.
 * Panels and popups each have one shared active record, and changing to another closes the
 * recorded one; overlays have a shared list, so several can be open; transitions are just opened
 * and end themselves. What happens to a callback when a screen is missing differs between the
 * methods.
 */
#include "core/ui/UIManager.h"

#include <algorithm>
#include <string>

#include "core/gamedata/GameDataManager.h"
#include "core/ui/GamePanelUI.h"
#include "core/ui/ISaltScripts.h"
#include "core/utilities/Extensions.h"
#include "platform/engine/Log.h"
#include "platform/ui/LayoutRebuilder.h"

namespace MiniGameSystem::UI {

namespace {

// The member name, or the number for a value the enumeration lacks.
template <typename E>
std::string NameOf(E type) {
  // A PanelTypes value of 3 has no name, so the message shows "3".
  const std::string_view name = ToString(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// Null stands for two cases: nothing registered under the type, or a registered screen that no
// longer exists.
template <typename Map, typename Key>
auto* Find(const Map& registry, Key type) {
  auto it = registry.find(type);
  return it == registry.end() ? nullptr : it->second.Get();
}

// Callers may leave the callback empty.
void Run(const UIManager::Callback& callback) {
  if (callback) callback();
}

}  // namespace

// ---- start-up ----

template <typename Key, typename Screen>
void UIManager::Register(std::map<Key, engine::Weak<Screen>>& registry, Key (Screen::*typeOf)() const,
                         const char* family) {
  for (Screen* screen : gameObject().GetComponentsInChildren<Screen>(true)) {
    const Key type = (screen->*typeOf)();
    // An existing entry is kept, so the first screen found for a type wins.
    auto [it, added] = registry.emplace(type, engine::Weak<Screen>(screen));
    if (!added) {
      const Screen* kept = it->second.Get();
      engine::Debug::LogErrorFormat("UIManager: a second {} of type {} ({}) is left out; {} stays registered", family,
                                    NameOf(type), screen->gameObject().name(),
                                    kept ? kept->gameObject().name() : std::string("none"));
    }
  }
}

void UIManager::Initialize() {
  // One filled registry is enough to show that an earlier call has run.
  if (!_panels.empty() || !_popups.empty() || !_overlays.empty() || !_transitions.empty()) {
    engine::Debug::LogWarning("UIManager: Initialize runs once; a second call is ignored");
    return;
  }
  // All four families are registered before any screen is initialised, so a screen that asks for
  // another one while initialising can find it.
  Register(_panels, &PanelUI::PanelType, "panel");
  Register(_popups, &PopupUI::PopupType, "popup");
  Register(_overlays, &OverlayUI::OverlayType, "overlay");
  Register(_transitions, &TransitionUI::TransitionType, "transition");

  // Group by group, each in the order found (the maps are keyed by type, so walk the children again).
  for (PanelUI* screen : gameObject().GetComponentsInChildren<PanelUI>(true))
    if (Find(_panels, screen->PanelType()) == screen) screen->Initialize();
  // The comparison leaves out the duplicates that Register rejected, as they are not the screen
  // stored under their type.
  for (PopupUI* screen : gameObject().GetComponentsInChildren<PopupUI>(true))
    if (Find(_popups, screen->PopupType()) == screen) screen->Initialize();
  for (OverlayUI* screen : gameObject().GetComponentsInChildren<OverlayUI>(true))
    if (Find(_overlays, screen->OverlayType()) == screen) screen->Initialize();
  for (TransitionUI* screen : gameObject().GetComponentsInChildren<TransitionUI>(true))
    if (Find(_transitions, screen->TransitionType()) == screen) screen->Initialize();

  // The game data is initialised just before this manager; the panel's toggles reach it from here on.
  if (Managers::GameDataManager* data = Managers::GameDataManager::Instance())
    Panels::GamePanelUI::ConnectGameDataManager(*data);

  // Opens a panel at once, so it must come after the screens are initialised; GamePanelUI saves
  // its caption in that step.
  ChangePanel(_startPanel);
  if (Overlays::Floating3DItemOverlayUIsHandler* floating = _floating3DItemOverlayUIsHandler.Get())
    floating->Initialize();
}

// ---- panels ----

void UIManager::ChangePanel(PanelTypes panelType, const Callback& onComplete) {
  // Looked up before anything is closed: with an unknown type the current panel stays open and the
  // callback is not run.
  PanelUI* panel = Find(_panels, panelType);
  if (!panel) {
    engine::Debug::LogErrorFormat("UIManager: ChangePanel({}): no panel is registered under that type",
                                  NameOf(panelType));
    return;
  }
  // Asking for the panel that is already active closes it and opens it anew.
  if (statics->_activePanelType)
    if (PanelUI* active = Find(_panels, *statics->_activePanelType)) active->Close();
  statics->_activePanelType = panelType;
  panel->Open();
  Run(onComplete);
}

// Leaves the active record alone, so the next ChangePanel does not close a panel opened here
// unless it is also the recorded one. The callback runs even when there was nothing to open.
void UIManager::OpenPanel(PanelTypes panelType, const Callback& onComplete) {
  if (PanelUI* panel = Find(_panels, panelType); panel && !panel->gameObject().activeInHierarchy()) panel->Open();
  Run(onComplete);
}

void UIManager::ClosePanel(PanelTypes panelType, const Callback& onComplete) {
  if (PanelUI* panel = Find(_panels, panelType); panel && panel->gameObject().activeInHierarchy()) panel->Close();
  Run(onComplete);
}

// ---- popups ----

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Callback& onComplete) {
  PopupUI* popup = Find(_popups, popupType);
  // As with panels, a missing popup leaves the current one and its record untouched.
  if (!popup) {
    engine::Debug::LogErrorFormat("UIManager: ChangeToPopup({}): no popup is registered under that type",
                                  NameOf(popupType));
    return;
  }
  if (statics->_activePopupType)
    if (PopupUI* active = Find(_popups, *statics->_activePopupType)) active->Close();
  // Recorded before opening, so code that runs during Open already sees the new popup as the
  // active one.
  statics->_activePopupType = popupType;
  popup->Open(parameters);
  Run(onComplete);
}

void UIManager::CloseCurrentPopup(const Callback& onComplete) {
  if (!statics->_activePopupType) {
    Run(onComplete);
    return;
  }
  // Copied because the callback passed to Close may change the record. If closing
  // LevelCompletePopup opens ClaimX3Popup, the record no longer equals this copy and is kept.
  const PopupTypes closing = *statics->_activePopupType;
  if (PopupUI* popup = Find(_popups, closing)) popup->Close(onComplete);
  // A popup opened from the close's callback is the active one now.
  if (statics->_activePopupType == closing) statics->_activePopupType.reset();
}

void UIManager::ClosePopup(PopupTypes type, const Callback& onComplete) {
  // With no active popup the callback is dropped, whereas CloseCurrentPopup would run it.
  if (!statics->_activePopupType) return;
  if (*statics->_activePopupType == type) {
    CloseCurrentPopup(onComplete);
    return;
  }
  // Another popup is active: it stays open and the callback does not run.
  engine::Debug::LogError("THERE IS A POPUP PROBLEM HERE, PLEASE LET ODRIM VESSA KNOW!!!");
}

// ---- overlays ----

void UIManager::OpenOverlay(OverlayTypes overlayType, const Callback& onComplete) {
  OverlayUI* overlay = Find(_overlays, overlayType);
  if (!overlay) {
    engine::Debug::LogErrorFormat("UIManager: OpenOverlay({}): no overlay is registered under that type",
                                  NameOf(overlayType));
  } else if (!IsOverlayOpen(overlayType)) {
    // Listed before opening, so a nested request for the same overlay finds it open and does not
    // open it twice.
    statics->_activeOverlayTypes.push_back(overlayType);
    overlay->Open();
  }
  // Runs in every case, even for a missing or already open overlay, unlike ChangePanel and
  // ChangeToPopup.
  Run(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes overlayType, const Callback& onComplete) {
  OverlayUI* overlay = Find(_overlays, overlayType);
  if (!overlay) {
    engine::Debug::LogErrorFormat("UIManager: CloseOverlay({}): no overlay is registered under that type",
                                  NameOf(overlayType));
  } else if (IsOverlayOpen(overlayType)) {
    // Taken off the list before closing, so a nested close request does nothing more.
    std::erase(statics->_activeOverlayTypes, overlayType);
    overlay->Close();
  }
  Run(onComplete);
}

// Answers from the list, not from the object's visible state, so an overlay opened directly is not
// counted.
bool UIManager::IsOverlayOpen(OverlayTypes overlayType) {
  return std::find(statics->_activeOverlayTypes.begin(), statics->_activeOverlayTypes.end(), overlayType) !=
         statics->_activeOverlayTypes.end();
}

// ---- transitions ----

void UIManager::ShowTransition(TransitionParticleTypes transitionType) {
  // A request of -1 becomes one of the default transitions here, before the lookup.
  if (static_cast<int>(transitionType) < 0) transitionType = Utilities::PickRandom(_defaultTransitions);
  TransitionUI* transition = Find(_transitions, transitionType);
  if (!transition) {
    engine::Debug::LogErrorFormat("UIManager: ShowTransition({}): no transition is registered under that type",
                                  NameOf(transitionType));
    return;
  }
  // No active record is kept, because a transition closes itself.
  transition->Open();
}

// ---- layout ----

void UIManager::Set2DMicroGameUnderOverlay(engine::GameObject& microGame) {
  engine::Transform* overlays = OverlaysParent.Get();
  auto* rect = microGame.GetComponent<engine::RectTransform>();
  // Both parts are checked before the game is moved, so a failure leaves it where it was.
  if (!overlays || !rect) {
    engine::Debug::LogErrorFormat("UIManager: {} cannot go under the overlays: {}", microGame.name(),
                                  overlays ? "it has no interface rectangle" : "there is no overlay parent");
    return;
  }
  microGame.transform().SetParent(overlays, false);
  // Follows the move, since anchors are measured against the new parent.
  StretchToParent(*rect);
  // A micro game with its own main object needs that stretched as well, after the outer rectangle
  // has its size.
  if (auto* salt = microGame.GetComponentInChildren<ISaltScripts>(true))
    if (engine::GameObject* main = salt->MainObject())
      if (auto* mainRect = main->GetComponent<engine::RectTransform>()) StretchToParent(*mainRect);
  if (auto* overlaysRect = overlays->gameObject().GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*overlaysRect);
}

void UIManager::StretchToParent(engine::RectTransform& rect) {
  // Anchors on opposite corners with zero offsets make the rectangle match its parent: under a
  // parent of 1080 by 1920 it is 1080 by 1920.
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
  rect.SetPivot({0.5f, 0.5f});
  // Any other scale would make the drawn size differ from the parent's despite the anchors.
  rect.SetLocalScale({1.0f, 1.0f, 1.0f});
  // Layout is forced now, so sizes read straight after this call are up to date.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  engine::Canvas::ForceUpdateCanvases();
}

}  // namespace MiniGameSystem::UI
