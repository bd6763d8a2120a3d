/*
 * Drives the loading bar from two signals, the configuration result and the main scene's loaded
 * event. A coroutine creeps the bar forward meanwhile, and Update watches for both signals or for
 * the timeout. When both are in, a tween fills the rest and the object is destroyed.
 */
#include "core/loading/LoadingScreenController.h"

#include "platform/assets/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "services/OrvelleInitializer.h"
#include "services/remoteconfig/RCManager.h"

namespace MiniGameSystem::UI {

using Zembrio::Orvelle::OrvelleInitializer;
using Zembrio::Orvelle::RCManager;

void LoadingScreenController::Awake() {
  _mainSceneToken = OrvelleInitializer::MainSceneLoaded.Add(this, &LoadingScreenController::OnMainSceneLoaded);
  RCManager::FetchingCompleted.Add(this, &LoadingScreenController::OnFetchingCompleted);
  StartCoroutine(FillingSequence());
  _startTime = engine::Time::unscaledTime();
}

void LoadingScreenController::OnDestroy() {
  OrvelleInitializer::MainSceneLoaded.Remove(this, &LoadingScreenController::OnMainSceneLoaded);
  RCManager::FetchingCompleted.Remove(this, &LoadingScreenController::OnFetchingCompleted);
}

void LoadingScreenController::OnMainSceneLoaded() { _mainSceneLoaded = true; }

void LoadingScreenController::OnFetchingCompleted(bool result) {
  // A failed fetch is stored as false, which still counts as a result; only an empty optional
  // means waiting.
  _fetchComplete = result;
  AllowMainSceneActivation();
}

void LoadingScreenController::AllowMainSceneActivation() {
  if (auto& operation = OrvelleInitializer::asyncLevelLoadOperation)
    operation->allowSceneActivation = true;
  else
    engine::Debug::LogWarning("LoadingScreenController: no main-scene load is held back");
}

void LoadingScreenController::Update() {
  if (_fetchComplete.has_value() && _mainSceneLoaded && runOnce) {
    runOnce = false;
    // Ends the loop in FillingSequence, which would otherwise keep writing the fill amount
    // alongside the tween.
    _gameLoaded = true;
    // The tween callbacks hold a weak handle, as the controller may be gone when they run.
    engine::Weak<LoadingScreenController> self(this);
    engine::Tween::Value(gameObject(), FillAmount(), 1.0f, CloseSeconds)
        .SetDelay(CloseDelaySeconds)
        .SetIgnoreTimeScale(true)
        .SetOnUpdate([self](float value) {
          if (self) self->SetFillAmount(value);
        })
        .SetOnComplete([self] {
          if (self) self->StartCoroutine(self->DestroyAtEndOfFrame());
        });
  }

  if (engine::Time::unscaledTime() - _startTime > _fetchWaitDuration && !_fetchComplete.has_value()) {
    engine::Debug::LogWarningFormat(
        "LoadingScreenController: no remote-configuration result after {} s; the main scene starts without one",
        _fetchWaitDuration);
    // Storing a result also keeps this branch from running again in the next frame.
    _fetchComplete = false;
    AllowMainSceneActivation();
  }
}

engine::Routine LoadingScreenController::FillingSequence() {
  co_await engine::WaitRealSeconds{FillStartDelaySeconds};
  // The limit is tested before each step, so the bar can pass it: from 0, 14 steps give 0.896,
  // still below 0.9, and the 15th gives 0.96.
  while (FillAmount() < FillUpTo && !_gameLoaded) {
    SetFillAmount(FillAmount() + FillStep);
    co_await engine::WaitRealSeconds{0.001f};
  }
}

engine::Routine LoadingScreenController::DestroyAtEndOfFrame() {
  co_await engine::WaitEndOfFrame{};
  engine::World::Current().Destroy(&gameObject());
}

float LoadingScreenController::FillAmount() const { return _fillingBar ? _fillingBar->fillAmount() : 0.0f; }

void LoadingScreenController::SetFillAmount(float amount) {
  if (_fillingBar) _fillingBar->SetFillAmount(amount);
}

}  // namespace MiniGameSystem::UI
