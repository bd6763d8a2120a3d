/*
 * Builds the tweens that bring a tool into view and take it away. SlideIn and SlideOut leave the
 * choice of axis and space to Slide, then add ease, delay and completion to the tween it returns.
 * SlideInTo skips that helper: it moves the tool on all three axes at once and has no delay.
 */
#include "minigames/common/ToolSlide.h"

#include <utility>

#include "platform/tween/Tween.h"

namespace MiniGames::Common {

namespace {

engine::TweenDescr Slide(engine::GameObject& tool, const ToolSlide& slide) {
  using engine::Tween;
  switch (slide.axis) {
    case ToolSlide::Axis::Y:
      return slide.local ? Tween::MoveLocalY(tool, slide.to, slide.duration)
                         : Tween::MoveY(tool, slide.to, slide.duration);
    case ToolSlide::Axis::Z:
      return slide.local ? Tween::MoveLocalZ(tool, slide.to, slide.duration)
                         : Tween::MoveZ(tool, slide.to, slide.duration);
    case ToolSlide::Axis::X:
    default:
      return slide.local ? Tween::MoveLocalX(tool, slide.to, slide.duration)
                         : Tween::MoveX(tool, slide.to, slide.duration);
  }
}

}  // namespace

engine::TweenDescr SlideIn(engine::GameObject& tool, const ToolSlide& slide, std::function<void()> arrived) {
  // Activation comes before the delay, so a delayed tool already stands at its starting place
  // while it waits to slide.
  tool.SetActive(true);
  engine::TweenDescr tween = Slide(tool, slide).SetEase(slide.ease);
  if (slide.delay > 0.0f) tween.SetDelay(slide.delay);
  if (arrived) tween.SetOnComplete(std::move(arrived));
  return tween;
}

engine::TweenDescr SlideInTo(engine::GameObject& tool, engine::Vector3 to, float duration,
                             std::function<void()> arrived, engine::EaseType ease) {
  tool.SetActive(true);
  engine::TweenDescr tween = engine::Tween::Move(tool, to, duration).SetEase(ease);
  if (arrived) tween.SetOnComplete(std::move(arrived));
  return tween;
}

engine::TweenDescr SlideOut(engine::GameObject& tool, const ToolSlide& slide, std::function<void()> gone) {
  // A weak handle, because the tool may be destroyed before the tween completes; the callback then
  // skips the deactivation but still runs `gone`.
  engine::Weak<engine::GameObject> self(&tool);
  engine::TweenDescr tween = Slide(tool, slide).SetEase(slide.ease);
  if (slide.delay > 0.0f) tween.SetDelay(slide.delay);
  tween.SetOnComplete([self, gone = std::move(gone)] {
    if (self) self->SetActive(false);
    if (gone) gone();
  });
  return tween;
}

}  // namespace MiniGames::Common
