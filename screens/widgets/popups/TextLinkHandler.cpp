/*
 * Turns a tap on a label into an opened address. OnPointerClick finds the link under the tap and
 * takes its id as the address, which goes to the system only if IsOpenableLink accepts its scheme.
 */
#include "screens/widgets/popups/TextLinkHandler.h"

#include <array>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace InGamePopups {

bool TextLinkHandler::IsOpenableLink(std::string_view url) {
  // A link id is text of the label: anything else (a file, a script, an app's private scheme) stays shut.
  static constexpr std::array<std::string_view, 3> Schemes{"http", "https", "market"};
  const std::size_t colon = url.find(':');
  // Refuses text without a colon, such as "abc", and a bare scheme, such as "http:".
  if (colon == std::string_view::npos || url.substr(colon + 1).empty()) return false;
  // Lower case makes "HTTPS" match; the whole scheme is compared, so "httpx" does not.
  const std::string scheme = engine::ToLowerAscii(url.substr(0, colon));
  for (std::string_view allowed : Schemes)
    if (scheme == allowed) return true;
  return false;
}

void TextLinkHandler::OnPointerClick(engine::PointerEventData& eventData) {
  auto* label = GetComponent<engine::Text>();
  if (!label) return;
  const engine::Canvas* canvas = label->canvas();
  // An overlay canvas is drawn without a camera, so the hit test gets null there, as it does
  // without a canvas.
  const engine::Camera* camera =
      canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera.Get() : nullptr;
  const int index = label->FindIntersectingLink(eventData.position, camera);
  if (index < 0) return;
  const std::string url = label->Links()[static_cast<std::size_t>(index)].id;
  if (!IsOpenableLink(url)) {
    engine::Debug::LogWarningFormat("TextLinkHandler: the link '{}' is not a web or store address; not opened", url);
    return;
  }
  engine::Application::OpenURL(url);
}

}  // namespace InGamePopups
