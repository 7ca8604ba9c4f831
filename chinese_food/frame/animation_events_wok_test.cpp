/*
 * Checks where the relay delivers its events, in a small scene with a main camera, a machine and
 * an animated child of that machine. Listeners on the camera and the machine write what they
 * receive into one shared list, which the fixture clears before each test. Sound and particles are
 * checked by their playing state, and absent receivers by the log.
 */
#include "chinese_food/frame/animation_events_wok.h"

#include <gtest/gtest.h>

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "chinese_food/scenes/sound_manager_object.h"
#include "engine/particles/particle_system.h"
#include "engine/testing/test_app.h"

namespace wok {

namespace {

// Kept at file level because the listeners are created inside the scene builder, out of the tests'
// reach. Entries stay in order of arrival.
std::vector<std::string> got;

// Puts the name of its own object before each entry, since the same class sits on both the camera
// and the machine and the tests must tell them apart.
class Listener : public gb::Component {
  GB_CLASS(Listener, gb::Component)
 public:
  void NextPhase(std::string step) { got.push_back(name() + " NextPhase " + step); }
  void NooldesMachineAnimEnd() { got.push_back(name() + " NooldesMachineAnimEnd"); }
  void CleaningAnimationFinished() { got.push_back(name() + " CleaningAnimationFinished"); }
};
GB_DEFINE_CLASS(Listener) {
  m.Method("NextPhase", &Listener::NextPhase);
  m.Method("NooldesMachineAnimEnd", &Listener::NooldesMachineAnimEnd);
  m.Method("CleaningAnimationFinished", &Listener::CleaningAnimationFinished);
}

// The app is given a pointer to scenes, so scenes is declared first and thus destroyed last.
struct Relay : ::testing::Test {
  gb::SceneRegistry scenes;
  std::unique_ptr<gb::testing::TestApp> app;
  AnimationEvents_wok* relay = nullptr;
  void SetUp() override {
    got.clear();
    scenes.Register("Machine", 0, [] {
      BuildSoundManagerObject();
      auto* cam = gb::SceneObject::Create("Main Camera");
      cam->SetTag("MainCamera");
      cam->AddComponent<Listener>();
      auto* machine = gb::SceneObject::Create("Machine");
      // The machine gets a listener but no DragItem, which the test of missing receivers depends
      // on.
      machine->AddComponent<Listener>();
      auto* anim = gb::SceneObject::Create("Animated", machine);
      anim->AddComponent<AnimationEvents_wok>();
      auto* sparks = gb::SceneObject::Create("Sparks", anim)->AddComponent<gb::ParticleSystem>();
      // With playOnAwake left on, the particles could be running before StartParticles and the
      // test would prove nothing.
      sparks->playOnAwake = false;
    });
    app = std::make_unique<gb::testing::TestApp>(&scenes);
    app->Start();
    app->Frames(1);
    relay = gb::FindObjectOfType<AnimationEvents_wok>();
  }
};

TEST_F(Relay, ForwardsToTheCameraTheParentTheSoundServiceAndTheParticles) {
  relay->NooldesMachineAnimEnd();
  relay->AnimDimSumCookingEnd();
  relay->CleaningAnimationFinished();
  // Comparing the whole list also proves that no event reached a second listener: the machine
  // hears nothing of the two camera events.
  EXPECT_EQ(got, (std::vector<std::string>{"Main Camera NooldesMachineAnimEnd",
                                           "Main Camera NextPhase cookingEnd",
                                           "Machine CleaningAnimationFinished"}));
  SoundManager_wok* s = SoundManager_wok::Instance();
  // The sound is started first, so that finding it silent afterwards shows the relay's stop at
  // work.
  s->Play_Sound(s->MachineOnSound);
  relay->NooldesMachineStopSound();
  EXPECT_FALSE(s->MachineOnSound->isPlaying());
  auto* sparks = gb::FindObjectOfType<gb::ParticleSystem>();
  EXPECT_FALSE(sparks->isPlaying());
  relay->StartParticles();
  EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(Relay, MessagesWithoutAReceiverAreReported) {
  // The camera exists but its Listener has no such method, so this takes the RequireReceiver path
  // and not the relay's own log line.
  relay->TurnJellyGumsBox1();
  EXPECT_TRUE(app->Logged("SendMessage TurnJellyGumsBox1 has no receiver!"));
  relay->PitcherAnimEnd();  // exists so that clips calling it find a receiver
  // The parent has no drag item: the event ends there, with a log line.
  app->engine().InvokeMethod(*relay, "DoughCutterAnimEnd", {});
  EXPECT_TRUE(app->Logged("Missing DragItem"));
}

}  // namespace

}  // namespace wok
