/*
 * Both directions go through one fade routine and one tween handle, so a new fade cancels the one
 * still running. Closing is deferred: the base Close runs from the fade-out's completion callback.
 */
#include "core/ui/AlphaTweenTransitionUI.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::UI {

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) {
  Fade(0.0f, ShownAlpha, [this] { ImageShown.Raise(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
  // IsOpen stays true during this fade, so an Open call in that time is ignored.
  Fade(ShownAlpha, 0.0f, [this] { Close(); });
}

void AlphaTweenTransitionUI::Fade(float from, float to, std::function<void()> onComplete) {
  _alphaTween.Cancel(false);
  engine::TweenDescr fade = engine::Tween::Value(gameObject(), from, to, FadeSeconds)
                                .SetIgnoreTimeScale(true)
                                .SetOnUpdate([this](float alpha) { SetAlpha(alpha); })
                                .SetOnComplete(std::move(onComplete));
  _alphaTween = Utilities::TweenWrapper(fade, &gameObject());
}

void AlphaTweenTransitionUI::SetAlpha(float alpha) {
  if (engine::Image* image = _image.Get()) image->color.a = alpha;
}

}  // namespace MiniGameSystem::UI
