#pragma once
// The boot scene's loading bar: fills while the services fetch remote
// configuration, releases the held main-scene activation once the result is
// known (or after 12 s without one), completes when the main scene has started
// its first mini-game or micro game, and then removes itself.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class Image;
}

namespace MiniGameSystem::UI {

class LoadingScreenController final : public engine::Component {
 public:
  static constexpr float FillStartDelaySeconds = 3.0f;
  static constexpr float FillStep = 0.064f;
  static constexpr float FillUpTo = 0.9f;
  static constexpr float CloseDelaySeconds = 1.0f;
  static constexpr float CloseSeconds = 0.75f;

  // Set with the scene: the bar, drawn by its fill amount.
  engine::Weak<engine::Image> _fillingBar;
  float _fetchWaitDuration = 12.0f;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  const std::optional<bool>& FetchResult() const { return _fetchComplete; }
  bool MainSceneLoaded() const { return _mainSceneLoaded; }
  bool GameLoaded() const { return _gameLoaded; }

 private:
  void OnMainSceneLoaded();
  void OnFetchingCompleted(bool result);
  static void AllowMainSceneActivation();
  engine::Routine FillingSequence();
  engine::Routine DestroyAtEndOfFrame();
  float FillAmount() const;
  void SetFillAmount(float amount);

  float _startTime = 0;
  std::optional<bool> _fetchComplete;
  bool _mainSceneLoaded = false;
  bool _gameLoaded = false;
  bool runOnce = true;
  engine::EventToken _mainSceneToken;
};

}  // namespace MiniGameSystem::UI
