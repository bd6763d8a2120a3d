#pragma once
// Something that completes on a later frame (asset and scene loads). A
// completion handler added after the operation is done runs at once.
#include <functional>

#include "platform/engine/Event.h"

namespace engine {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return _done; }
  float Progress() const { return _done ? 1.0f : _progress; }

  void OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (_done) {
      handler(*this);
      return;
    }
    _completed.Add(std::move(handler));
  }

 protected:
  void SetProgress(float p) { _progress = p; }
  void Complete() {
    if (_done) return;
    _done = true;
    _completed.Raise(*this);
    _completed.Clear();
  }

 private:
  bool _done = false;
  float _progress = 0;
  Event<AsyncOperation&> _completed;
};

}  // namespace engine
