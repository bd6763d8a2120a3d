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

  // Calls visit(slot) for each set slot in increasing order. The bits are read
  // as the walk reaches them: a slot set ahead of the walk during it is visited,
  // one cleared ahead of it is not. visit returns false to stop.
  template <typename F>
  void ForEach(F&& visit) const {
    for (std::size_t word = 0; word < _words.size(); ++word) {
      std::uint64_t bits = _words[word];
      while (bits != 0) {
        const int bit = std::countr_zero(bits);
        if (!visit(word * 64 + static_cast<std::size_t>(bit))) return;
        if (bit == 63 || word >= _words.size()) break;
        bits = _words[word] & (~std::uint64_t{0} << (bit + 1));
      }
    }
  }

 private:
  std::vector<std::uint64_t> _words;
};

}  // namespace engine
