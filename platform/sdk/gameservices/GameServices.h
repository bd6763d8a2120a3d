#pragma once
// Stand-in for the game-services platform (sign-in, leaderboards,
// achievements): the local player's sign-in is asked for and answered on the
// main thread in a later frame; scores and progress are answered the same way.
// Tests script whether a sign-in succeeds. One per world:
// world.Get<GameServices>() or GameServices::Current().
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace engine::sdk {

class GameServices {
 public:
  explicit GameServices(World& world) : _world(&world) {}
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  static GameServices& Current();

  bool IsAuthenticated() const { return _authenticated; }
  // done(success) in a later frame; a success signs the local player in.
  void Authenticate(std::function<void(bool success)> done);
  void ReportScore(long long score, const std::string& boardId, std::function<void(bool sent)> done);
  void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool sent)> done);
  void ShowLeaderboards() { ++_leaderboardsShown; }
  void ShowAchievements() { ++_achievementsShown; }

  // --- scripting ---
  // Whether sign-ins succeed (true by default, as for a player with an account).
  void SetSignInSucceeds(bool succeeds) { _signInSucceeds = succeeds; }
  // The player signed out elsewhere (or in again).
  void SetAuthenticated(bool authenticated) { _authenticated = authenticated; }
  int AuthenticateRequests() const { return _authenticateRequests; }
  int LeaderboardsShown() const { return _leaderboardsShown; }
  int AchievementsShown() const { return _achievementsShown; }

 private:
  void Answer(std::function<void(bool)> done, bool value);

  World* _world;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _authenticated = false;
  bool _signInSucceeds = true;
  int _authenticateRequests = 0;
  int _leaderboardsShown = 0;
  int _achievementsShown = 0;
};

}  // namespace engine::sdk
