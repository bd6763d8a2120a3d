#pragma once
// The tutorial hand shown on the levels whose game letter asks for one: the
// mini-games ask for a hand movement, the manager passes it to the hand overlay
// and remembers it, so a resumed mini-game shows the hand again unless it was
// hidden in the meantime. EasyTutorialHandler drives it from phases set with a
// mini-game's scene.
#include <optional>
#include <vector>

#include "core/ui/ISaltScripts.h"
#include "core/ui/OverlayUI.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Statics.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace MiniGameSystem::Managers {

class TutorialManager : public engine::Component, public UI::ISaltScripts {
 public:
  enum class HandActionTypes : int { Free = 0, Drag = 1, Click = 2 };
  enum class LoopTypes : int { None = 0, Normal = 1, PingPong = 2 };

  struct HandMovementData {
    engine::Weak<engine::Camera> RenderingCam;
    HandActionTypes HandActionType = HandActionTypes::Free;
    engine::Vector3 StartWorldPos{0.0f};
    engine::Vector3 EndWorldPos{0.0f};
    LoopTypes LoopType = LoopTypes::None;
    float Time = 1.0f;

    HandMovementData() = default;
    HandMovementData(engine::Camera* renderingCam, HandActionTypes handActionType, engine::Vector3 startWorldPos,
                     engine::Vector3 endWorldPos, LoopTypes loopType, float time)
        : RenderingCam(renderingCam),
          HandActionType(handActionType),
          StartWorldPos(startWorldPos),
          EndWorldPos(endWorldPos),
          LoopType(loopType),
          Time(time) {}
  };

 private:
  struct StaticState {
    engine::Weak<TutorialManager> _instance;
    bool _isInitialized = false;
    bool _isAlreadyFinished = false;
    std::optional<HandMovementData> _lastHand;
  };
  static inline engine::Statics<StaticState> statics;

 public:
  // What the manager needs of the hand overlay; the overlay registered under
  // TutorialHandOverlayUI implements it.
  class IHandOverlay {
   public:
    virtual ~IHandOverlay() = default;
    virtual void DoHandMovement(const HandMovementData& data) = 0;
    virtual void HideHand() = 0;
  };

  // ---- set with the scene ----
  engine::Weak<engine::GameObject> _mainObject;
  // Taken from the UI manager at initialisation when not set.
  engine::Weak<UI::OverlayUI> _tutorialHandOverlayUi;

  TutorialManager() : Component(NoUpdates{}) {}

  static TutorialManager* Instance() { return statics->_instance.Get(); }
  static bool IsInitialized() { return statics->_isInitialized; }
  static bool IsAlreadyFinished() { return statics->_isAlreadyFinished; }
  static const std::optional<HandMovementData>& LastHand() { return statics->_lastHand; }

  // Opens the hand overlay, which then stays open, and starts with the hand hidden.
  void Initialize();

  // Only on levels whose game letter is in the tutorial-hand list.
  static void ShowHand(const HandMovementData& data);
  static void HideHand();
  // After a pause: the last hand again, unless it was hidden or its camera is gone.
  static void RestartTutorialHand();

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  void Enable() override;
  void Disable() override;

  void OnDestroy() override;

 private:
  void OnLevelSessionStarted();
  static IHandOverlay* HandOverlay();
  static void OpenHandOverlay();
};

// Placed in a mini-game's scene: shows the hand for one of its phases after a
// delay, the world positions read when the delay is over.
class EasyTutorialHandler : public engine::Component {
 public:
  struct HandMovementDataWithTransforms {
    engine::Weak<engine::Camera> RenderingCamera;
    TutorialManager::HandActionTypes HandActionType = TutorialManager::HandActionTypes::Free;
    engine::Weak<engine::Transform> FromObject;
    engine::Weak<engine::Transform> ToObject;
    TutorialManager::LoopTypes LoopType = TutorialManager::LoopTypes::None;
    float Time = 1.0f;

    TutorialManager::HandMovementData ToHandMovementData() const;
  };

  // ---- set with the scene ----
  std::vector<HandMovementDataWithTransforms> _tutorialPhases;

  EasyTutorialHandler() : Component(NoUpdates{}) {}

  // A call within the delay of the previous one replaces it.
  void ShowTutorial(int index, float delay);
  void ShowWithCustomCamera(int index, engine::Camera* camera, float delay);
  void Finish();

 private:
  const HandMovementDataWithTransforms* Phase(int index) const;

  Utilities::TweenWrapper _tweenWrapper;
};

}  // namespace MiniGameSystem::Managers
