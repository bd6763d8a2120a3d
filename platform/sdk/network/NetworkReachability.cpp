/*
 * Holds a reachability state that can be set and counts the calls of Query(); the other getters
 * read it uncounted.
 */
#include "platform/sdk/network/NetworkReachability.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace engine::sdk {

NetworkReachability::NetworkReachability(World& /*world*/) {}

NetworkReachability& NetworkReachability::Current() { return World::Current().Get<NetworkReachability>(); }

InternetReachability NetworkReachability::Query() {
  ++_queries;
  return _reachability;
}

void NetworkReachability::SetReachability(InternetReachability reachability) {
  // Setting the same state again logs nothing; going from carrier data to local network logs
  // "online" again.
  if (reachability == _reachability) return;
  _reachability = reachability;
  Debug::LogFormat("NetworkReachability: {}", IsReachable() ? "online" : "offline");
}

}  // namespace engine::sdk
