#pragma once
// What a template must wire: a component names the handles it needs, and the
// template-contract test reads every such component of every game, so a
// missed wire fails a test instead of silently doing nothing in play.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace MiniGames::Common {

class WiringReport {
 public:
  explicit WiringReport(std::string owner) : _owner(std::move(owner)) {}

  // Notes `handle` as missing unless `wired`.
  void Need(std::string_view handle, bool wired);
  // Every handle of a list, by index.
  template <typename List>
  void NeedAll(std::string_view handle, const List& list) {
    if (list.empty()) Need(handle, false);
    for (std::size_t i = 0; i < list.size(); ++i)
      Need(std::string(handle) + "[" + std::to_string(i) + "]", static_cast<bool>(list[i]));
  }

  const std::vector<std::string>& Missing() const { return _missing; }

 private:
  std::string _owner;
  std::vector<std::string> _missing;
};

class WiredComponent {
 public:
  virtual ~WiredComponent() = default;
  virtual void ReportWiring(WiringReport& report) = 0;
};

// A manager whose variants are level templates it instantiates, not objects of
// its own tree: the names of those templates, in variant order.
class VariantTemplates {
 public:
  virtual ~VariantTemplates() = default;
  virtual std::vector<std::string> VariantTemplateNames() const = 0;
};

// "Object/Component.handle" for each handle a component of the tree (inactive parts included) lacks.
std::vector<std::string> MissingWires(engine::GameObject& root);

}  // namespace MiniGames::Common
