#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void UISystem::Add(Canvas& c) {
  if (std::find(_canvases.begin(), _canvases.end(), &c) == _canvases.end()) _canvases.push_back(&c);
}

void UISystem::Remove(Canvas& c) {
  _canvases.erase(std::remove(_canvases.begin(), _canvases.end(), &c), _canvases.end());
}

void UISystem::SyncAll() {
  for (Canvas* c : _canvases)
    if (c->isRootCanvas())
      if (auto* r = c->GetComponent<RectTransform>()) r->ApplyTree();
}

}  // namespace engine
