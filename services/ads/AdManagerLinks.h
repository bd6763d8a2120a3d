#pragma once
// What the ad manager needs of the rest of the services, gathered in one
// place: a delayed action in real time and the application's pause and resume
// on a routine host of its own (so the ad manager also runs without a facade,
// as in its tests), the facade's banner colour (white without a facade) and the
// install's first-day flag.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace Zembrio::Orvelle::AdLinks {

// Runs `action` once `seconds` of real time have passed (0: in the next
// frame), on a routine host kept across scene loads.
void DoAfterSecondsRealtime(float seconds, std::function<void()> action);

// The application went to the background (true) or came back (false).
engine::EventToken AddApplicationPauseHandler(std::function<void(bool paused)> handler);

// The banner's background once the first banner has loaded: Orvelle::BannerBackgroundColor.
engine::Color BannerBackgroundColor();

// Whether the install is less than a day old (IOSATTConversionManager::IsInFirstDay).
bool IsInFirstDay();

}  // namespace Zembrio::Orvelle::AdLinks
