#pragma once
// The base of every screen (panel, popup, overlay, transition): one open and
// close protocol with four hooks around the moment the screen is shown or
// hidden. All of it runs synchronously inside the call; a screen that animates
// starts its animation in a hook and the base does not wait for it.
#include <any>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::UI {

class BaseUI : public engine::Component {
 public:
  ~BaseUI() override;

  bool IsOpen() const { return _isOpen; }
  bool IsInitialized() const { return _isInitialized; }

  // Raised at the end of every opening, and near the end of every closing.
  engine::Event<> Opened;
  engine::Event<> Closed;

  // Runs OnInitialize once; later calls do nothing.
  void Initialize();
  // Ignored while open.
  void Open(const std::any& parameters = {});
  // Ignored while closed, and then onComplete is not run either.
  virtual void Close(std::function<void()> onComplete = {});
  // For a subclass that closes in its own way.
  void FireClosedEvent() { Closed.Raise(); }

 protected:
  BaseUI() = default;

  virtual void OnInitialize() {}
  virtual void OnBeforeOpen(const std::any& parameters) = 0;
  virtual void OnAfterOpen(const std::any& parameters) = 0;
  virtual void OnBeforeClose() = 0;
  virtual void OnAfterClose() = 0;

 private:
  // Through ISaltScripts when the screen implements it, else its own object.
  void Show();
  void Hide();

  bool _isOpen = false;
  bool _isInitialized = false;
};

}  // namespace MiniGameSystem::UI
