#pragma once
// A tool that is brought in and taken away again by the game's flow.
namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

class IDisposableController {
 public:
  virtual ~IDisposableController() = default;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
