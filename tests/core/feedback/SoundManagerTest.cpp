/*
 * Checks how requests for a sound turn into playing sources, using a pool of three and clips one
 * second long. A request goes through a static call, is dropped when sound is switched off, and
 * otherwise takes a source from the pool and leaves an entry in the audio system's list of plays.
 * The tests read that list together with the state of the sources, and step the world's time for
 * fades, timed repeats and clip ends. The configuration starts with sound off, so a test that
 * expects a play has to force it on first.
 */
#include "core/feedback/SoundManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/GameConfig.h"
#include "core/feedback/TriggerSoundWithAnimatorEvent.h"
#include "core/gamedata/GameDataManager.h"
#include "platform/sdk/audio/AudioSource.h"
#include "platform/sdk/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace MiniGameSystem::Managers {
namespace {

using engine::sdk::AudioClip;
using engine::sdk::AudioSource;
using engine::sdk::AudioSystem;
using GameData::GameConfig;
using GameData::SoundTypes;

// Every sound of the game as a clip named after it, 1 s long.
SoundManagerSoundsList AllSounds() {
  SoundManagerSoundsList list;
  // One clip is made per entry of the enum's table, in the table's order. The names matter because
  // the tests find plays and clips by them.
  for (const auto& [type, name] : GameData::EnumInfo<SoundTypes>::Table().Entries())
    list.AudioClips.push_back(AudioClip{std::string(name), 1.0f});
  return list;
}

class SoundManagerTest : public clinic::testing::TestWorld {
 protected:
  GameDataManager* data = nullptr;
  SoundManager* sound = nullptr;

  void SetUp() override {
    data = &world.CreateObject("GameDataManager").AddComponent<GameDataManager>();
    data->Initialize();
    sound = &world.CreateObject("SoundManager").AddComponent<SoundManager>();
    // The pool size and the master volume have to be set before Initialize, which builds the
    // sources from them.
    sound->maxSoundPlaySimultaneously = 3;
    sound->_defaultMasterVolume = 0.8f;
    sound->Initialize(AllSounds());
  }
  // Nothing in the game turns the configuration's switch on; these tests do.
  void ForceSoundOn() {
    GameConfig::SetUseSound(true);
    // A failed ASSERT leaves only this helper, not the test that called it. The check also covers
    // the player's own sound button, which can switch sound off as well.
    ASSERT_TRUE(GameDataManager::IsSoundEnabled());
  }
  AudioSystem& Audio() { return world.Get<AudioSystem>(); }
  // The index must lie within the pool, 0 to 2 in this fixture.
  AudioSource& Source(int i) { return *sound->sourceList()[static_cast<std::size_t>(i)]->source; }
  std::string ClipOn(int i) { return Source(i).clip() ? Source(i).clip()->name : "(none)"; }
};

TEST_F(SoundManagerTest, InitializeBuildsAQuietPoolOfSourcesOnItsObject) {
  EXPECT_EQ(SoundManager::Instance(), sound);
  ASSERT_EQ(sound->sourceList().size(), 3u);
  EXPECT_EQ(sound->gameObject().GetComponents<AudioSource>().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Source(i).playOnAwake());
    EXPECT_EQ(Source(i).priority(), i);
    EXPECT_FLOAT_EQ(Source(i).volume(), 0.8f);
    EXPECT_FALSE(Source(i).isPlaying());
  }
  ASSERT_NE(sound->ClipOf(SoundTypes::Wilhelm), nullptr);
  EXPECT_EQ(sound->ClipOf(SoundTypes::Wilhelm)->name, "Wilhelm");
}

TEST_F(SoundManagerTest, WithTheConfigurationsSoundSwitchOffNothingPlaysAndNothingStops) {
  ASSERT_FALSE(GameConfig::UseSound()) << "the game ships with sound off";
  SoundManager::PlayOneShot(SoundTypes::PopIt);
  SoundManager::PlayOneShotWithRandomPitch(SoundTypes::PopIt, 0.9f, 1.1f);
  SoundManager::PlayWithFadeIn(SoundTypes::Squish, 1, true, true, 0.5f, 1);
  SoundManager::PlayForAWhile(SoundTypes::Slice, 1, 0.25f, true, false);
  // Waiting longer than the one-second repeat gives a delayed play the time to show up.
  StepSeconds(1.5);
  EXPECT_TRUE(Audio().Plays().empty());
  EXPECT_FALSE(sound->SequenceRunning());

  // A sound started while it was on is not stopped once it is off.
  ForceSoundOn();
  // The sound loops, so it cannot end by itself during the half second below.
  SoundManager::PlayOneShot(SoundTypes::HidrolikDrag, 1, true, true);
  GameConfig::SetUseSound(false);
  SoundManager::StopAll();
  // The 0.1 s fade would be over well before the check if the call were obeyed. Volume and pitch
  // likewise stay at 0.8 and 1, not the values asked for next.
  SoundManager::StopSound(SoundTypes::HidrolikDrag, true, 0.1f);
  SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes::HidrolikDrag, 2, 0.5f);
  StepSeconds(0.5);
  EXPECT_TRUE(Source(0).isPlaying());
  EXPECT_FLOAT_EQ(Source(0).volume(), 0.8f);
  EXPECT_FLOAT_EQ(Source(0).pitch(), 1);
}

