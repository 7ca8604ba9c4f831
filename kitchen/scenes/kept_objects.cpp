/*
 * Builds two root objects, one carrying the kitchen's sound manager and the other its ads manager.
 * A local table pairs audio fields of the sound manager with a name, a length and a loop flag; a
 * loop then makes one sound per row and stores it in that field. A new sound therefore needs both
 * a field in the component and a row here.
 */
#include "kitchen/scenes/kept_objects.h"

#include "engine/kit/scene_kit.h"
#include "kitchen/frame/sound_manager_chef.h"
#include "launcher/kitchen/ads_manager_chef.h"

namespace kitchen {

using namespace gb;

void BuildKeptObjects() {
  SceneObject* o = SceneObject::Create("SoundManager_chef");
  auto* s = o->AddComponent<SoundManager_chef>();
  // The field is a pointer to member: it tells which AudioSource reference to fill, not on which
  // object, so the object is supplied only in the loop below.
  struct Entry {
    Ref<AudioSource> SoundManager_chef::*field;
    const char* name;
    float length;
    bool loop;
  };
  const Entry entries[] = {
      {&SoundManager_chef::buttonClick, "buttonClick", 0.2f, false},
      {&SoundManager_chef::buttonClick2, "buttonClick2", 0.2f, false},
      {&SoundManager_chef::buttonClick3, "buttonClick3", 0.2f, false},
      {&SoundManager_chef::idleSound, "idleSound", 60, true},
      {&SoundManager_chef::buySound, "buySound", 0.6f, false},
      {&SoundManager_chef::cashRegisterCloseSound, "cashRegisterCloseSound", 0.8f, false},
      {&SoundManager_chef::knifeCut, "knifeCut", 0.3f, false},
      {&SoundManager_chef::actionCompletionSound, "actionCompletionSound", 1, false},
      {&SoundManager_chef::dragIngredientCompletedSound, "dragIngredientCompletedSound", 0.5f,
       false},
      {&SoundManager_chef::panFrying, "panFrying", 3, true},
      {&SoundManager_chef::stoveBakingSound, "stoveBakingSound", 3, true},
      {&SoundManager_chef::mixingFoodSound, "mixingFoodSound", 0.5f, false},
      {&SoundManager_chef::doughStretchingSound, "doughStretchingSound", 0.5f, false},
      {&SoundManager_chef::poowderingSound, "poowderingSound", 1, false},
      {&SoundManager_chef::grateSound, "grateSound", 1, false},
      {&SoundManager_chef::eggBreakingSound, "eggBreakingSound", 0.5f, false},
      {&SoundManager_chef::liquidSound, "liquidSound", 1.5f, false},
      {&SoundManager_chef::waffleMakerSound, "waffleMakerSound", 2, false},
      {&SoundManager_chef::milkshakeMixerSound, "milkshakeMixerSound", 2, false},
      {&SoundManager_chef::rotisserieOvenSound, "rotisserieOvenSound", 2, false},
      {&SoundManager_chef::cirtrusJuicerSound, "cirtrusJuicerSound", 2, false},
      {&SoundManager_chef::kitchenMixerSound, "kitchenMixerSound", 2, false},
      {&SoundManager_chef::effect, "effect", 1, false},
      {&SoundManager_chef::Stars, "Stars", 0.6f, false},
  };
  // The dot binds tighter than ->*, so this reads as s->*(e.field). The idleSound row, for
  // example, becomes s->idleSound = Sound("idleSound", o, 60, true). A field without a row is not
  // touched here.
  for (const Entry& e : entries) s->*e.field = gb::kit::Sound(e.name, o, e.length, e.loop);

  SceneObject::Create("AdsManager_chef")->AddComponent<launcher::AdsManager_chef>();
}

}  // namespace kitchen
