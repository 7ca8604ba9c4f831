#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing/test_app.h"

namespace gb {
namespace {

constexpr float kDt = 1.0f / 16.0f;

struct ParticleFixture : ::testing::Test {
  SceneRegistry scenes;
  std::unique_ptr<testing::TestApp> app;

  void SetUp() override {
    scenes.Register("Effects", 0, [] {
      // "Smoke" with a child "Sparks"; neither plays on awake. "Auto" plays on awake.
      auto* smoke = SceneObject::Create("Smoke");
      auto* s = smoke->AddComponent<ParticleSystem>();
      s->playOnAwake = false;
      s->emission.rateOverTime = 16;  // one particle per frame
      s->main.startLifetime = 0.5f;
      auto* sparks = SceneObject::Create("Sparks", smoke)->AddComponent<ParticleSystem>();
      sparks->playOnAwake = false;
      sparks->emission.rateOverTime = 0;
      sparks->emission.bursts = {{0, 5}};
      sparks->main.duration = 1;
      sparks->main.startLifetime = 0.25f;
      auto* hidden = SceneObject::Create("Auto");
      hidden->SetActive(false);
      hidden->AddComponent<ParticleSystem>()->main.loop = false;
    });
    app = std::make_unique<testing::TestApp>(&scenes);
    app->dt = kDt;
    app->Start();
  }
  ParticleSystem* Get(const char* path) {
    for (auto* root : app->engine().activeSceneData()->GetRootGameObjects()) {
      if (root->name() == path) return root->GetComponent<ParticleSystem>();
      if (auto* o = root->FindChild(path)) return o->GetComponent<ParticleSystem>();
    }
    return nullptr;
  }
};

TEST_F(ParticleFixture, PlayEmitsOverTimeAndParticlesLiveTheirLifetime) {
  ParticleSystem* smoke = Get("Smoke");
  EXPECT_TRUE(smoke->isStopped());
  smoke->Play(false);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_TRUE(Get("Sparks")->isStopped());  // not asked to play
  app->Frames(4);
  EXPECT_EQ(smoke->particleCount(), 4);
  app->Run(2);  // emission and death balance after half a second
  EXPECT_EQ(smoke->particleCount(), 8);
  // Stop: no more emission; the particles alive live out their lifetime.
  smoke->Stop(false);
  EXPECT_FALSE(smoke->isPlaying());
  EXPECT_FALSE(smoke->isStopped());
  EXPECT_TRUE(smoke->IsAlive(false));
  app->Run(0.4375f);
  EXPECT_EQ(smoke->particleCount(), 1);
  app->Frames(1);
  EXPECT_TRUE(smoke->isStopped());
  EXPECT_FALSE(smoke->IsAlive());
}

TEST_F(ParticleFixture, ChildrenFollowPlayStopAndClear) {
  ParticleSystem* smoke = Get("Smoke");
  ParticleSystem* sparks = Get("Sparks");
  smoke->Play();
  EXPECT_TRUE(sparks->isPlaying());
  app->Frames(1);
  EXPECT_EQ(sparks->particleCount(), 5);  // the burst at the start of the cycle
  EXPECT_EQ(smoke->particleCount(), 1);
  smoke->Clear();
  EXPECT_EQ(smoke->particleCount(), 0);
  EXPECT_EQ(sparks->particleCount(), 0);
  EXPECT_TRUE(sparks->isPlaying());  // clearing does not stop
  app->Run(1);                       // the next cycle bursts again
  EXPECT_EQ(sparks->particleCount(), 5);
  smoke->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(smoke->isStopped());
  EXPECT_TRUE(sparks->isStopped());
  EXPECT_EQ(sparks->particleCount(), 0);
  // Named entries for animation events and bindings.
  EXPECT_TRUE(app->engine().InvokeMethod(*smoke, "Play", {}));
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(ParticleFixture, PauseFreezesAndEmissionCanBeSwitchedOff) {
  ParticleSystem* smoke = Get("Smoke");
  smoke->Play();
  app->Frames(3);
  smoke->Pause();
  EXPECT_TRUE(smoke->isPaused());
  EXPECT_FALSE(smoke->isPlaying());
  app->Run(1);
  EXPECT_EQ(smoke->particleCount(), 3);
  smoke->Play();  // resumes
  EXPECT_TRUE(smoke->isPlaying());
  smoke->emission.enabled = false;
  app->Run(0.5f);
  EXPECT_EQ(smoke->particleCount(), 0);
  EXPECT_TRUE(smoke->isPlaying());  // still playing, emitting nothing
  smoke->Emit(3);
  EXPECT_EQ(smoke->particleCount(), 3);
}

TEST_F(ParticleFixture, ANonLoopingSystemEndsByItselfAndPlayOnAwakeStartsOnActivation) {
  ParticleSystem* a = Get("Auto");
  EXPECT_TRUE(a->isStopped());
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->isPlaying());  // defaults: 5 s at 10 per second, particles live 5 s
  app->Run(5);
  EXPECT_EQ(a->particleCount(), 50);
  EXPECT_FALSE(a->isEmitting());
  EXPECT_TRUE(a->isPlaying());  // until its particles are gone
  app->Run(5);
  EXPECT_TRUE(a->isStopped());
  // Deactivating clears it; reactivating plays it again.
  a->Play();
  app->Frames(16);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(a->particleCount(), 0);
  a->gameObject()->SetActive(true);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_FLOAT_EQ(a->time(), 0);
}

// Negative counts (a rate, a burst or Emit below zero) emit nothing instead of failing the frame.
TEST_F(ParticleFixture, NegativeCountsEmitNothing) {
  struct Case {
    const char* name;
    float rate;
    int burst;
    int emit;
  };
  const Case cases[] = {{"rate", -16, 0, 0}, {"burst", 0, -5, 0}, {"emit", 0, 0, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* smoke = Get("Smoke");
    smoke->Clear(false);
    smoke->emission.rateOverTime = c.rate;
    smoke->emission.bursts = {{0, c.burst}};
    smoke->Play(false);
    smoke->Emit(c.emit);
    EXPECT_EQ(smoke->particleCount(), 0);
    EXPECT_NO_THROW(app->Frames(3));
    EXPECT_EQ(smoke->particleCount(), 0);
    smoke->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  }
}

}  // namespace
}  // namespace gb
