#include "app/GameTemplates.h"

#include "platform/assets/AssetRegistry.h"

namespace clinic {

void RegisterGameTemplates(engine::AssetRegistry& /*assets*/) {}

}  // namespace clinic
