#pragma once

#include <string_view>
#include <vector>

namespace gb {

class SceneObject;

// A path of object names, "Canvas/PopUps/PopUpMessage": names between slashes (empty ones are
// dropped); a leading slash anchors it at a root object. The views point into the text parsed.
struct ObjectPath {
  std::vector<std::string_view> parts;
  bool anchored = false;

  static ObjectPath Parse(std::string_view path);
  // Whether the object's own path ends with these names (and starts at a root when anchored).
  bool Matches(const SceneObject& object) const;
};

}  // namespace gb
