/*
 * Builds the first scene in code and registers it for loading by name. BuildBootScene creates the
 * services facade, fills in its settings and parts, then adds the other service components and the
 * loading screen. References are handed over by assignment: the web view and the configuration
 * manager go into the facade, the bar's image into the loading controller. The pixel page starts
 * last, once the facade holds its web view.
 */
#include "app/BootScene.h"

#include "app/MainScene.h"
#include "core/loading/LoadingScreenController.h"
#include "platform/assets/SceneManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "services/Orvelle.h"
#include "services/OrvelleInitializer.h"
#include "services/ads/LocalAds.h"
#include "services/apptracking/LocalTracking.h"
#include "services/boot/RoutineRunner.h"
#include "services/pixel/PixelWebView.h"
#include "services/remoteconfig/RCManager.h"
#include "services/tracking/TouchTrackingManager.h"

namespace clinic {

namespace {

namespace OV = Zembrio::Orvelle;

constexpr const char* ApplicationIdentifier = "local.clinic.game";

void BuildBootScene(engine::World& world, const BootSceneData& data) {
  // The facade's creation runs first: its object is made first.
  engine::GameObject& parent = world.CreateObject("OrvelleParent");
  engine::GameObject& facadeObject = world.CreateObject("Orvelle", &parent.transform());
  auto& facade = facadeObject.AddComponent<OV::Orvelle>();
  facade.routineRunnerTemplate = engine::Prefab{"RoutineRunner", [](engine::World& w) -> engine::GameObject& {
                                                  engine::GameObject& runner = w.CreateObject("RoutineRunner");
                                                  runner.AddComponent<OV::Boot::RoutineRunner>();
                                                  return runner;
                                                }};
  const OV::LocalAdsSettings ads =
      data.adSettingsFile ? OV::LocalAdsSettings::FromFile(*data.adSettingsFile) : OV::LocalAdsSettings::Defaults();
  facade.AndroidAdManagerConfig = ads.config;
  // Captures a copy of the settings, because the callback can run after this function has returned
  // and its local is gone.
  facade.StartAdManager = [ads] { OV::StartLocalAds(ads); };
  OV::ApplyLocalTracking(facade, data.trackingSettingsFile
                                     ? OV::LocalTrackingSettings::FromFile(*data.trackingSettingsFile)
                                     : OV::LocalTrackingSettings::Defaults());
  facade.applicationIdentifier = ApplicationIdentifier;
  facade.applicationVersion = CLINIC_APP_VERSION;
  // The optional has to hold a value before the build number can be set through it.
  facade._editorRetrievedData.emplace();
  facade._editorRetrievedData->SetBuildNumber(CLINIC_BUILD_NUMBER);
  engine::GameObject& pixel = world.CreateObject("PixelWebView");
  // Kept across scene loads, because the facade goes on referring to the component added below.
  world.DontDestroyOnLoad(pixel);
  facade._pixelWebView = pixel.AddComponent<OV::PixelWebView>();

  engine::GameObject& services = world.CreateObject("Services");
  auto& rcManager = services.AddComponent<OV::RCManager>();
  // The facade's session counter asks for the refetch on a new session.
  rcManager.RefetchOnResume = false;
  facade._rCManager = rcManager;
  auto& initializer = services.AddComponent<OV::OrvelleInitializer>();
  // Names the control last touched for the analytics progress parameters.
  services.AddComponent<OV::TouchTrackingManager>();
  // Must match the name the main scene is registered under, as the initializer loads it by that
  // name.
  initializer._mainSceneName = std::string(MainSceneName);

  // The loading screen outlives the boot scene: it closes after the main scene's first mini-game.
  engine::GameObject& canvas = world.CreateObject("LoadingCanvas");
  world.DontDestroyOnLoad(canvas);
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& screen = world.CreateObject("LoadingScreen", &canvas.transform());
  engine::GameObject& bar = world.CreateObject("FillingBar", &screen.transform());
  auto& image = bar.AddComponent<engine::Image>();
  // Starts empty, so no progress shows before the controller first moves the bar.
  image.SetFillAmount(0);
  auto& loading = screen.AddComponent<MiniGameSystem::UI::LoadingScreenController>();
  loading._fillingBar = image;

  if (data.startPixelPage) facade.InitializePixel();
}

}  // namespace

void RegisterBootScene(engine::World& world, BootSceneData data) {
  // The data is captured by value: the builder runs when the scene is loaded, by which time the
  // caller's BootSceneData may be gone.
  world.Get<engine::SceneManager>().RegisterScene(
      std::string(BootSceneName), [data](engine::World& w, engine::Scene&) { BuildBootScene(w, data); });
}

}  // namespace clinic
