#pragma once
// A reference to an asset by address, as templates and configuration assets
// hold them. A valid key is a well-formed address; whether anything is
// registered there is found out by loading it.
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetRegistry.h"
#include "platform/engine/World.h"

namespace engine {

class AssetReference {
 public:
  AssetReference() = default;
  AssetReference(std::string address) : _address(std::move(address)) {}      // NOLINT: references read as addresses
  AssetReference(const char* address) : _address(address ? address : "") {}  // NOLINT

  const std::string& RuntimeKey() const { return _address; }
  // Non-empty, no control characters, no blanks at either end.
  bool RuntimeKeyIsValid() const { return IsWellFormedAddress(_address); }
  static bool IsWellFormedAddress(std::string_view address);

  // Through the current world's registry.
  template <typename T>
  std::shared_ptr<AssetLoadHandle<T>> LoadAssetAsync() const {
    return World::Current().Get<AssetRegistry>().LoadAssetAsync<T>(_address);
  }

  bool operator==(const AssetReference&) const = default;

 private:
  std::string _address;
};

}  // namespace engine