TEST_F(SoundManagerTest, WithSoundForcedOnAPlayRequestPlaysTheNamedClip) {
  ForceSoundOn();
  SoundManager::PlayOneShot(SoundTypes::Squish, 1.25f, true, false, 0.5f);
  ASSERT_EQ(Audio().Plays().size(), 1u);
  const engine::sdk::AudioPlay& play = Audio().Plays().front();
  EXPECT_EQ(play.clip, "Squish");
  EXPECT_EQ(play.sourceObject, "SoundManager");
  // The request's volume is scaled by the master volume: 0.8 x 0.5 = 0.4.
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_FLOAT_EQ(play.pitch, 1.25f);
  EXPECT_FALSE(play.loop);
  EXPECT_TRUE(Source(0).isPlaying());
  // At pitch 1.25 the one-second clip lasts 1 / 1.25 = 0.8 s.
  StepSeconds(1.0);
  EXPECT_FALSE(Source(0).isPlaying()) << "a 1 s clip at pitch 1.25 has ended";
}

TEST_F(SoundManagerTest, ASoundBeyondTheListHasNoClipAndPlaysNothing) {
  ForceSoundOn();
  SoundManagerSoundsList shortList;
  shortList.AudioClips = {AudioClip{"PopIt", 1}};
  // A second Initialize swaps in a list with a single clip, so Wilhelm is a valid sound type
  // without a clip.
  sound->Initialize(shortList);
  SoundManager::PlayOneShot(SoundTypes::Wilhelm);
  EXPECT_TRUE(Audio().Plays().empty());
  EXPECT_EQ(sound->ClipOf(SoundTypes::Wilhelm), nullptr);
}

struct PickCase {
  std::string name;
  SoundTypes request;
  int expectedSource;
};

TEST_F(SoundManagerTest, WithEverySourceBusyTheSourceThatLastPlayedTheSoundOrElseTheFirstIsReused) {
  ForceSoundOn();
  // Slice is on source 1, so that source is taken again. Wilhelm is on none, so the choice falls
  // back to source 0 and PopIt is cut off.
  const std::vector<PickCase> cases = {
      {"a sound one of them plays", SoundTypes::Slice, 1},
      {"a sound none of them plays", SoundTypes::Wilhelm, 0},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundManager::PlayOneShot(SoundTypes::PopIt, 1, false, true);  // stops the rest first
    // The fourth argument makes a sound loop. With three loops running no source frees itself, so
    // the request under test has to take a busy one.
    SoundManager::PlayOneShot(SoundTypes::Slice, 1, true, true);
    SoundManager::PlayOneShot(SoundTypes::Squish, 1, true, true);
    // The joined names prove that the sounds filled sources 0, 1 and 2 in order, which the
    // expected indexes rely on.
    ASSERT_EQ(ClipOn(0) + ClipOn(1) + ClipOn(2), "PopItSliceSquish");
    SoundManager::PlayOneShot(c.request, 1, true, false);
    EXPECT_EQ(ClipOn(c.expectedSource), GameData::ToString(c.request));
    EXPECT_TRUE(Source(c.expectedSource).isPlaying());
    EXPECT_FALSE(Source(c.expectedSource).loop()) << "the reused source was reset";
  }
}

TEST_F(SoundManagerTest, PlayForAWhilePlaysFloorOfDurationOverFrequencyPlusOneTimesOneRepeatAtATime) {
  ForceSoundOn();
  SoundManager::PlayForAWhile(SoundTypes::Squish, 1, 0.25f, true, false);
  EXPECT_TRUE(sound->SequenceRunning());
  StepFrames(3);
  SoundManager::PlayForAWhile(SoundTypes::Wilhelm, 1, 0.1f, true, false);
  StepSeconds(2);
  // floor(1 / 0.25) + 1 = 5: one play at the start and one after each quarter second, the last at
  // 1 s.
  EXPECT_EQ(Audio().PlayCount("Squish"), 5);
  EXPECT_EQ(Audio().PlayCount("Wilhelm"), 0) << "ignored while the first repeat ran";
  EXPECT_FALSE(sound->SequenceRunning());
  EXPECT_FALSE(sound->sourceList()[0]->IsPlayingSequence);

  SoundManager::PlayForAWhile(SoundTypes::Wilhelm, 0.5f, 0.25f, true, false);
  StepSeconds(1);
  // floor(0.5 / 0.25) + 1 = 3.
  EXPECT_EQ(Audio().PlayCount("Wilhelm"), 3) << "a repeat may start again once the last one finished";
}

