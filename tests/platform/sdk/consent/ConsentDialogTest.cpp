/*
 * Checks a consent dialog that answers itself from a setting. SetAnswer chooses the reply and its
 * delay, Show opens the dialog, and stepping the world brings the answer, which updates the stored
 * consent and raises Dismissed. The fixture counts those dismissals.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/sdk/consent/ConsentDialog.h"

namespace engine::sdk {
namespace {

struct ConsentDialogTest : ::testing::Test {
  World world;
  ConsentDialog& dialog = world.Get<ConsentDialog>();
  int dismissals = 0;
  ConsentDialogTest() {
    dialog.Dismissed.Add([this] { ++dismissals; });
  }
};

TEST_F(ConsentDialogTest, TheDialogIsAnsweredFromTheSettingInALaterFrame) {
  struct Case {
    ConsentAnswer answer;
    double delay;
    int framesBefore;  // frames without an answer
    bool consents;
  };
  // At 60 frames a second, 29 frames are about 0.483 s, still short of the 0.5 s delay. Two more
  // make about 0.517 s, so rounding around frame 30 does not matter.
  for (const Case& c : {Case{ConsentAnswer::Consent, 0, 0, true}, Case{ConsentAnswer::Decline, 0.5, 29, false}}) {
    dismissals = 0;
    // Starts from the opposite consent, so the final check can pass only if the answer really
    // wrote it.
    dialog.SetHasUserConsent(!c.consents);
    dialog.SetAnswer(c.answer, c.delay);
    dialog.Show();
    EXPECT_TRUE(dialog.IsShowing());
    for (int frame = 0; frame < c.framesBefore; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_EQ(dismissals, 0) << "not within the asking frame, nor before the delay";
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(dialog.HasUserConsent(), c.consents);
  }
}

TEST_F(ConsentDialogTest, ARequestWhileShownChangesNothingAndNoAnswerNeverDismisses) {
  dialog.SetAnswer(ConsentAnswer::NoAnswer);
  dialog.Show();
  dialog.Show();
  world.StepSeconds(2);
  // Both calls count as requests, but the second finds the dialog open and does not show it again.
  EXPECT_EQ(dialog.ShowRequests(), 2);
  EXPECT_EQ(dialog.Shows(), 1);
  EXPECT_EQ(dismissals, 0);
  EXPECT_TRUE(dialog.IsShowing());
}

TEST(ConsentAnswerText, ParsesTheSettingsWords) {
  EXPECT_EQ(ParseConsentAnswer("accept"), ConsentAnswer::Consent);
  EXPECT_EQ(ParseConsentAnswer("consent"), ConsentAnswer::Consent);
  EXPECT_EQ(ParseConsentAnswer("decline"), ConsentAnswer::Decline);
  EXPECT_EQ(ParseConsentAnswer("none"), ConsentAnswer::NoAnswer);
  EXPECT_EQ(ParseConsentAnswer("Yes"), std::nullopt);
}

}  // namespace
}  // namespace engine::sdk
