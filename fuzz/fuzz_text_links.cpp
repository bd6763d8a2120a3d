// Rich text with <link> ids, as a popup's label may carry them: the regions,
// the link under points of the label, and whether the id may be opened.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "screens/widgets/popups/TextLinkHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::World world;
  engine::GameObject& object = world.CreateObject("Label");
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::string(clinic::fuzz::AsText(data, size));
  (void)label.PlainText();
  for (const engine::Text::Link& link : label.Links()) (void)InGamePopups::TextLinkHandler::IsOpenableLink(link.id);
  for (const float x : {0.0f, 10.0f, 500.0f})
    for (const float y : {0.0f, 10.0f, 500.0f}) (void)label.FindIntersectingLink({x, y}, nullptr);
  return 0;
}
