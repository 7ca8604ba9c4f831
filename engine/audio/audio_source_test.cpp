/*
 * Checks the source's playback clock and trace lines against a small scene stepped in frames of
 * 1/16 s. Each test starts its own app, finds a source by its path or name, acts on it and runs
 * frames, then compares state or the lines collected in the fixture's trace. Starting the app
 * already takes the clock to 0.0625, so expected stamps are that plus the time run since. Actions
 * with no frame between them share one stamp.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

// The frame time is a power of two so that clip ends fall on exact frames.
constexpr float kDt = 1.0f / 16.0f;

struct AudioFixture : ::testing::Test {
  // Held by the fixture so that it outlives the app, which is given its address and is a local of
  // each test.
  SceneRegistry scenes;
  std::vector<std::string> trace;  // "time name clip object"

  void SetUp() override {
    scenes.Register("Sounds", 0, [] {
      auto* service = SceneObject::Create("SoundManager");
      for (const char* n : {"Click", "Music", "Spare"}) {
        auto* s = SceneObject::Create(n, service)->AddComponent<AudioSource>();
        s->clip = AudioClip::Create(std::string(n) + "Clip", 1.0f);
        s->playOnAwake = false;
      }
      // Made inactive before its source is added, so play-on-awake waits until a test activates
      // the object.
      auto* hidden = SceneObject::Create("Hidden", service);
      hidden->SetActive(false);
      auto* h = hidden->AddComponent<AudioSource>();
      h->clip = AudioClip::Create("Jingle", 2.0f);  // plays on awake by default
    });
    scenes.Register("Empty", 1, [] { SceneObject::Create("Nothing"); });
  }

  std::unique_ptr<testing::TestApp> StartApp() {
    auto app = std::make_unique<testing::TestApp>(&scenes);
    app->dt = kDt;
    // Subscribed before Start, so a sound begun while the first scene loads would be recorded too;
    // the empty-trace check in the play-on-awake test relies on that.
    app->engine().trace().Subscribe([this](const TraceEvent& e) {
      if (e.kind == TraceKind::Audio)
        trace.push_back(FloatToString(static_cast<float>(e.time)) + " " + e.name + " " + e.value +
                        " " + e.detail);
    });
    app->Start();
    return app;
  }
  // Looks below the first root object, SoundManager, so the path is relative to it; the result is
  // null when there is no such child.
  static AudioSource* Source(testing::TestApp& app, const char* path) {
    SceneObject* o = app.engine().activeSceneData()->GetRootGameObjects()[0]->FindChild(path);
    return o ? o->GetComponent<AudioSource>() : nullptr;
  }
};

using V = std::vector<std::string>;

// Whether a source still plays some time after Play, by clip length, pitch and loop.
TEST_F(AudioFixture, IsPlayingFollowsClipLengthOverPitch) {
  struct Case {
    float length, pitch;
    bool loop;
    float after;
    bool playing;
    float time;
  };
  // The expected time is the time run multiplied by |pitch|: 1.9375 s at 0.5 gives 0.96875, still
  // short of 1. A finished clip reads 0, and the looping case wraps 2.5 to 0.5.
  const Case cases[] = {
      {1.0f, 1.0f, false, 0.9375f, true, 0.9375f},  // one frame before the end
      {1.0f, 1.0f, false, 1.0f, false, 0.0f},       // played through
      {1.0f, 2.0f, false, 0.4375f, true, 0.875f},   // twice as fast
      {1.0f, 2.0f, false, 0.5f, false, 0.0f},
      {1.0f, 0.5f, false, 1.9375f, true, 0.96875f},  // half speed: two seconds
      {1.0f, -2.0f, false, 0.5f, false, 0.0f},       // the rate is |pitch|
      {1.0f, 1.0f, true, 2.5f, true, 0.5f},          // looping never ends
      {0.0f, 1.0f, false, 0.0625f, false, 0.0f},     // an empty clip is over at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("length " + FloatToString(c.length) + " pitch " + FloatToString(c.pitch) +
                 (c.loop ? " loop" : "") + " after " + FloatToString(c.after));
    auto app = StartApp();
    AudioSource* s = Source(*app, "Click");
    s->clip = AudioClip::Create("Tone", c.length);
    s->pitch = c.pitch;
    s->loop = c.loop;
    s->Play();
    // Holds for the zero-length clip too, since its end is noticed in Advance and not in Play.
    EXPECT_TRUE(s->isPlaying());
    app->Run(c.after);
    EXPECT_EQ(s->isPlaying(), c.playing);
    EXPECT_FLOAT_EQ(s->time(), c.time);
  }
}

TEST_F(AudioFixture, PlayStopPauseAndOneShotsShowInTheTraceWithTheObjectPath) {
  auto app = StartApp();
  AudioSource* click = Source(*app, "Click");
  AudioSource* music = Source(*app, "Music");
  click->Play();
  app->Frames(2);
  click->Play();  // restarts
  EXPECT_FLOAT_EQ(click->time(), 0);
  music->loop = true;
  music->Play();
  app->Frames(2);
  music->Pause();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(music->isPaused());
  app->Frames(4);
  EXPECT_FLOAT_EQ(music->time(), 0.125f);  // held while paused
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  music->Stop();
  music->Stop();  // nothing left to stop: no second line
  click->PlayOneShot(AudioClip::Create("Pop", 0.5f), 0.5f);
  // Stamps follow the frames run: 0.0625 + 2 frames = 0.1875, + 2 = 0.3125, + 4 = 0.5625. The
  // restart of Click writes a second play line without a stop, because StartNow overwrites the
  // state directly.
  EXPECT_EQ(
      trace,
      (V{"0.0625 play ClickClip SoundManager/Click", "0.1875 play ClickClip SoundManager/Click",
         "0.1875 play MusicClip SoundManager/Music", "0.3125 pause MusicClip SoundManager/Music",
         "0.5625 unpause MusicClip SoundManager/Music", "0.5625 stop MusicClip SoundManager/Music",
         "0.5625 one-shot Pop SoundManager/Click"}));
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FLOAT_EQ(music->time(), 0);
}

TEST_F(AudioFixture, OneShotsSoundOnTopWithoutCountingAsPlaying) {
  auto app = StartApp();
  AudioSource* s = Source(*app, "Spare");
  s->PlayOneShot(AudioClip::Create("Pop", 0.25f));
  s->PlayOneShot(AudioClip::Create("Pip", 0.5f));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->oneShotCount(), 2);
  EXPECT_GT(s->audibleVolume(), 0);
  // Four frames use up Pop's 0.25 s and leave 0.25 s of Pip, which the next four finish.
  app->Run(0.25f);
  EXPECT_EQ(s->oneShotCount(), 1);
  app->Run(0.25f);
  EXPECT_EQ(s->oneShotCount(), 0);
  EXPECT_EQ(s->audibleVolume(), 0);
  // Stop ends the one-shots too.
  s->PlayOneShot(AudioClip::Create("Pop", 0.25f));
  s->Stop();
  EXPECT_EQ(s->oneShotCount(), 0);
  // No clip was playing, so Stop takes its name from the first one-shot.
  EXPECT_EQ(trace.back(), "0.5625 stop Pop SoundManager/Spare");
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(app->Logged("PlayOneShot was called with a null AudioClip."));
}

TEST_F(AudioFixture, AClipPlayedAtAPointHasASourceOfItsOwnUntilItEnds) {
  auto app = StartApp();
  AudioSource::PlayClipAtPoint(AudioClip::Create("Chime", 0.5f), {1, 2, -10}, 0.5f);
  SceneObject* holder = SceneObject::Find("One shot audio");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->transform().position(), Vector3(1, 2, -10));
  AudioSource* s = holder->GetComponent<AudioSource>();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  EXPECT_EQ(trace, V{"0.0625 play Chime One shot audio"});
  // The delayed Destroy was given the clip's length, 0.5 s, so eight frames are enough to remove
  // the holder.
  app->Run(0.5f);
  EXPECT_EQ(SceneObject::Find("One shot audio"), nullptr);
  AudioSource::PlayClipAtPoint(nullptr, {});
  EXPECT_EQ(SceneObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioFixture, DelayedPlayStartsLaterAndCountsAsPlayingWhileItWaits) {
  auto app = StartApp();
  AudioSource* s = Source(*app, "Click");
  s->PlayDelayed(0.5f);
  EXPECT_TRUE(s->isPlaying());
  // Seven frames leave 0.0625 s of delay, so nothing has been traced. The eighth brings it to
  // exactly 0 and starts the clip with no time left over, hence a full 16 frames until it ends.
  app->Run(0.4375f);
  EXPECT_TRUE(trace.empty());
  EXPECT_FLOAT_EQ(s->time(), 0);
  app->Frames(1);
  EXPECT_EQ(trace, (V{"0.5625 play ClickClip SoundManager/Click"}));
  app->Run(0.9375f);
  EXPECT_TRUE(s->isPlaying());
  app->Frames(1);
  EXPECT_FALSE(s->isPlaying());
  // Stopped while waiting: it never starts, and never showed.
  trace.clear();
  s->PlayDelayed(0.25f);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  app->Run(1.0f);
  EXPECT_TRUE(trace.empty());
}

TEST_F(AudioFixture, MutedSourcesPlaySilentlyAndVolumeIsClamped) {
  auto app = StartApp();
  AudioSource* s = Source(*app, "Music");
  s->mute = true;
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->audibleVolume(), 0);
  app->Run(0.5f);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);
  s->mute = false;
  s->volume = 1.5f;
  // The source's 1.5 is clamped to 1 before the listener's volume is applied, so the check after
  // that gives 0.5 and not 0.75.
  EXPECT_FLOAT_EQ(s->audibleVolume(), 1.0f);
  AudioListener::volume = 0.5f;
  EXPECT_FLOAT_EQ(s->audibleVolume(), 0.5f);
  EXPECT_EQ(trace.size(), 1u);
}

TEST_F(AudioFixture, PlayOnAwakeStartsWhenTheObjectOrComponentIsEnabled) {
  auto app = StartApp();
  EXPECT_TRUE(trace.empty());  // the only play-on-awake source is on an inactive object
  AudioSource* jingle = Source(*app, "Hidden");
  jingle->gameObject()->SetActive(true);
  EXPECT_TRUE(jingle->isPlaying());
  app->Run(0.5f);
  jingle->SetEnabled(false);  // disabling stops it
  EXPECT_FALSE(jingle->isPlaying());
  jingle->SetEnabled(true);  // and enabling starts it again from the beginning
  EXPECT_FLOAT_EQ(jingle->time(), 0);
  jingle->gameObject()->SetActive(false);
  // A source without play-on-awake stays silent when switched on.
  AudioSource* click = Source(*app, "Click");
  click->SetEnabled(false);
  click->SetEnabled(true);
  EXPECT_FALSE(click->isPlaying());
  // The stop, restart and final stop fall at 0.5625 together, as no frame runs between them.
  // OnDisable calls Stop for the component switch and the object switch alike.
  EXPECT_EQ(
      trace,
      (V{"0.0625 play Jingle SoundManager/Hidden", "0.5625 stop Jingle SoundManager/Hidden",
         "0.5625 play Jingle SoundManager/Hidden", "0.5625 stop Jingle SoundManager/Hidden"}));
}

TEST_F(AudioFixture, DisabledSourcesCannotPlay) {
  auto app = StartApp();
  AudioSource* click = Source(*app, "Click");
  click->SetEnabled(false);
  click->Play();
  click->PlayOneShot(click->clip);
  AudioSource* hidden = Source(*app, "Hidden");
  hidden->PlayDelayed(0.1f);
  EXPECT_FALSE(click->isPlaying());
  EXPECT_FALSE(hidden->isPlaying());
  // One warning each for Play, PlayOneShot and PlayDelayed: the first two on a disabled component,
  // the third on an inactive object.
  EXPECT_EQ(app->LogCount("Can not play a disabled audio source"), 3);
  EXPECT_TRUE(trace.empty());
  // Without a clip there is nothing to play and nothing to say.
  AudioSource* spare = Source(*app, "Spare");
  spare->clip = nullptr;
  spare->Play();
  EXPECT_FALSE(spare->isPlaying());
  EXPECT_TRUE(trace.empty());
}

TEST_F(AudioFixture, TimeScaleDoesNotStopSoundButTheListenerPauseDoes) {
  auto app = StartApp();
  AudioSource* music = Source(*app, "Music");
  AudioSource* click = Source(*app, "Click");
  music->Play();
  click->Play();
  click->ignoreListenerPause = true;
  Time::SetTimeScale(0);
  app->Run(0.25f);
  EXPECT_FLOAT_EQ(music->time(), 0.25f);
  AudioListener::pause = true;
  app->Run(0.25f);
  EXPECT_FLOAT_EQ(music->time(), 0.25f);
  // The listener's pause only makes Advance return early; it leaves the source's own paused flag
  // alone, so the source still counts as playing.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FLOAT_EQ(click->time(), 0.5f);
  AudioListener::pause = false;
  app->Run(0.25f);
  EXPECT_FLOAT_EQ(music->time(), 0.5f);
}

TEST_F(AudioFixture, AssigningAnotherClipCutsThePlayingOne) {
  auto app = StartApp();
  AudioSource* s = Source(*app, "Click");
  s->Play();
  s->clip = AudioClip::Create("Other", 1.0f);
  EXPECT_FALSE(s->isPlaying());
  app->Frames(1);
  // The cut is traced one frame after the swap, 0.0625 + 0.0625, and under the old clip's name.
  EXPECT_EQ(trace.back(), "0.125 stop ClickClip SoundManager/Click");
}

TEST_F(AudioFixture, UnloadingTheSceneStopsItsSoundsAndClonesStartFresh) {
  auto app = StartApp();
  AudioSource* s = Source(*app, "Music");
  s->loop = true;
  s->volume = 0.25f;
  s->Play();
  app->Run(0.25f);
  SceneObject* copy = Instantiate(s->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  // The clone is made while the original is 0.25 s into a loop, yet play-on-awake is off, so
  // nothing starts it.
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(c->loop);
  EXPECT_FLOAT_EQ(c->volume, 0.25f);
  EXPECT_EQ(c->clip, s->clip);
  trace.clear();
  SceneManager::LoadScene("Empty");
  app->Frames(1);
  // A single line: unloading stops the playing original, while Stop on the silent clone emits
  // nothing.
  EXPECT_EQ(trace, (V{"0.375 stop MusicClip SoundManager/Music"}));
}

}  // namespace
}  // namespace gb
