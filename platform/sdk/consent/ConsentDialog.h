#pragma once
// Stand-in for the ad-mediation SDK's privacy-consent dialog and the consent
// flag it keeps. A shown dialog is answered from a setting (consent, decline,
// or no answer at all) after a delay of real time, on the main thread at the
// start of a later frame; its dismissal is then raised. The flag survives
// only as long as the world (the app sets it from its settings at start).
// One per world: world.Get<ConsentDialog>() or ConsentDialog::Current().
#include <optional>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/WorldSystem.h"

namespace engine {
class World;
}

namespace engine::sdk {

enum class ConsentAnswer { Consent, Decline, NoAnswer };

// "consent"/"accept", "decline"/"deny", "none"; none for anything else.
std::optional<ConsentAnswer> ParseConsentAnswer(std::string_view text);

class ConsentDialog final : public WorldSystem {
 public:
  explicit ConsentDialog(World& world);
  ConsentDialog(const ConsentDialog&) = delete;
  ConsentDialog& operator=(const ConsentDialog&) = delete;

  static ConsentDialog& Current();

  // Raised once per dismissal of a shown dialog.
  Event<> Dismissed;

  // The player's consent as the SDK knows it (given in an earlier run, or in the dialog).
  bool HasUserConsent() const { return _hasUserConsent; }
  void SetHasUserConsent(bool consented) { _hasUserConsent = consented; }

  // How the next dialogs are answered (the consent answer by default, at once).
  void SetAnswer(ConsentAnswer answer, double delaySeconds = 0);
  ConsentAnswer Answer() const { return _answer; }

  // A request while a dialog is up changes nothing.
  void Show();
  bool IsShowing() const { return _showing; }
  int ShowRequests() const { return _requests; }
  int Shows() const { return _shows; }

  void InputPhase() override;

 private:
  double Now() const;

  World& _world;
  bool _hasUserConsent = false;
  ConsentAnswer _answer = ConsentAnswer::Consent;
  double _delaySeconds = 0;
  bool _showing = false;
  double _answerAt = 0;
  long long _shownFrame = 0;
  int _requests = 0;
  int _shows = 0;
};

}  // namespace engine::sdk
