/*
 * Gathers the unwired handles of an object tree: MissingWires passes a fresh WiringReport to each
 * WiredComponent, then appends what Need recorded in it.
 */
#include "minigames/common/Wiring.h"

#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::Common {

void WiringReport::Need(std::string_view handle, bool wired) {
  if (!wired) _missing.push_back(_owner + "." + std::string(handle));
}

std::vector<std::string> MissingWires(engine::GameObject& root) {
  std::vector<std::string> missing;
  for (WiredComponent* wired : root.GetComponentsInChildren<WiredComponent>(true)) {
    // WiredComponent does not derive from Component, so the object's name is reached by a
    // cross-cast.
    const auto* component = dynamic_cast<const engine::Component*>(wired);
    WiringReport report(component ? component->gameObject().name() : std::string("?"));
    wired->ReportWiring(report);
    missing.insert(missing.end(), report.Missing().begin(), report.Missing().end());
  }
  return missing;
}

}  // namespace MiniGames::Common
