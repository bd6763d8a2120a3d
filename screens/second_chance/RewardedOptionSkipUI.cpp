/*
 * Reports which of the two skip-mode buttons was chosen, as a fixed event name.
 */
#include "screens/second_chance/RewardedOptionSkipUI.h"

void RewardedOptionSkipUI::SendRewButtonEvent() { SendChoiceEvent("UI_Button_FailScreen_Skip"); }

void RewardedOptionSkipUI::SendNoThanksButtonEvent() { SendChoiceEvent("UI_Button_FailScreen_Retry"); }
