#pragma once

#include "engine/math/color.h"

namespace gb {

// What colour curves of a clip drive on an object: its picture's tint. UI images and sprite
// renderers implement it; the animated object's first component that does is the target.
class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color GetAnimColor() const = 0;
  virtual void SetAnimColor(const Color& color) = 0;
};

}  // namespace gb
