#pragma once
// Opens the link under a tap on the rich-text label of its object. Only web
// addresses (http, https) and the store's own scheme are opened.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/input/EventHandlers.h"

namespace InGamePopups {

class TextLinkHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  TextLinkHandler() : Component(NoUpdates{}) {}

  void OnPointerClick(engine::PointerEventData& eventData) override;

  static bool IsOpenableLink(std::string_view url);
};

}  // namespace InGamePopups
