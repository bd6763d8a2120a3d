/*
 * Simulates ad loads, shows and banners by queuing callbacks in _pending, which InputPhase runs
 * once they are due, so no callback is raised inside the call that asked for it. A request is
 * recorded, its answer is taken from the scripted queue or built from the simulation settings, and
 * the callbacks follow later. Loaded full-screen ads wait in a map per format until a show takes
 * them out. Banners have their own map and reload themselves.
 */
#include "platform/sdk/ads/MediationSdk.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/sdk/Recorded.h"

namespace engine::sdk {

std::string_view AdFormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Banner:
      return "BANNER";
  }
  return "";
}

std::string_view AdErrorCodeName(AdErrorCode code) {
  switch (code) {
    case AdErrorCode::Unspecified:
      return "Unspecified";
    case AdErrorCode::NoFill:
      return "NoFill";
    case AdErrorCode::NetworkError:
      return "NetworkError";
    case AdErrorCode::NetworkTimeout:
      return "NetworkTimeout";
    case AdErrorCode::NoNetwork:
      return "NoNetwork";
    case AdErrorCode::DisplayFailed:
      return "DisplayFailed";
    case AdErrorCode::AdNotReady:
      return "AdNotReady";
    case AdErrorCode::AlreadyShowing:
      return "AlreadyShowing";
  }
  return "Unspecified";
}

// _simulation is declared before _random in the class, so its seed is ready when _random is built.
MediationSdk::MediationSdk(World& world) : _world(world), _random(_simulation.seed) {}

MediationSdk& MediationSdk::Current() { return World::Current().Get<MediationSdk>(); }

void MediationSdk::InitializeSdk(std::vector<std::string> adUnitIds) {
  ++_initializeCount;
  _adUnitIds = std::move(adUnitIds);
  // The delay is fixed here, but _configuration is read when the callback runs, so a
  // SetConfigurationAnswer call in between still changes what is reported.
  Schedule(_initDelaySeconds, [this] {
    _initialized = true;
    Initialized.Raise(_configuration);
  });
}

void MediationSdk::SetSimulation(MediationSimulation simulation) {
  _simulation = std::move(simulation);
  // Reseeding restarts the draws, so the same settings give the same fills again. Loads already
  // under way keep the answers they drew.
  _random.Seed(_simulation.seed);
}

void MediationSdk::SetConfigurationAnswer(SdkConfiguration configuration, double delaySeconds) {
  _configuration = std::move(configuration);
  _initDelaySeconds = delaySeconds;
}

void MediationSdk::QueueLoad(AdFormat format, LoadAnswer answer) {
  _scriptedLoads[format].push_back(std::move(answer));
}

void MediationSdk::QueueShow(AdFormat format, ShowAnswer answer) {
  _scriptedShows[format].push_back(std::move(answer));
}

// ---- interstitial and rewarded ----

void MediationSdk::LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }

bool MediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  return _loadedInterstitials.contains(adUnitId);
}

void MediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  Show(AdFormat::Interstitial, adUnitId, placement);
}

void MediationSdk::LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }

bool MediationSdk::IsRewardedAdReady(const std::string& adUnitId) const { return _loadedRewarded.contains(adUnitId); }

void MediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  Show(AdFormat::Rewarded, adUnitId, placement);
}

void MediationSdk::Load(AdFormat format, const std::string& adUnitId) {
  sdk::Record(_loads, Request{format, adUnitId, "", Now()});
  // The answer is settled at the call and carried by the callback, so scripting or settings
  // changed during the delay do not affect this load.
  LoadAnswer answer = NextLoad(format);
  const double delay = answer.delaySeconds;
  Schedule(delay, [this, format, adUnitId, answer = std::move(answer)]() mutable {
    if (!answer.fills) {
      CallbacksOf(format).LoadFailed.Raise(adUnitId, AdErrorInfo{answer.error, "the ad did not load"});
      return;
    }
    answer.info.adUnitId = adUnitId;
    answer.info.format = format;
    // Ready from the moment the caller hears of it.
    const AdInfo& info = LoadedOf(format)[adUnitId] = std::move(answer.info);
    // Handlers get a copy because one may show the ad at once, which erases the map entry that
    // info refers to.
    CallbacksOf(format).Loaded.Raise(adUnitId, AdInfo(info));
  });
}

void MediationSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  sdk::Record(_shows, Request{format, adUnitId, placement, Now()});
  auto& loaded = LoadedOf(format);
  auto found = loaded.find(adUnitId);
  const auto fail = [this, format, adUnitId](AdErrorCode code, AdInfo info) {
    Schedule(0, [this, format, adUnitId, code, info = std::move(info)] {
      CallbacksOf(format).DisplayFailed.Raise(adUnitId, AdErrorInfo{code, "the ad was not displayed"}, info);
    });
  };
  // A running show of either format blocks both, and is tested first: the error is AlreadyShowing
  // even when the unit has no ad. A loaded ad stays in the map for a later try.
  if (_showing || found == loaded.end()) {
    AdInfo bare;
    bare.adUnitId = adUnitId;
    bare.format = format;
    bare.placement = placement;
    fail(_showing ? AdErrorCode::AlreadyShowing : AdErrorCode::AdNotReady, std::move(bare));
    return;
  }
  AdInfo info = std::move(found->second);
  // The ad leaves the map before the answer is known, so a failed display uses it up as well and
  // the unit must load again.
  loaded.erase(found);
  info.placement = placement;

  const ShowAnswer answer = NextShow(format);
  if (!answer.displays) {
    fail(answer.error, std::move(info));
    return;
  }
  // Set now rather than when Displayed is raised, so a second show in the same frame is refused.
  _showing = Showing{format, adUnitId};
  Schedule(0, [this, format, adUnitId, info, pays = answer.paysRevenue] {
    CallbacksOf(format).Displayed.Raise(adUnitId, info);
    if (pays) CallbacksOf(format).RevenuePaid.Raise(adUnitId, info);
  });
  // Scheduled after the display callback, so with showSeconds at 0 the tie is broken by order and
  // Hidden still comes last.
  Schedule(answer.showSeconds, [this, format, adUnitId, info, watched = answer.watchedToEnd] {
    if (format == AdFormat::Rewarded && watched)
      RewardedEvents.RewardReceived.Raise(adUnitId, Reward{"reward", 1}, info);
    // Cleared before Hidden is raised, so a Hidden handler can show the next ad. A reward handler
    // runs earlier and would still get AlreadyShowing.
    _showing.reset();
    CallbacksOf(format).Hidden.Raise(adUnitId, info);
  });
}

LoadAnswer MediationSdk::NextLoad(AdFormat format) {
  auto& scripted = _scriptedLoads[format];
  // A scripted answer makes no random draw, so it does not shift the sequence the simulated loads
  // see.
  if (!scripted.empty()) {
    LoadAnswer answer = std::move(scripted.front());
    scripted.pop_front();
    return answer;
  }
  LoadAnswer answer;
  // Every load draws, so the sequence of fills does not depend on the rate.
  answer.fills = _random.Value() < _simulation.fillRate || _simulation.fillRate >= 1.0f;
  answer.delaySeconds = _simulation.loadSeconds;
  AdInfo& info = answer.info;
  info.networkName = _simulation.networkName;
  info.networkPlacement = fmt::format("{}-{}", ToLowerAscii(AdFormatLabel(format)), "placement");
  // The number rises for a load that does not fill too: fill, no fill, fill gives creative-1 and
  // creative-3.
  info.creativeId = fmt::format("creative-{}", ++_creatives);
  info.revenue = _simulation.revenue;
  info.revenuePrecision = _simulation.precision;
  info.waterfall.name = "Default";
  info.waterfall.latencyMillis = _simulation.loadSeconds * 1000.0;
  info.waterfall.networkResponses.push_back({_simulation.networkName, _simulation.loadSeconds * 1000.0});
  return answer;
}

ShowAnswer MediationSdk::NextShow(AdFormat format) {
  auto& scripted = _scriptedShows[format];
  if (!scripted.empty()) {
    ShowAnswer answer = scripted.front();
    scripted.pop_front();
    return answer;
  }
  // A simulated show keeps the defaults for the rest, so it displays and pays revenue.
  ShowAnswer answer;
  answer.showSeconds = _simulation.showSeconds;
  answer.watchedToEnd = _simulation.rewardedWatchedToEnd;
  return answer;
}

// ---- banners ----

void MediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  // Creating a banner again resets its colour and flags; it stays hidden until ShowBanner.
  _banners[adUnitId] = BannerState{position, std::nullopt, false, false};
  // The new generation makes answers and refreshes of an earlier banner stale. Create, destroy and
  // create again use generations 1, 2 and 3, so a late answer for 1 is dropped.
  LoadBanner(adUnitId, ++_bannerGenerations[adUnitId]);
}

void MediationSdk::LoadBanner(const std::string& adUnitId, int generation) {
  sdk::Record(_loads, Request{AdFormat::Banner, adUnitId, "", Now()});
  LoadAnswer answer = NextLoad(AdFormat::Banner);
  const double delay = answer.delaySeconds;
  Schedule(delay, [this, adUnitId, generation, answer = std::move(answer)]() mutable {
    auto banner = _banners.find(adUnitId);
    // Returning here also ends the refresh chain, since the next load is scheduled further down.
    if (banner == _banners.end() || _bannerGenerations[adUnitId] != generation) return;
    if (answer.fills) {
      banner->second.loaded = true;
      answer.info.adUnitId = adUnitId;
      answer.info.format = AdFormat::Banner;
      BannerEvents.Loaded.Raise(adUnitId, answer.info);
      // A banner's impression is paid as soon as it is on screen.
      BannerEvents.RevenuePaid.Raise(adUnitId, answer.info);
    } else {
      BannerEvents.LoadFailed.Raise(adUnitId, AdErrorInfo{answer.error, "the banner did not load"});
    }
    // A failed load is retried the same way. The wait starts at the answer, so a 2 second load and
    // a 10 second refresh put requests about 12 seconds apart. Zero or less turns refreshing off.
    if (_simulation.bannerRefreshSeconds > 0) {
      Schedule(_simulation.bannerRefreshSeconds, [this, adUnitId, generation] {
        if (_bannerGenerations[adUnitId] == generation && _banners.contains(adUnitId)) LoadBanner(adUnitId, generation);
      });
    }
  });
}

void MediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
  // Uses find because operator[] would create a banner for an unknown unit.
  if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.backgroundColor = color;
}

void MediationSdk::ShowBanner(const std::string& adUnitId) {
  if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.shown = true;
}

void MediationSdk::HideBanner(const std::string& adUnitId) {
  if (auto it = _banners.find(adUnitId); it != _banners.end()) it->second.shown = false;
}

void MediationSdk::DestroyBanner(const std::string& adUnitId) {
  _banners.erase(adUnitId);
  // The counter outlives the banner's entry, so a later banner of this unit cannot reuse an old
  // generation.
  ++_bannerGenerations[adUnitId];
}

const MediationSdk::BannerState* MediationSdk::BannerOf(const std::string& adUnitId) const {
  auto it = _banners.find(adUnitId);
  return it == _banners.end() ? nullptr : &it->second;
}

// ---- bookkeeping ----

int MediationSdk::LoadCount(AdFormat format) const {
  // Counts the entries still kept, across a list shared by all formats. With 1024 kept, the 2049th
  // request trims the list to 1025.
  return static_cast<int>(
      std::count_if(_loads.begin(), _loads.end(), [&](const Request& r) { return r.format == format; }));
}

int MediationSdk::ShowCount(AdFormat format) const {
  return static_cast<int>(
      std::count_if(_shows.begin(), _shows.end(), [&](const Request& r) { return r.format == format; }));
}

MediationSdk::FullscreenCallbacks& MediationSdk::CallbacksOf(AdFormat format) {
  // Meant for the two full-screen formats, as any other value gets the interstitial events; banner
  // code uses BannerEvents directly.
  return format == AdFormat::Rewarded ? static_cast<FullscreenCallbacks&>(RewardedEvents) : InterstitialEvents;
}

std::map<std::string, AdInfo>& MediationSdk::LoadedOf(AdFormat format) {
  return format == AdFormat::Rewarded ? _loadedRewarded : _loadedInterstitials;
}

void MediationSdk::Schedule(double delaySeconds, std::function<void()> deliver) {
  // A negative delay counts as 0.
  _pending.Schedule(Now() + (delaySeconds > 0 ? delaySeconds : 0), std::move(deliver));
}

double MediationSdk::Now() const { return _world.Time().realtimeSinceStartup; }

// An answer scheduled by a handler during this call waits for the next one, even with no delay,
// because DeliverDue collects its batch first.
void MediationSdk::InputPhase() { _pending.DeliverDue(Now()); }

}  // namespace engine::sdk
