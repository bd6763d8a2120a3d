#pragma once
// A full-screen fade: fades in to 230/255 on opening (ImageShown at the end) and
// fades out and closes on CloseYourself. Both fades run on unscaled time.
#include "core/ui/TweenTrasitionUI.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace MiniGameSystem::UI {

class AlphaTweenTransitionUI : public TweenTrasitionUI {
 public:
  static constexpr float ShownAlpha = 230.0f / 255.0f;
  static constexpr float FadeSeconds = 0.3f;

  engine::Weak<engine::Image> _image;  // set with the scene
  engine::Event<> ImageShown;

  void CloseYourself();

 protected:
  void OnAfterOpen(const std::any& parameters) override;

 private:
  void Fade(float from, float to, std::function<void()> onComplete);
  void SetAlpha(float alpha);

  Utilities::TweenWrapper _alphaTween;
};

}  // namespace MiniGameSystem::UI
