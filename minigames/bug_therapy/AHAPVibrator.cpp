#include "minigames/bug_therapy/AHAPVibrator.h"

#include "platform/sdk/haptics/Haptics.h"

namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts {

void AHAPVibrator::Vibrate() {
  engine::sdk::HapticOptions options;
  options.fallbackVibration = false;
  options.gamepadRumble = true;  // the same timings drive both rumble motors
  options.controllerId = -1;
  options.threaded = false;
  // Not repeated; devices without pattern support play a light impact instead.
  engine::sdk::Haptics::Current().PlayAdvancedPattern(AHAPFile, _wobbleAndroidPattern, _wobbleAndroidAmplitude, -1,
                                                      engine::sdk::HapticTypes::LightImpact, options);
}

}  // namespace MiniGames::BugTherapy_Minigame::BugTherapyScripts
