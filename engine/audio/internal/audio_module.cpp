/*
 * Keeps a duplicate-free list of audio sources and, on each Animate, advances those that are
 * sounding, walking a copy so that the list itself may change meanwhile.
 */
#include "engine/audio/internal/audio_module.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace gb {

void AudioModule::Register(AudioSource* source) {
  for (auto& s : sources_)
    if (s == source) return;
  sources_.emplace_back(source);
}

void AudioModule::Unregister(AudioSource* source) {
  std::erase_if(sources_, [source](const Ref<AudioSource>& s) { return !s || s == source; });
}

void AudioModule::Animate(float /*dt*/, float unscaledDt) {
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  // Only sounding sources have anything to advance, and advancing one starts no other.
  std::vector<Ref<AudioSource>> snapshot;
  for (auto& ref : sources_)
    if (AudioSource* s = ref.get(); s->Sounding() && s->isActiveAndEnabled())
      snapshot.push_back(ref);
  for (auto& ref : snapshot) {
    AudioSource* s = ref.get();
    // An earlier Advance in this loop may have cleared or disabled this source, so both are tested
    // again.
    if (s && s->isActiveAndEnabled()) s->Advance(unscaledDt);
  }
}

}  // namespace gb
