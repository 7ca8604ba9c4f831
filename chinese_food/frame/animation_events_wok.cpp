/*
 * Passes the events raised by animation clips on to the objects that act on them. The method table
 * binds each event name to a handler, and the handler picks the route: the level transition, a
 * message to the main camera, the parent object, a particle system below this object, or the sound
 * service. The routes differ when the target is absent: the camera route logs an error, the
 * cleaning, particle and sound routes do nothing, and the cutter route insists on its parent and
 * DragItem.
 */
#include "chinese_food/frame/animation_events_wok.h"

#include "chinese_food/frame/drag_item.h"
#include "chinese_food/frame/level_transition_wok.h"
#include "chinese_food/frame/sound_manager_wok.h"
#include "engine/particles/particle_system.h"

namespace wok {

// Events are looked up by these strings, so their spelling, Nooldes and Star included, must match
// what the callers use.
GB_DEFINE_CLASS(AnimationEvents_wok) {
  m.Method("AnimEventHideSceneAnimStarted", &AnimationEvents_wok::AnimEventHideSceneAnimStarted);
  m.Method("AnimEventShowSceneAnimFinished", &AnimationEvents_wok::AnimEventShowSceneAnimFinished);
  m.Method("CleaningAnimationFinished", &AnimationEvents_wok::CleaningAnimationFinished);
  m.Method("StartParticles", &AnimationEvents_wok::StartParticles);
  m.Method("DoughCutterAnimEnd", &AnimationEvents_wok::DoughCutterAnimEnd);
  m.Method("NooldesMachineStopSound", &AnimationEvents_wok::NooldesMachineStopSound);
  m.Method("NooldesMachineAnimEnd", &AnimationEvents_wok::NooldesMachineAnimEnd);
  m.Method("AnimDimSumCookingEnd", &AnimationEvents_wok::AnimDimSumCookingEnd);
  m.Method("TurnJellyGumsBox1", &AnimationEvents_wok::TurnJellyGumsBox1);
  m.Method("TurnJellyGumsBox2", &AnimationEvents_wok::TurnJellyGumsBox2);
  m.Method("TurnJellyGumsBox3", &AnimationEvents_wok::TurnJellyGumsBox3);
  m.Method("PitcherStarFillingWaterToMold", &AnimationEvents_wok::PitcherStarFillingWaterToMold);
  m.Method("PitcherFinishFillingWaterToMold",
           &AnimationEvents_wok::PitcherFinishFillingWaterToMold);
  m.Method("PitcherAnimEnd", &AnimationEvents_wok::PitcherAnimEnd);
  m.Method("TimerAnimEnd", &AnimationEvents_wok::TimerAnimEnd);
}

namespace {

// Sends a message that somebody has to handle. RequireReceiver has the engine report a camera
// without a matching method; when there is no camera at all, the same wording is logged here, so
// both cases read alike in the log.
void ToMainCamera(const char* message, const gb::MethodArg& arg = {}) {
  gb::SceneObject* cam = gb::MainCameraObject();
  if (cam)
    cam->SendMessage(message, arg, gb::SendMessageOptions::RequireReceiver);
  else
    gb::Debug::LogError(std::string("SendMessage ") + message + " has no receiver!");
}

}  // namespace

void AnimationEvents_wok::AnimEventHideSceneAnimStarted() {
  LevelTransition_wok::Instance.get()->AnimEventHideSceneAnimStarted();
}

void AnimationEvents_wok::AnimEventShowSceneAnimFinished() {
  LevelTransition_wok::Instance.get()->AnimEventShowSceneAnimFinished();
}

void AnimationEvents_wok::CleaningAnimationFinished() {
  // A root object has no parent, and a parent need not care about cleaning, so neither case is
  // reported.
  if (gb::SceneObject* p = gameObject()->parent())
    p->SendMessage("CleaningAnimationFinished", {}, gb::SendMessageOptions::DontRequireReceiver);
}

void AnimationEvents_wok::StartParticles() {
  if (auto* ps = gameObject()->GetComponentInChildren<gb::ParticleSystem>()) ps->Play();
}

// The animated object is a child of the dragged tool, so the DragItem is looked for on the parent
// and not on this object.
void AnimationEvents_wok::DoughCutterAnimEnd() {
  gb::SceneObject* p = gb::Checked(gameObject()->parent(), "parent");
  gb::Checked(p->GetComponent<DragItem>(), "DragItem")->CutDough();
}

void AnimationEvents_wok::NooldesMachineStopSound() {
  if (SoundManager_wok* s = SoundManager_wok::Instance()) s->Stop_Sound(s->MachineOnSound);
}

void AnimationEvents_wok::NooldesMachineAnimEnd() {
  ToMainCamera("NooldesMachineAnimEnd");
}

void AnimationEvents_wok::AnimDimSumCookingEnd() {
  // Cooking ends as a named step for the camera's general NextPhase, unlike the other camera
  // events here, which each have a method of their own name.
  ToMainCamera("NextPhase", std::string("cookingEnd"));
}

void AnimationEvents_wok::TurnJellyGumsBox1() {
  ToMainCamera("TurnJellyGumsBox1");
}
void AnimationEvents_wok::TurnJellyGumsBox2() {
  ToMainCamera("TurnJellyGumsBox2");
}
void AnimationEvents_wok::TurnJellyGumsBox3() {
  ToMainCamera("TurnJellyGumsBox3");
}

}  // namespace wok
