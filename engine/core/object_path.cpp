/*
 * Splits a path into name views and tests an object against them by climbing through its parents.
 */
#include "engine/core/object_path.h"

#include "engine/core/scene_object.h"

namespace gb {

ObjectPath ObjectPath::Parse(std::string_view path) {
  ObjectPath p;
  p.anchored = path.starts_with('/');
  if (p.anchored) path.remove_prefix(1);
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) p.parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return p;
}

bool ObjectPath::Matches(const SceneObject& object) const {
  if (parts.empty()) return false;
  const SceneObject* cur = &object;
  // Runs from the last name up: for "A/B" the object must be B and its parent A.
  for (std::size_t i = parts.size(); i-- > 0;) {
    if (!cur || cur->name() != parts[i]) return false;
    if (i > 0) cur = cur->parent();
  }
  // The climb stopped at the object matching the first name.
  return !anchored || !cur->parent();
}

}  // namespace gb
