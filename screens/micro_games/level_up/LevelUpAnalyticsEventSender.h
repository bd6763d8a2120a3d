/*
 * Gives the level-up controller one stateless call per event; the controller holds the component
 * weakly and checks it before each call, so a screen without it runs on and sends nothing.
 */
#pragma once
// The level-up screen's analytics events.
#include <string>

#include "platform/engine/Component.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

class AnalyticsEventSender : public engine::Component {
 public:
  AnalyticsEventSender() : Component(NoUpdates{}) {}

  void LevelCompleteScreenStarted() const;
  void GenderSelectScreenStarted() const;
  // "Male" or "Female".
  void UI_Button_GenderSelect_Done(const std::string& selectedGender) const;
  void UI_Button_Claim_Rew() const;
  void UI_Button_Claim_NoThanks() const;
  void GD_DoctorDegree_Increased(int doctorDegree) const;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
