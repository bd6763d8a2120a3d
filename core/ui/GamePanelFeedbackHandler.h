#pragma once
// One money counter of the game panel with its animations: the counter runs to
// the level's money on unscaled time, and a score event's feedback kinds play
// texts, image particles, emojis, haptics and particle effects.
#include <string>
#include <vector>

#include "core/config/FeedbackType.h"
#include "core/ui/FeedbackHandlerType.h"
#include "core/ui/ISaltScripts.h"
#include "core/utilities/TweenWrapper.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Text.h"

namespace MiniGameSystem::UI::Panels {

class GamePanelFeedbackHandler : public engine::Component, public ISaltScripts {
 public:
  static constexpr float CounterSeconds = 0.85f;
  static constexpr float ParticleFeedbackLifetime = 5.0f;
  static constexpr const char* PositiveImageParticleClip = "PositiveImageParticleFeedbackAnimation";

  // ---- set with the scene ----
  FeedbackHandlerType _feedbackHandlerType = FeedbackHandlerType::Primary;
  engine::Weak<engine::GameObject> _mainObject;
  engine::Weak<engine::Animator> _uiScoreAnimator;  // triggers "Gain", "Loss"
  engine::Weak<engine::Text> _currentScoreText;
  engine::Weak<engine::Text> _gainedScoreText;
  engine::Weak<engine::Text> _lostScoreText;
  std::vector<std::string> _positiveFeedbackTexts;
  std::vector<std::string> _negativeFeedbackTexts;
  engine::Weak<engine::Animator> _positiveTextFeedbackAnimator;
  engine::Weak<engine::Text> _positiveTextFeedbackUGUI;
  engine::Weak<engine::Animator> _negativeTextFeedbackAnimator;
  engine::Weak<engine::Text> _negativeTextFeedbackUGUI;
  engine::Weak<engine::Animator> _positiveImageParticleAnimator;
  engine::Weak<engine::Animator> _negativeImageParticleAnimator;
  engine::Weak<engine::Animator> _positiveEmojiFeedbackAnimator;
  engine::Weak<engine::Animator> _negativeEmojiFeedbackAnimator;
  engine::Prefab _positiveParticleSystem;
  engine::Prefab _negativeParticleSystem;

  // Whether the handler's object was shown when the panel opened; only such
  // handlers are shown and hidden with the panel's menu.
  bool EnabledInGame = false;

  GamePanelFeedbackHandler() : Component(NoUpdates{}) {}

  FeedbackHandlerType HandlerType() const { return _feedbackHandlerType; }
  int TargetScore() const { return _targetScore; }

  void Initialize();
  // The level's money of this handler's kind, once the game manager is initialised.
  void SetCurrentUIScoreText();
  // Above 0 the gain animation, otherwise the loss animation.
  void PlayUIScoreAnimation(int score);
  void PlayFeedbackAnimation(int score, GameData::FeedbackType kind);
  float GetPositiveImageParticleFeedbackAnimationLength() const;

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
  // Also refreshes the counter.
  void Enable() override;
  void Disable() override;

 private:
  int SessionMoney() const;
  void RunCounter(int score, engine::Text* amountText, const std::string& amount, const char* trigger);
  void PlayTextFeedback(bool positive);
  void PlayParticleFeedback(const engine::Prefab& effect);

  Utilities::TweenWrapper _uiScoreTween;
  int _targetScore = 0;
};

}  // namespace MiniGameSystem::UI::Panels
