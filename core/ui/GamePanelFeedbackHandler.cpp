/*
 * Turns a score change into what the player sees on one money counter. The counter part reads the
 * session's money, which must already include the change, and runs the number up or down to it on
 * a single reusable tween. The feedback part is independent of it: one kind per call, with the
 * sign of the score choosing between the positive and negative set of animators, texts and
 * effects.
 */
#include "core/ui/GamePanelFeedbackHandler.h"

#include <fmt/format.h>

#include "core/animation/AnimationController.h"
#include "core/feedback/VibrationManager.h"
#include "core/gamedata/GameDataManager.h"
#include "core/managers/GameManager.h"
#include "core/managers/LevelManager.h"
#include "core/managers/SessionData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"

namespace MiniGameSystem::UI::Panels {

using GameData::FeedbackType;
using Managers::GameDataManager;
using Managers::LevelManager;

namespace {
void Trigger(const engine::Weak<engine::Animator>& animator, const char* trigger) {
  if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}
}  // namespace

// activeInHierarchy is also false when an ancestor is inactive, so this has to run while the
// surrounding panel is shown.
void GamePanelFeedbackHandler::Initialize() { EnabledInGame = gameObject().activeInHierarchy(); }

int GamePanelFeedbackHandler::SessionMoney() const {
  const bool primary = _feedbackHandlerType == FeedbackHandlerType::Primary;
  // Before the first level has loaded the level's money is the saved money.
  if (!LevelManager::HasSession()) return primary ? GameDataManager::Score() : GameDataManager::SecondaryScore();
  return primary ? LevelManager::Session()->Score() : LevelManager::Session()->SecondaryScore();
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() {
  if (!Managers::GameManager::Initialized()) return;
  if (engine::Text* text = _currentScoreText.Get()) text->text = fmt::format("{}", SessionMoney());
}

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int score) {
  // Zero takes the loss branch and shows "0". A negative amount brings its own minus sign, so only
  // gains need one added.
  if (score > 0)
    RunCounter(score, _gainedScoreText.Get(), fmt::format("+{}", score), "Gain");
  else
    RunCounter(score, _lostScoreText.Get(), fmt::format("{}", score), "Loss");
}

void GamePanelFeedbackHandler::RunCounter(int score, engine::Text* amountText, const std::string& amount,
                                          const char* trigger) {
  // A second score during a running count must stop the first tween, or both would write the same
  // text.
  _uiScoreTween.Cancel(false);
  if (amountText) amountText->text = amount;
  Trigger(_uiScoreAnimator, trigger);
  // The session money already holds this amount; the counter runs up (or down) to it.
  _targetScore = SessionMoney();
  // The lambda holds a weak handle because the text is a separate object that may be destroyed
  // before the tween ends.
  engine::Weak<engine::Text> counter = _currentScoreText;
  // The start is worked back from the target: with 120 in the session, a gain of 50 counts from 70
  // to 120, and a loss of 30 that left 90 counts from 120 down to 90. After an interrupted count
  // the text therefore jumps to the new start instead of going on from the number it showed.
  engine::TweenDescr tween = engine::Tween::Value(gameObject(), static_cast<float>(_targetScore - score),
                                                  static_cast<float>(_targetScore), CounterSeconds)
                                 .SetIgnoreTimeScale(true)
                                 .SetOnUpdate([counter](float value) {
                                   if (engine::Text* text = counter.Get())
                                     text->text = fmt::format("{}", static_cast<int>(value));
                                 });
  _uiScoreTween = Utilities::TweenWrapper(tween, &gameObject());
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int score, FeedbackType kind) {
  // Only the sign matters here, not the amount; zero plays the negative variant.
  const bool positive = score > 0;
  switch (kind) {
    case FeedbackType::TextFeedback:
      PlayTextFeedback(positive);
      break;
    case FeedbackType::ImageParticleFeedback:
      Trigger(positive ? _positiveImageParticleAnimator : _negativeImageParticleAnimator, positive ? "Gain" : "Loss");
      Managers::VibrationManager::TriggerVibration(engine::sdk::HapticTypes::MediumImpact, 1.0f, 5.0f, true);
      break;
    case FeedbackType::EmojiFeedback:
      Trigger(positive ? _positiveEmojiFeedbackAnimator : _negativeEmojiFeedbackAnimator, positive ? "Play" : "Fail");
      break;
    case FeedbackType::ParticleFeedback:
      PlayParticleFeedback(positive ? _positiveParticleSystem : _negativeParticleSystem);
      break;
    case FeedbackType::None:
      break;
  }
}

void GamePanelFeedbackHandler::PlayTextFeedback(bool positive) {
  std::vector<std::string>& texts = positive ? _positiveFeedbackTexts : _negativeFeedbackTexts;
  // An empty list leaves nothing to pick, so the label and its animation are both left alone.
  if (texts.empty()) return;
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(texts.size()));
  if (engine::Text* label = (positive ? _positiveTextFeedbackUGUI : _negativeTextFeedbackUGUI).Get())
    label->text = texts[static_cast<std::size_t>(pick)];
  Trigger(positive ? _positiveTextFeedbackAnimator : _negativeTextFeedbackAnimator, "Play");
}

void GamePanelFeedbackHandler::PlayParticleFeedback(const engine::Prefab& effect) {
  if (!effect) return;
  engine::Transform* parent = transform().parent();
  // The effect goes two levels up, beside this handler's parent, so Disable, which deactivates
  // that parent, does not hide an effect still playing. With fewer than two ancestors the parent
  // passed on is null.
  engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  engine::World& world = gameObject().world();
  engine::GameObject& instance = world.Instantiate(effect, grandparent, false);
  // The effect may be gone before its five seconds are up; the weak handle then yields null and
  // nothing is destroyed twice.
  engine::Weak<engine::GameObject> spawned(&instance);
  engine::Tween::DelayedCall(instance, ParticleFeedbackLifetime, [spawned, &world] {
    if (engine::GameObject* object = spawned.Get()) world.Destroy(object);
  });
}

float GamePanelFeedbackHandler::GetPositiveImageParticleFeedbackAnimationLength() const {
  return AnimationController::GetAnimationLength(PositiveImageParticleClip, _positiveImageParticleAnimator.Get());
}

engine::GameObject* GamePanelFeedbackHandler::ParentObject() const {
  engine::Transform* parent = gameObject().transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void GamePanelFeedbackHandler::Enable() {
  if (engine::GameObject* main = _mainObject.Get()) main->SetActive(true);
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(true);
  // Money may have changed while the counter was hidden, so the text is set directly, without a
  // count or a trigger.
  SetCurrentUIScoreText();
}

void GamePanelFeedbackHandler::Disable() {
  if (engine::GameObject* main = _mainObject.Get()) main->SetActive(false);
  // The parent is switched along with the main object, so anything else placed under that parent
  // disappears too.
  if (engine::GameObject* parent = ParentObject()) parent->SetActive(false);
}

}  // namespace MiniGameSystem::UI::Panels
