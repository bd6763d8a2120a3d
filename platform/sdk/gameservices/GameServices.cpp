/*
 * Answers game-service requests through work posted to the world. Each posted callback holds a
 * weak reference to _alive and does nothing once the services are destroyed.
 */
#include "platform/sdk/gameservices/GameServices.h"

#include "platform/engine/World.h"

namespace engine::sdk {

GameServices& GameServices::Current() { return World::Current().Get<GameServices>(); }

void GameServices::Answer(std::function<void(bool)> done, bool value) {
  std::weak_ptr<bool> alive = _alive;
  _world->Post([alive, done = std::move(done), value] {
    if (!alive.expired() && done) done(value);
  });
}

void GameServices::Authenticate(std::function<void(bool success)> done) {
  ++_authenticateRequests;
  std::weak_ptr<bool> alive = _alive;
  _world->Post([this, alive, done = std::move(done)] {
    if (alive.expired()) return;
    // The script is read at delivery, so a change after the request still counts. A failed sign-in
    // leaves an already signed-in player signed in.
    if (_signInSucceeds) _authenticated = true;
    if (done) done(_signInSucceeds);
  });
}

void GameServices::ReportScore(long long, const std::string&, std::function<void(bool sent)> done) {
  // Unlike a sign-in, the result is fixed at the call: a score reported before sign-in completes
  // answers false.
  Answer(std::move(done), _authenticated);
}

void GameServices::ReportProgress(const std::string&, double, std::function<void(bool sent)> done) {
  Answer(std::move(done), _authenticated);
}

}  // namespace engine::sdk
