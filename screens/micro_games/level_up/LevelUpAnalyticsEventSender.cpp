/*
 * Maps each call to one named analytics event and passes it straight to OV_AnalyticsUtility,
 * keeping no state. The event and parameter names are plain strings that whoever reads the data
 * depends on, so renaming a method need not change them, while changing a string starts a
 * different event.
 */
#include "screens/micro_games/level_up/LevelUpAnalyticsEventSender.h"

#include "services/analytics/OV_AnalyticsUtility.h"

namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem {

using Zembrio::Orvelle::OV_AnalyticsUtility;

void AnalyticsEventSender::LevelCompleteScreenStarted() const {
  OV_AnalyticsUtility::SendEvent("LevelUpScreenStarted", true);
}

void AnalyticsEventSender::GenderSelectScreenStarted() const {
  OV_AnalyticsUtility::SendEvent("GenderSelectScreenStarted", true);
}

void AnalyticsEventSender::UI_Button_GenderSelect_Done(const std::string& selectedGender) const {
  OV_AnalyticsUtility::SendEventWithParameters("UI_Button_GenderSelect_Done", {{"SelectedGender", selectedGender}},
                                               true);
}

void AnalyticsEventSender::UI_Button_Claim_Rew() const { OV_AnalyticsUtility::SendEvent("UI_Button_Claim_Rew", true); }

void AnalyticsEventSender::UI_Button_Claim_NoThanks() const {
  OV_AnalyticsUtility::SendEvent("UI_Button_Claim_NoThanks", true);
}

// The controller passes the 0-based degree after the raise: going from 900 to 1100 experience at
// 1000 per degree sends 1.
void AnalyticsEventSender::GD_DoctorDegree_Increased(int doctorDegree) const {
  OV_AnalyticsUtility::SendEventWithParameters("GD_DoctorDegree_Increased", {{"CompletedDoctorDegree", doctorDegree}},
                                               true);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MetaGames::LevelUpSystem
