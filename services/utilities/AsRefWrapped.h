#pragma once
// A box around one value, so holders of the same box (through a shared
// pointer) see it replaced.
#include <utility>

namespace Zembrio::Orvelle {

template <typename T>
class AsRefWrapped {
 public:
  T Value{};

  AsRefWrapped() = default;
  AsRefWrapped(T value) : Value(std::move(value)) {}  // NOLINT(google-explicit-constructor): a value makes a new box
  operator const T&() const { return Value; }         // NOLINT(google-explicit-constructor)
  void Set(T value) { Value = std::move(value); }
};

}  // namespace Zembrio::Orvelle
