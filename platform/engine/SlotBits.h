#pragma once
// One bit per slot of a list the world keeps in creation order, so that a walk
// over the few set slots skips the many clear ones 64 at a time.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SlotBits {
 public:
  void Set(std::size_t slot, bool on) {
    const std::size_t word = slot / 64;
    if (word >= _words.size()) {
      if (!on) return;
      _words.resize(word + 1, 0);
    }
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    _words[word] = on ? (_words[word] | bit) : (_words[word] & ~bit);
  }
  bool Test(std::size_t slot) const {
    const std::size_t word = slot / 64;
    return word < _words.size() && ((_words[word] >> (slot % 64)) & 1u);
  }
  void Clear() { _words.clear(); }

  // The first set slot at or after `from`, or SIZE_MAX. A walk that asks again
  // after each visit reads the bits as it reaches them: a slot set ahead of it
  // during the walk is visited, one cleared ahead of it is not.
  std::size_t Next(std::size_t from) const {
    std::size_t word = from / 64;
    if (word >= _words.size()) return SIZE_MAX;
    std::uint64_t rest = _words[word] & (~std::uint64_t{0} << (from % 64));
    while (rest == 0) {
      if (++word == _words.size()) return SIZE_MAX;
      rest = _words[word];
    }
    return word * 64 + static_cast<std::size_t>(std::countr_zero(rest));
  }
  // Calls visit(slot) for each set slot in increasing order, as Next reads them,
  // until visit returns false.
  template <typename F>
  void ForEach(F&& visit) const {
    for (std::size_t slot = Next(0); slot != SIZE_MAX; slot = Next(slot + 1))
      if (!visit(slot)) return;
  }

 private:
  std::vector<std::uint64_t> _words;
};

}  // namespace engine
