/*
 * Checks when an audio source counts as playing, using clips that are just a name and a length.
 * The source answers for itself, while the world's AudioSystem keeps the record of plays that the
 * tests inspect. Time moves only by stepping the world, and a sound ends once its length has
 * passed in unscaled time.
 */
#include "platform/sdk/audio/AudioSource.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/sdk/audio/AudioSystem.h"

namespace engine::sdk {
namespace {

constexpr float Dt = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
 protected:
  World world;
  LogCapture log;
  AudioSource& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
  AudioSystem& Audio() { return world.Get<AudioSystem>(); }
};

// Playing time is the length divided by the size of the pitch. A 1 s clip at pitch 2 lasts 0.5 s,
// so it plays at 0.4 s and is over by 0.6 s; pitch -1 takes the full second, as its sign does not
// shorten it.
TEST_F(AudioSourceTest, AClipPlaysForItsLengthOverPitchUnlessItLoops) {
  struct Case {
    float pitch;
    bool loop;
    double stillPlayingAt;
    double endedBy;  // < 0: never ends
  };
  for (const Case c :
       {Case{1, false, 0.9, 1.1}, Case{2, false, 0.4, 0.6}, Case{-1, false, 0.9, 1.1}, Case{1, true, 3.0, -1}}) {
    SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << (c.loop ? ", looping" : ""));
    source.SetClip(AudioClip{"beep", 1.0f});
    source.SetPitch(c.pitch);
    source.SetLoop(c.loop);
    const double start = world.Time().unscaledTime;
    source.Play();
    world.StepSeconds(c.stillPlayingAt, Dt);
    EXPECT_TRUE(source.isPlaying());
    if (c.endedBy >= 0) {
      // StepSeconds takes a span, not a point in time, so what has already passed since start is
      // subtracted: 1.1 minus 0.9 leaves about 0.2 s.
      world.StepSeconds(start + c.endedBy - world.Time().unscaledTime, Dt);
      EXPECT_FALSE(source.isPlaying());
    }
    // Ends the looping case too, so no case leaves a sound behind for the next.
    source.Stop();
  }
}

TEST_F(AudioSourceTest, PlaysOnRealTimeSoAZeroTimeScaleDoesNotHoldASound) {
  Time::SetTimeScale(0);
  source.SetClip(AudioClip{"beep", 0.5f});
  source.Play();
  world.StepSeconds(0.6, Dt);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndStopEndsThemAll) {
  source.SetClip(AudioClip{"hum", 10.0f});
  source.SetVolume(0.5f);
  source.PlayOneShot(AudioClip{"tick", 0.2f}, 0.5f);
  EXPECT_TRUE(source.isPlaying()) << "a one-shot alone counts as playing";
  world.StepSeconds(0.3, Dt);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  source.PlayOneShot(AudioClip{"tick", 5.0f});
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  // The record keeps plays that have ended or were stopped: tick, hum and tick again.
  ASSERT_EQ(Audio().Plays().size(), 3u);
  EXPECT_TRUE(Audio().Plays()[0].oneShot);
  // A one-shot's own scale multiplies the source volume: 0.5 times 0.5 is 0.25.
  EXPECT_FLOAT_EQ(Audio().Plays()[0].volume, 0.25f);
  EXPECT_EQ(Audio().PlayCount("tick"), 2);
}

TEST_F(AudioSourceTest, RefusedPlaysAndBadValuesAreLoggedAndChangeNothing) {
  source.Play();
  EXPECT_TRUE(log.Contains(LogType::Warning, "without a clip"));
  source.SetClip(AudioClip{"beep", 1});
  source.SetEnabled(false);
  source.Play();
  EXPECT_TRUE(log.Contains(LogType::Warning, "disabled or inactive"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(Audio().Plays().empty());

  source.SetVolume(0.4f);
  // NaN is ignored and the old 0.4 stays, whereas numbers out of range are clamped: volume 3
  // becomes 1 and pitch -7 becomes -3.
  source.SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(source.volume(), 0.4f);
  source.SetVolume(3);
  EXPECT_FLOAT_EQ(source.volume(), 1);
  source.SetPitch(-7);
  EXPECT_FLOAT_EQ(source.pitch(), -3);
}

TEST_F(AudioSourceTest, DisablingASourceOrDestroyingItEndsItsSound) {
  source.SetClip(AudioClip{"beep", 5});
  source.Play();
  source.SetEnabled(false);
  EXPECT_FALSE(source.isPlaying());

  source.SetEnabled(true);
  source.Play();
  world.Destroy(&source.gameObject());
  world.Step(Dt);
  world.Step(Dt);
  // The question goes to the system, because the source reference must not be used once its object
  // has been destroyed.
  EXPECT_EQ(Audio().PlayingCount(), 0u);
}

}  // namespace
}  // namespace engine::sdk
