/*
 * Simulates a consent dialog as a small state machine. Show opens it and fixes the earliest answer
 * time, and InputPhase closes it, stores the consent flag and raises Dismissed.
 */
#include "platform/sdk/consent/ConsentDialog.h"

#include "platform/engine/World.h"

namespace engine::sdk {

std::optional<ConsentAnswer> ParseConsentAnswer(std::string_view text) {
  if (text == "consent" || text == "accept") return ConsentAnswer::Consent;
  if (text == "decline" || text == "deny") return ConsentAnswer::Decline;
  if (text == "none") return ConsentAnswer::NoAnswer;
  return std::nullopt;
}

ConsentDialog::ConsentDialog(World& world) : _world(world) {}

ConsentDialog& ConsentDialog::Current() { return World::Current().Get<ConsentDialog>(); }

double ConsentDialog::Now() const { return _world.Time().realtimeSinceStartup; }

void ConsentDialog::SetAnswer(ConsentAnswer answer, double delaySeconds) {
  _answer = answer;
  _delaySeconds = delaySeconds > 0 ? delaySeconds : 0;
}

void ConsentDialog::Show() {
  ++_requests;
  if (_showing) return;
  _showing = true;
  ++_shows;
  _answerAt = Now() + _delaySeconds;
  _shownFrame = _world.Time().frameCount;
}

void ConsentDialog::InputPhase() {
  // With no answer the dialog stays up; a later SetAnswer can still close it, since the answer is
  // read here and not in Show.
  if (!_showing || _answer == ConsentAnswer::NoAnswer) return;
  // Never within the frame that asked.
  if (_world.Time().frameCount <= _shownFrame || Now() + 1e-9 < _answerAt) return;
  // State is settled before the event, so a handler sees the new consent and may call Show again.
  _showing = false;
  _hasUserConsent = _answer == ConsentAnswer::Consent;
  Dismissed.Raise();
}

}  // namespace engine::sdk
