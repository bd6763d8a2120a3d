/*
 * Drives the screen's texts, bars and question mark, mostly through tweens that ignore the time
 * scale and so keep running while the game is paused. Each widget is optional and skipped when
 * absent. Tween callbacks hold weak handles, because a widget may disappear before its tween ends.
 */
#include "screens/micro_games/level_up/LevelUpUiController.h"

#include <string>

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

using engine::Tween;

namespace {
constexpr float PercentCountDelay = 2.0f;
constexpr float PercentCountSeconds = 1.0f;

// The cast drops the fraction, so 12.7 reads +12%.
std::string PercentLabel(float value) { return "+" + std::to_string(static_cast<int>(value)) + "%"; }
}  // namespace

void UiController::LevelText_Set(int level) {
  // Degrees are stored from 0 but shown from 1.
  if (engine::Text* text = _levelText.Get()) text->text = std::to_string(level + 1);
}

void UiController::PercentText_Set(float percent) {
  engine::Text* text = _percentText.Get();
  if (!text) return;
  // Set at once, so the label reads +0% through the two-second delay instead of its old text.
  text->text = PercentLabel(0.0f);
  engine::Weak<engine::Text> label(text);
  Tween::Value(gameObject(), 0.0f, percent, PercentCountSeconds)
      .SetDelay(PercentCountDelay)
      .SetIgnoreTimeScale()
      .SetOnUpdate([label](float value) {
        if (engine::Text* t = label.Get()) t->text = PercentLabel(value);
      });
}

void UiController::SetBar(engine::Image* bar, float percent, float time) {
  if (!bar) return;
  // A time of zero sets the fill immediately, which lets a caller place a bar before animating it
  // from there.
  if (time <= 0.0f) {
    bar->SetFillAmount(percent);
    return;
  }
  engine::Weak<engine::Image> weak(bar);
  // Starts from the bar's present fill, so successive calls continue from where it stands.
  Tween::Value(gameObject(), bar->fillAmount(), percent, time).SetIgnoreTimeScale().SetOnUpdate([weak](float value) {
    if (engine::Image* b = weak.Get()) b->SetFillAmount(value);
  });
}

void UiController::QuestionMark_Activate() {
  engine::GameObject* mark = _questionMark.Get();
  if (!mark) return;
  // Shrunk before it is activated, so it grows from nothing rather than appearing at its previous
  // size.
  mark->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  mark->SetActive(true);
  Tween::Scale(*mark, {QuestionMarkScale, QuestionMarkScale, QuestionMarkScale}, 0.4f).SetIgnoreTimeScale();
}

void UiController::QuestionMark_DeActivate() {
  engine::GameObject* mark = _questionMark.Get();
  if (!mark) return;
  engine::Weak<engine::GameObject> weak(mark);
  // Deactivated only on completion; doing so at once would hide the shrinking.
  Tween::Scale(*mark, {0.0f, 0.0f, 0.0f}, 0.3f)
      .SetEase(engine::EaseType::InBack)
      .SetIgnoreTimeScale()
      .SetOnComplete([weak] {
        if (engine::GameObject* m = weak.Get()) m->SetActive(false);
      });
}

void UiController::Trigger(std::string_view name) {
  if (engine::Animator* animator = _uiAnimator.Get()) animator->SetTrigger(name);
}

void UiController::Show(const std::vector<engine::Weak<engine::GameObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
