#pragma once

#include <memory>
#include <string>

namespace gb {

// A named sound asset. There is no sample data: a clip is its name and its length, which is
// what playback bookkeeping (is-playing, time) and the program's trace need.
class AudioClip {
 public:
  static std::shared_ptr<AudioClip> Create(std::string name, float length);

  AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}

  std::string name;
  float length = 0;  // seconds at pitch 1
};

}  // namespace gb