TEST_F(SoundManagerTest, APlayThatIsNotSimultaneousStopsATimedRepeatWhichEndsAtItsNextStep) {
  ForceSoundOn();
  SoundManager::PlayForAWhile(SoundTypes::Squish, 2, 0.25f, true, false);
  // By 0.3 s the repeat has played at 0 and 0.25. Left alone it would reach floor(2 / 0.25) + 1 =
  // 9 plays, so a count that stays at 2 shows it was cut short.
  StepSeconds(0.3);
  SoundManager::PlayOneShot(SoundTypes::Wilhelm, 1, false, true);
  StepSeconds(1);
  EXPECT_EQ(Audio().PlayCount("Squish"), 2);
  EXPECT_FALSE(sound->SequenceRunning());
  EXPECT_EQ(Audio().PlayCount("Wilhelm"), 1);
}

TEST_F(SoundManagerTest, ARepeatWithoutAPositiveStepIsIgnored) {
  ForceSoundOn();
  // The number of plays comes from dividing by the step, so a step of 0 has no usable count.
  SoundManager::PlayForAWhile(SoundTypes::Squish, 1, 0, true, false);
  StepFrames(10);
  EXPECT_EQ(Audio().PlayCount("Squish"), 0);
  EXPECT_FALSE(sound->SequenceRunning());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "PlayForAWhile"));
}

TEST_F(SoundManagerTest, FadesAndTheContinuousVolumeFactor) {
  ForceSoundOn();
  SoundManager::PlayWithFadeIn(SoundTypes::HidrolikDrag, 1, true, true, 0.5f, 0.6f);
  EXPECT_FLOAT_EQ(Source(0).volume(), 0);
  StepSeconds(0.25);
  EXPECT_NEAR(Source(0).volume(), 0.3f, 0.03f);
  StepSeconds(0.5);
  // A fade-in ends at the requested volume itself; unlike the plain play above, it is not scaled
  // by the 0.8 master volume.
  EXPECT_FLOAT_EQ(Source(0).volume(), 0.6f);

  SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes::HidrolikDrag, 1.5f, 0.5f);
  SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes::HidrolikDrag, 1.5f, 0.5f);
  // 0.6 x 0.5 x 0.5 = 0.15. The volume factor applies to the current volume, so repeated calls
  // keep lowering it, while the pitch is simply set and stays at 1.5.
  EXPECT_FLOAT_EQ(Source(0).volume(), 0.15f) << "the factor compounds";
  EXPECT_FLOAT_EQ(Source(0).pitch(), 1.5f);

  SoundManager::StopSound(SoundTypes::HidrolikDrag, true, 0.5f);
  StepFrames(1);
  // The volume was 0.15 just before, so a value above 0.5 means the fade jumped up before it began
  // to fall.
  EXPECT_GT(Source(0).volume(), 0.5f) << "a fade-out starts from 0.6 whatever the volume";
  EXPECT_TRUE(Source(0).isPlaying());
  StepSeconds(0.6);
  EXPECT_FALSE(Source(0).isPlaying());
  // When the fade ends the source gives up its clip and returns to pitch 1, so the next sound on
  // it does not inherit 1.5.
  EXPECT_EQ(Source(0).clip(), nullptr);
  EXPECT_FLOAT_EQ(Source(0).pitch(), 1);
}

TEST_F(SoundManagerTest, ThePlayersSoundButtonStopsThePoolAtOnce) {
  ForceSoundOn();
  SoundManager::PlayOneShot(SoundTypes::PopIt, 1, true, true);
  SoundManager::PlayForAWhile(SoundTypes::Squish, 5, 0.25f, true, false);
  data->OnSoundButtonClicked();
  ASSERT_FALSE(GameDataManager::IsSoundEnabled());
  // No frame has passed since the click, so the sources must stop inside the click itself. The
  // repeat's own routine only finishes at a later step, hence the wait below.
  EXPECT_EQ(Audio().PlayingCount(), 0u);
  StepSeconds(1);
  EXPECT_FALSE(sound->SequenceRunning()) << "the repeat lost its mark and finished";
  EXPECT_EQ(Audio().PlayCount("Squish"), 1);
}

TEST_F(SoundManagerTest, AnAnimationEventPlaysTheSoundItNames) {
  ForceSoundOn();
  auto& trigger = world.CreateObject("Doctor").AddComponent<Utilities::TriggerSoundWithAnimatorEvent>();
  EXPECT_TRUE(trigger.OnAnimationEvent("TriggerSound", engine::AnimationEventArg::Int(19)));
  EXPECT_TRUE(trigger.OnAnimationEvent("TriggerSound", engine::AnimationEventArg::String("Wilhelm")));
  // The result tells whether the event's function name is known, not whether a sound was played:
  // 99 names no sound and only logs a warning, yet returns true, while Footstep returns false.
  EXPECT_TRUE(trigger.OnAnimationEvent("TriggerSound", engine::AnimationEventArg::Int(99)));
  EXPECT_FALSE(trigger.OnAnimationEvent("Footstep", {}));
  EXPECT_EQ(Audio().PlayCount("Squish"), 1);
  EXPECT_EQ(Audio().PlayCount("Wilhelm"), 1);
  EXPECT_EQ(Audio().Plays().size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "names no sound"));
}

}  // namespace
}  // namespace MiniGameSystem::Managers
