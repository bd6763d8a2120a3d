#pragma once
// The handle of one load by address: done flag, status, result, the failure's
// text, and completion handlers (one added after completion runs at once).
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class AssetLoadHandleBase : public AsyncOperation {
 public:
  const std::string& address() const { return _address; }
  AsyncOperationStatus Status() const { return _status; }
  // Why the load failed; empty otherwise.
  const std::string& OperationException() const { return _error; }

 protected:
  explicit AssetLoadHandleBase(std::string address) : _address(std::move(address)) {}

 private:
  friend class AssetRegistry;
  // Stores the outcome, then runs the completion handlers.
  void Finish(std::shared_ptr<void> result, std::string error) {
    _status = result ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    _error = std::move(error);
    Store(std::move(result));
    Complete();
    RaiseCompleted();
  }
  virtual void Store(std::shared_ptr<void> result) = 0;
  virtual void RaiseCompleted() = 0;

  std::string _address;
  AsyncOperationStatus _status = AsyncOperationStatus::None;
  std::string _error;
};

template <typename T>
class AssetLoadHandle final : public AssetLoadHandleBase {
 public:
  using Handler = std::function<void(AssetLoadHandle&)>;

  explicit AssetLoadHandle(std::string address) : AssetLoadHandleBase(std::move(address)) {}

  // The loaded asset; null until a successful completion.
  const std::shared_ptr<T>& Result() const { return _result; }

  // Runs at once when the load is already done (and is then not kept).
  EventToken OnCompleted(Handler handler) {
    if (!handler) return {};
    if (IsDone()) {
      handler(*this);
      return {};
    }
    return _completed.Add(std::move(handler));
  }
  void RemoveCompleted(EventToken token) { _completed.Remove(token); }

 private:
  void Store(std::shared_ptr<void> result) override { _result = std::static_pointer_cast<T>(std::move(result)); }
  void RaiseCompleted() override {
    _completed.Raise(*this);
    _completed.Clear();
  }

  std::shared_ptr<T> _result;
  Event<AssetLoadHandle&> _completed;
};

}  // namespace engine
