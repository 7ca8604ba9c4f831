#pragma once

#include <memory>
#include <vector>

#include "pizza/data/object_template.h"

namespace gb {
class Sprite;
}  // namespace gb

namespace pizza {

// The customer figures (a data asset).
struct Characters {
  std::vector<ObjectTemplate> chars;

  // The index after `i`, back to 0 past the last one.
  int returnNext(int i) const;
};

// A customer's face sprite set; nothing reads it.
struct Character {
  std::vector<std::shared_ptr<gb::Sprite>> mouthsHappy;
  std::vector<std::shared_ptr<gb::Sprite>> mouthsUnhappy;
  std::shared_ptr<gb::Sprite> eye;
  std::shared_ptr<gb::Sprite> eyeShape;
  std::shared_ptr<gb::Sprite> eyebrow;
};

}  // namespace pizza
