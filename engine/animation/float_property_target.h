#pragma once

#include <string_view>

namespace gb {

// Named float properties that clips can drive on a component (a canvas group's "alpha", an
// image's "fillAmount", ...). A component answers false for names it does not have; the
// first component of the object that takes the name is the target.
class IFloatPropertyTarget {
 public:
  virtual ~IFloatPropertyTarget() = default;
  virtual bool GetAnimFloat(std::string_view property, float& value) const = 0;
  virtual bool SetAnimFloat(std::string_view property, float value) = 0;
};

}  // namespace gb
