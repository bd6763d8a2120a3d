#pragma once
// What the ad manager needs of the services facade and of the session
// counting, which do not offer it (yet), gathered in this one place: a delayed
// action in real time, the application's pause and resume, the banner colour
// and the first-day flag. Each goes over to its service's own call once that
// exists.
#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Math.h"

namespace Zembrio::Orvelle::AdLinks {

// Runs `action` once `seconds` of real time have passed (0: in the next
// frame), on a routine host kept across scene loads.
void DoAfterSecondsRealtime(float seconds, std::function<void()> action);

// The application went to the background (true) or came back (false).
engine::EventToken AddApplicationPauseHandler(std::function<void(bool paused)> handler);

// The banner's background once the first banner has loaded.
engine::Color BannerBackgroundColor();

// Whether the install is less than a day old.
bool IsInFirstDay();

}  // namespace Zembrio::Orvelle::AdLinks
