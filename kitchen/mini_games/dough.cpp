/*
 * Turns contact time into animation progress: Start freezes the clip, each physics step of contact
 * adds its share, and at the end the collider goes off and the manager is told.
 */
#include "kitchen/mini_games/dough.h"

#include "engine/physics2d/physics2d.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "kitchen/mini_games/mini_game_kneading_the_dough_manager.h"

namespace kitchen {

using namespace gb;

GB_DEFINE_CLASS(Dough) {
  GB_FIELD(a);
}

void Dough::Awake() {
  animator = Ref<Animator>(GetComponent<Animator>());
}

void Dough::Start() {
  if (animator) {
    animator->Play("Kneading");
    animator->speed = 0;
  }
  a = 0;
}

void Dough::OnTriggerStay2D(Collider2D*) {
  if (SoundManager_chef* sound = SoundManager_chef::Instance()) sound->Play_DoughStretch();
  float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0;
  // A 2 second clip with 0.02 second steps gains 0.01 per step; with no length, one step finishes.
  a += length > 0 ? Time::fixedDeltaTime() / length : 1;
  if (animator) animator->Play("Kneading", 0, a);
  if (a >= 1) {
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    if (auto* instance = MiniGameKneadingTheDoughManager::Instance->get()) instance->Done();
  }
}

}  // namespace kitchen
