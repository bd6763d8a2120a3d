#pragma once
// The main scene with its screens and the game's micro-game templates: the wheel,
// the chest room, the key collection, the money bubbles in their floating space
// and the toast. A test plays them as a player does, with touches on screen
// positions, and answers the rewarded ads as the ad network would.
#include <string>

#include "core/microgame/MicroGameManager.h"
#include "core/ui/Floating3DItemOverlayUIsHandler.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "screens/micro_games/MicroGameDataLinks.h"
#include "screens/micro_games/MicroGameTemplates.h"
#include "screens/overlays/FeedbackUI.h"
#include "screens/overlays/OverlayTemplates.h"
#include "services/ads/OV_AdUtility.h"
#include "tests/screens/ScreensFixture.h"

namespace clinic::testing {

class MicroGamesTest : public ScreensTest {
 public:
  MicroGamesTest() {
    Templates::RegisterMicroGameTemplates(Assets());
    microGames->MicroGamePrefabs.resize(GD::MicroGameTypesCount);
    Address(GD::MicroGameTypes::Spinner, Templates::SpinnerAddress);
    Address(GD::MicroGameTypes::Chestroom, Templates::ChestroomAddress);
    Address(GD::MicroGameTypes::ChestroomKeySystem, Templates::ChestroomKeySystemAddress);
    microGameConditions = Templates::MainSceneMicroGameConditions();
    ads->rewardedReady = true;
    moreScreens = [this](const Templates::UiRoot& root) {
      toast = world.Instantiate(Templates::FeedbackOverlayTemplate(), &root.overlays->transform())
                  .GetComponentInChildren<FeedbackUI>(true);
      engine::GameObject& floating = Templates::BuildFloatingOverlays(world, *ui);
      for (UI::OverlayTypes type : {UI::OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
                                    UI::OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI})
        world.Instantiate(Templates::MoneyBubbleOverlayTemplate(type), &floating.transform());
      MGS::GameDataManager::SubscriptionsRequested.Add(&Templates::ConnectMicroGamesToGameData);
      if (evenMoreScreens) evenMoreScreens(root);
    };
  }

  // The main scene starts and runs until the condition holds (a front micro game
  // holds the first level's start back).
  void StartUntil(const std::function<bool()>& condition, const char* levelOrder = nullptr) {
    if (levelOrder) GD::GameConfig::LevelOrderParser(levelOrder);
    BuildMainScene();
    BuildScreens(Templates::LevelCompletePopupUIVariantTemplate());
    FetchCompletes(false);
    MGS::LevelManager::LevelSessionStarted.Add([this] { ++sessionsStarted; });
    ASSERT_TRUE(StepUntil(condition)) << "never came";
  }

  void Address(GD::MicroGameTypes type, std::string_view address) {
    microGames->MicroGamePrefabs[static_cast<std::size_t>(type)] = std::string(address);
  }

  template <typename T>
  T* OnScreen() const {
    return world.FindObjectOfType<T>();
  }

  // ---- a player's touches ----
  void TapAt(engine::Vector2 at) {
    auto& input = world.Get<engine::InputSystem>();
    input.TouchDown(0, at);
    StepFrames();
    input.TouchUp(0, at);
    StepFrames(2);
  }
  void Tap(const engine::Weak<engine::Button>& button) {
    ASSERT_TRUE(button) << "no such button";
    TapAt(button->GetComponent<engine::RectTransform>()->ScreenRect().center());
  }
  // Waits until nothing covers the object at its place on screen, then taps it there.
  void TapObject(const engine::Camera& camera, const engine::GameObject& target) {
    engine::Vector2 at{0, 0};
    const bool reachable = StepUntil(
        [&] {
          const engine::Vector3 p = camera.WorldToScreenPoint(target.transform().position());
          at = {p.x, p.y};
          engine::PointerEventData data;
          data.position = at;
          std::vector<engine::RaycastResult> hits;
          engine::EventSystem::current()->RaycastAll(data, hits);
          const engine::GameObject* first = hits.empty() ? nullptr : hits.front().gameObject.Get();
          return first && (first == &target || first->transform().IsChildOf(target.transform()));
        },
        10.0);
    ASSERT_TRUE(reachable) << target.name() << " is never the first thing under the finger";
    TapAt(at);
  }
  static const engine::Camera& OverlayCamera() { return *UI::Overlays::Floating3DItemOverlayUIsHandler::Camera(); }

  // ---- the ad network's answer ----
  static void AdAnswers(const std::string& from, Zembrio::Orvelle::AdResult result) {
    Zembrio::Orvelle::OV_AdUtility::OnRewardedAdWatched.Raise("test-rewarded", from, result);
  }
  std::string LastAdAskedFor() const { return ads->rewardedRequests.empty() ? "" : ads->rewardedRequests.back(); }

  int Sent(const char* event) const { return analytics->Count(event); }
  const engine::sdk::AnalyticsParameterValue* Parameter(const char* event, const char* name) const {
    const auto* last = analytics->Last(event);
    return last ? last->Find(name) : nullptr;
  }
  int ScreenCompletes(const char* screen) const {
    int n = 0;
    for (const auto& e : analytics->Events())
      if (e.name == "GD_LevelComplete")
        if (const auto* p = e.Find("ScreenName"); p && *p == engine::sdk::AnalyticsParameterValue(std::string(screen)))
          ++n;
    return n;
  }

  std::function<void(const Templates::UiRoot&)> evenMoreScreens;
  FeedbackUI* toast = nullptr;
};

}  // namespace clinic::testing
