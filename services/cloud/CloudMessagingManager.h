#pragma once
// The cloud platform's messaging service: started with the others, it has
// nothing to do in this build (no topics, no tokens).
namespace Zembrio::Orvelle {

class CloudMessagingManager {
 public:
  void Initialize() {}
};

}  // namespace Zembrio::Orvelle
