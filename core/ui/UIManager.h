#pragma once
// The registry and switch of every screen of the game. The screens are objects
// below the manager; Initialize finds them once and keys them by their type,
// and from then on they are opened and closed by type: at most one panel and
// one popup at a time, any number of overlays, and transitions that close
// themselves. The active records are class-level, as the rest of the game reads them.
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "core/ui/OverlayTypes.h"
#include "core/ui/OverlayUI.h"
#include "core/ui/PanelTypes.h"
#include "core/ui/PanelUI.h"
#include "core/ui/PopupTypes.h"
#include "core/ui/PopupUI.h"
#include "core/ui/TransitionParticleTypes.h"
#include "core/ui/TransitionUI.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace MiniGameSystem::UI {

class UIManager : public engine::Component {
  struct StaticState {
    std::optional<PanelTypes> _activePanelType;
    std::optional<PopupTypes> _activePopupType;
    std::vector<OverlayTypes> _activeOverlayTypes;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  using Callback = std::function<void()>;

  // ---- set with the scene ----
  engine::Weak<engine::Canvas> _canvas;
  PanelTypes _startPanel = PanelTypes::GamePanel;
  // The pool of ShowTransition with a negative type.
  std::vector<TransitionParticleTypes> _defaultTransitions;
  // Parents of each screen group; 2D micro games go under OverlaysParent.
  engine::Weak<engine::Transform> PanelsParent;
  engine::Weak<engine::Transform> OverlaysParent;
  engine::Weak<engine::Transform> TransitionParent;
  engine::Weak<engine::Transform> PopupParent;
  engine::Weak<engine::Transform> Floating3DItemOverlayUIsHandlerParent;
  engine::Weak<Overlays::Floating3DItemOverlayUIsHandler> _floating3DItemOverlayUIsHandler;

  UIManager() : Component(NoUpdates{}) {}

  engine::Canvas* Canvas() const { return _canvas.Get(); }

  // Registers every screen below the manager (inactive ones too), initialises
  // them group by group, then opens the start panel. A second screen of a type
  // already registered is logged and left out; the first one stays.
  void Initialize();

  // Closes the active panel (no callback), opens this one, then runs onComplete.
  // An unregistered type is logged and nothing changes; onComplete is not run.
  void ChangePanel(PanelTypes panelType, const Callback& onComplete = {});
  // Open a panel that is not shown / close one that is, leaving ActivePanelType
  // alone; onComplete runs in every case, an unregistered type included.
  void OpenPanel(PanelTypes panelType, const Callback& onComplete = {});
  void ClosePanel(PanelTypes panelType, const Callback& onComplete = {});

  // Closes the active popup (no callback), opens this one with the parameters,
  // then runs onComplete. An unregistered type is logged and nothing changes;
  // onComplete is not run.
  void ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Callback& onComplete = {});
  // Closes the active popup, handing onComplete to its close; with none active,
  // runs onComplete at once. The record is cleared only when it still names the
  // popup closed, so a popup opened from that close's callback stays recorded.
  void CloseCurrentPopup(const Callback& onComplete = {});
  // Only the active popup: nothing at all with none active, an error log for
  // another type. onComplete runs only when the popup is closed.
  void ClosePopup(PopupTypes type, const Callback& onComplete = {});

  // onComplete runs in every case; an unregistered type is logged and not recorded.
  void OpenOverlay(OverlayTypes overlayType, const Callback& onComplete = {});
  void CloseOverlay(OverlayTypes overlayType, const Callback& onComplete = {});
  static bool IsOverlayOpen(OverlayTypes overlayType);

  // The registered screen of that type as a T; none when absent or not a T.
  template <typename T>
  T* GetPanelUI(PanelTypes type) const {
    return As<T>(_panels, type);
  }
  template <typename T>
  T* GetPopupUI(PopupTypes type) const {
    return As<T>(_popups, type);
  }
  template <typename T>
  T* GetOverlayUI(OverlayTypes type) const {
    return As<T>(_overlays, type);
  }

  // A negative type takes a random one of _defaultTransitions (an empty pool
  // logs and takes PrimarySetParticles). The transition closes itself.
  void ShowTransition(TransitionParticleTypes transitionType);

  // Puts a 2D micro game's interface under OverlaysParent, stretched over it.
  void Set2DMicroGameUnderOverlay(engine::GameObject& microGame);
  // Anchors 0..1, offsets 0, centred pivot, scale 1; then an immediate layout pass.
  static void StretchToParent(engine::RectTransform& rect);

  const std::map<TransitionParticleTypes, engine::Weak<TransitionUI>>& Transitions() const { return _transitions; }
  static std::optional<PanelTypes> ActivePanelType() { return statics->_activePanelType; }
  static std::optional<PopupTypes> ActivePopupType() { return statics->_activePopupType; }
  static std::vector<OverlayTypes> ActiveOverlayTypes() { return statics->_activeOverlayTypes; }

 private:
  template <typename T, typename Key, typename Base>
  static T* As(const std::map<Key, engine::Weak<Base>>& registry, Key type) {
    auto it = registry.find(type);
    return it == registry.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  template <typename Key, typename Screen>
  void Register(std::map<Key, engine::Weak<Screen>>& registry, Key (Screen::*typeOf)() const, const char* family);

  std::map<PanelTypes, engine::Weak<PanelUI>> _panels;
  std::map<PopupTypes, engine::Weak<PopupUI>> _popups;
  std::map<OverlayTypes, engine::Weak<OverlayUI>> _overlays;
  std::map<TransitionParticleTypes, engine::Weak<TransitionUI>> _transitions;
};

}  // namespace MiniGameSystem::UI
