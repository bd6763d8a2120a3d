/*
 * Wraps the platform's game services and keeps one stored flag beside them: the live session
 * answers IsAuthenticated, while the preference behind IsLoggedin outlasts the run. A successful
 * sign-in sets the flag and a pause overwrites it with the live state, which is what Initialize
 * goes by at the next start. Reports are dropped while signed out, whereas the two show methods
 * try to sign in first.
 */
#include "services/rating/SocialPlatformManager.h"

#include "platform/prefs/Preferences.h"
#include "platform/sdk/gameservices/GameServices.h"

namespace Zembrio::Orvelle {

namespace {
engine::sdk::GameServices& Platform() { return engine::sdk::GameServices::Current(); }
}  // namespace

void SocialPlatformManager::Initialize(bool /*logEnabled*/) {
  if (IsLoggedin()) Authenticate(nullptr);
}

void SocialPlatformManager::Authenticate(std::function<void(bool)> callback) {
  if (IsAuthenticated()) return;
  // The weak copy expires together with this object, so a late answer returns before it touches
  // `this`.
  std::weak_ptr<bool> alive = _alive;
  Platform().Authenticate([this, alive, callback = std::move(callback)](bool success) {
    if (alive.expired()) return;
    // A refused sign-in leaves the stored flag at its old value until a pause rewrites it.
    if (success) SetIsLoggedin(true);
    AuthenticateCallback.Raise(success);
    if (callback) callback(success);
  });
}

bool SocialPlatformManager::IsAuthenticated() const { return Platform().IsAuthenticated(); }

bool SocialPlatformManager::IsLoggedin() const { return engine::Preferences::GetInt(LoggedInKey, 0) == 1; }

void SocialPlatformManager::SetIsLoggedin(bool loggedIn) { engine::Preferences::SetInt(LoggedInKey, loggedIn ? 1 : 0); }

void SocialPlatformManager::ReportScore(long long score, const std::string& boardID) {
  if (!IsAuthenticated()) return;
  std::weak_ptr<bool> alive = _alive;
  Platform().ReportScore(score, boardID, [this, alive, score, boardID](bool sent) {
    if (!alive.expired()) ReportScoreCalback.Raise(score, boardID, sent);
  });
}

void SocialPlatformManager::ReportProgress(const std::string& achievementID, double progress) {
  if (!IsAuthenticated()) return;
  std::weak_ptr<bool> alive = _alive;
  Platform().ReportProgress(achievementID, progress, [this, alive, achievementID, progress](bool sent) {
    if (!alive.expired()) ReportProgressCallback.Raise(achievementID, progress, sent);
  });
}

void SocialPlatformManager::ShowLeaderboards() {
  if (IsAuthenticated()) {
    Platform().ShowLeaderboards();
    return;
  }
  // The signed-in case is handled above because Authenticate would then return without calling
  // back, and nothing would open.
  Authenticate([](bool success) {
    if (success) Platform().ShowLeaderboards();
  });
}

void SocialPlatformManager::ShowAchievements() {
  if (IsAuthenticated()) {
    Platform().ShowAchievements();
    return;
  }
  Authenticate([](bool success) {
    if (success) Platform().ShowAchievements();
  });
}

void SocialPlatformManager::OnApplicationPause(bool paused) {
  if (paused) SetIsLoggedin(IsAuthenticated());
}

}  // namespace Zembrio::Orvelle
