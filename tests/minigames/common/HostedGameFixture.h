#pragma once
// A world with one game's template started by the real host (vibration on),
// its scores and finish noted with their times, and frames stepped with an
// optional scripted player looking and touching before each one.
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Player.h"
#include "core/gamedata/GameDataManager.h"
#include "core/minigame/MiniGameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenState.h"
#include "platform/sdk/haptics/Haptics.h"
#include "tests/support/HostedMiniGame.h"
#include "tests/support/RunUntil.h"
#include "tests/support/TestWorld.h"

namespace clinic::testing {

template <typename Manager>
class HostedGameFixture : public TestWorld {
 protected:
  HostedMiniGame host{world};
  engine::GameObject* root = nullptr;
  Manager* manager = nullptr;
  double startedAt = 0;
  std::vector<int> scored;
  std::vector<double> closingTimes;  // the finish was asked for (unscaled time since the start)
  std::vector<double> delayedTimes;  // the finish delay ran out

  double Now() const { return world.Time().unscaledTime - startedAt; }

  // The template started by the host as variant `miniGameLevelIndex`.
  void Start(MiniGameSystem::GameData::MiniGameTypes type, engine::Prefab prefab, int miniGameLevelIndex = 0) {
    manager = host.Start<Manager>(type, std::move(prefab), miniGameLevelIndex);
    ASSERT_NE(manager, nullptr);
    root = &manager->gameObject();
    manager->Scored.Add([this](int amount, const auto&) { scored.push_back(amount); });
    manager->ClosingMiniGameSequenceStarted.Add([this](bool) { closingTimes.push_back(Now()); });
    manager->DelayedClosingMiniGameSequenceStarted.Add([this] { delayedTimes.push_back(Now()); });
    startedAt = world.Time().unscaledTime;
  }

  template <typename C>
  C& Find() {
    C* component = root->GetComponentInChildren<C>(true);
    EXPECT_NE(component, nullptr);
    return *component;
  }

  void Frame(autoplay::Player* player = nullptr) {
    if (player) player->Step(world);
    world.Step(FrameTime);
  }
  void Run(double seconds, autoplay::Player* player = nullptr) {
    testing::RunFor(
        world, [&] { Frame(player); }, seconds);
  }
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds, autoplay::Player* player = nullptr) {
    return testing::RunUntil(
        world, [&] { Frame(player); }, condition, maxSeconds);
  }
  bool PlayUntilDone(autoplay::Player& player, double maxSeconds = 60) {
    return RunUntil([&] { return player.Done(); }, maxSeconds, &player);
  }

  // A finger on the screen, in pixels from the bottom left.
  engine::Vector2 ScreenCentre() {
    const auto& screen = world.Get<engine::ScreenState>();
    return {static_cast<float>(screen.width()) / 2.0f, static_cast<float>(screen.height()) / 2.0f};
  }
  void Down(engine::Vector2 at, int finger = 0) { world.Get<engine::InputSystem>().TouchDown(finger, at); }
  void Move(engine::Vector2 at, int finger = 0) { world.Get<engine::InputSystem>().TouchMove(finger, at); }
  void Up(engine::Vector2 at, int finger = 0) { world.Get<engine::InputSystem>().TouchUp(finger, at); }
  // A finger down in the middle of the screen, then one drag per delta, a frame each, and up.
  void DragsFromCentre(const std::vector<engine::Vector2>& deltas) {
    engine::Vector2 at = ScreenCentre();
    Down(at);
    Frame();
    for (const engine::Vector2 d : deltas) {
      at += d;
      Move(at);
      Frame();
    }
    Up(at);
    Frame();
  }

  // Where an object appears through the game's camera, in pixels.
  engine::Vector2 ScreenPointOf(const engine::GameObject& object) {
    const engine::Vector3 p = manager->MiniGameCamera()->WorldToScreenPoint(object.transform().position());
    return {p.x, p.y};
  }
  // A finger down on the object for one frame, then up.
  void TapOn(const engine::GameObject& object, int finger = 0) {
    const engine::Vector2 at = ScreenPointOf(object);
    Down(at, finger);
    Frame();
    Up(at, finger);
    Frame();
  }

  const engine::sdk::HapticsRecorder& Haptics() { return world.Get<engine::sdk::Haptics>().Recorder(); }
  // Typed haptics of one kind played so far.
  int PatternCount(engine::sdk::HapticTypes type) {
    int n = 0;
    for (const auto& call : Haptics().Calls())
      n += call.kind == engine::sdk::HapticCallKind::Pattern && call.type == type ? 1 : 0;
    return n;
  }
  // Transient taps, as (intensity, sharpness), in order.
  std::vector<std::pair<float, float>> Transients() {
    std::vector<std::pair<float, float>> taps;
    for (const auto& call : Haptics().Calls())
      if (call.kind == engine::sdk::HapticCallKind::Transient) taps.emplace_back(call.intensity, call.sharpness);
    return taps;
  }
};

}  // namespace clinic::testing
