#pragma once
// Stand-in for the platform's internet reachability: what kind of network the
// device could reach the internet through. The app's device is always online;
// tests take it offline and back. One per world: world.Get<NetworkReachability>()
// or NetworkReachability::Current().
namespace engine {
class World;
}

namespace engine::sdk {

enum class InternetReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkReachability {
 public:
  explicit NetworkReachability(World& world);
  NetworkReachability(const NetworkReachability&) = delete;
  NetworkReachability& operator=(const NetworkReachability&) = delete;

  static NetworkReachability& Current();

  InternetReachability Reachability() const { return _reachability; }
  bool IsReachable() const { return _reachability != InternetReachability::NotReachable; }
  // How many times the game asked; a waiting loop asks once per frame.
  int QueryCount() const { return _queries; }
  InternetReachability Query();

  // Tests: the device loses or regains its network.
  void SetReachability(InternetReachability reachability);
  void SetOnline(bool online) {
    SetReachability(online ? InternetReachability::ReachableViaLocalAreaNetwork : InternetReachability::NotReachable);
  }

 private:
  InternetReachability _reachability = InternetReachability::ReachableViaLocalAreaNetwork;
  int _queries = 0;
};

}  // namespace engine::sdk
