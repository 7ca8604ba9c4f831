/*
 * Builds the sound service's object: a root with the manager and one child audio source per sound,
 * each with a placeholder clip. The music source is made separately; the others follow the
 * manager's own list of names, which decides what sources exist, while the table here only
 * supplies lengths and loop settings.
 */
#include "chinese_food/scenes/sound_manager_object.h"

#include <map>
#include <string>

#include "chinese_food/frame/sound_manager_wok.h"

namespace wok {

namespace {

struct ClipData {
  float length;
  bool loop;
};

// Lengths and loop settings of the placeholder clips; sounds not listed are short effects.
const std::map<std::string, ClipData>& Clips() {
  static const std::map<std::string, ClipData> clips = {
      {"gameplayMusic", {60.0f, true}},  {"ButtonClick", {0.2f, false}},
      {"ButtonClick2", {0.2f, false}},   {"PopUpShow", {0.4f, false}},
      {"PopUpHide", {0.4f, false}},      {"ShowFreezer", {1.0f, false}},
      {"Coins", {1.2f, false}},          {"ActionCompleted", {1.5f, false}},
      {"MachineOnSound", {3.0f, true}},  {"FryingSound", {4.0f, true}},
      {"FryingSound2", {4.0f, true}},    {"MixerSound", {2.0f, true}},
      {"MixerSound2", {2.0f, true}},     {"TimerSound", {1.0f, true}},
      {"OutOfTimeSound", {2.0f, false}}, {"WaterSound", {2.5f, false}},
      {"SugarSound", {2.0f, false}},     {"RollingPinSound", {0.8f, false}},
  };
  return clips;
}

gb::Ref<gb::AudioSource> MakeSource(gb::SceneObject* parent, const std::string& name) {
  auto* o = gb::SceneObject::Create(name, parent);
  auto* s = o->AddComponent<gb::AudioSource>();
  auto it = Clips().find(name);
  // A name without an entry in the table still gets a clip, half a second long and not looped.
  ClipData d = it == Clips().end() ? ClipData{0.5f, false} : it->second;
  s->clip = gb::AudioClip::Create(name, d.length);
  s->loop = d.loop;
  // Otherwise the sources could start sounding as soon as the scene comes up, loops included.
  s->playOnAwake = false;
  if (name == "gameplayMusic") s->volume = 0.6f;
  return s;
}

}  // namespace

SoundManager_wok* BuildSoundManagerObject() {
  auto* root = gb::SceneObject::Create("SoundManager_wok");
  auto* sm = root->AddComponent<SoundManager_wok>();
  sm->gameplayMusic = MakeSource(root, "gameplayMusic");
  // SourceField gives the address of the manager's field for a name and is written through
  // unchecked, so each name in the list needs a field.
  for (const std::string& n : SoundManager_wok::SourceNames())
    *sm->SourceField(n) = MakeSource(root, n);
  return sm;
}

}  // namespace wok
