#pragma once
// The game-services login with scores and achievements: signs the player in
// again at start when the last session ended signed in, and remembers at every
// pause whether the player is signed in ("SocialPlatformLoggedin").
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace Zembrio::Orvelle {

class SocialPlatformManager {
 public:
  static constexpr const char* LoggedInKey = "SocialPlatformLoggedin";

  engine::Event<bool> AuthenticateCallback;
  engine::Event<long long, const std::string&, bool> ReportScoreCalback;
  engine::Event<const std::string&, double, bool> ReportProgressCallback;
  engine::Event<const std::string&, int, bool> IncrementAchievementCallback;  // never raised

  // Signs in when the last session ended signed in; `logEnabled` is not used.
  void Initialize(bool logEnabled);
  // Nothing when signed in already; otherwise asks the platform, and on its
  // answer records a success, raises AuthenticateCallback, then calls `callback`.
  void Authenticate(std::function<void(bool)> callback);
  bool IsAuthenticated() const;
  bool IsLoggedin() const;
  void SetIsLoggedin(bool loggedIn);
  void ReportScore(long long score, const std::string& boardID);
  void ReportProgress(const std::string& achievementID, double progress);
  void IncrementAchievement(const std::string&, int) {}
  void ShowLeaderboards();
  void ShowAchievements();
  void SignOut() {}
  void OnApplicationPause(bool paused);

 private:
  // Answers of the platform reach this object only while it is the same one.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zembrio::Orvelle
