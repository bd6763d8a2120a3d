#pragma once
// Answers a stand-in SDK gives later, as its real counterpart calls back later:
// each is due at a time on the stand-in's clock. Delivered from the stand-in's
// input phase, in due order (ties in the order they were scheduled); answers
// scheduled by a delivered one wait for a later frame.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine::sdk {

class DueAnswers {
 public:
  void Schedule(double due, std::function<void()> deliver) {
    _pending.push_back(Pending{due, _nextOrder++, std::move(deliver)});
  }

  // Runs every answer due by `now`.
  void DeliverDue(double now) {
    if (_pending.empty()) return;
    std::vector<Pending> due;
    std::erase_if(_pending, [&](Pending& p) {
      if (p.due > now + 1e-9) return false;
      due.push_back(std::move(p));
      return true;
    });
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& p : due) p.deliver();
  }

  bool empty() const { return _pending.empty(); }
  std::size_t size() const { return _pending.size(); }
  void Clear() { _pending.clear(); }

 private:
  struct Pending {
    double due = 0;
    long long order = 0;
    std::function<void()> deliver;
  };
  std::vector<Pending> _pending;
  long long _nextOrder = 0;
};

}  // namespace engine::sdk
