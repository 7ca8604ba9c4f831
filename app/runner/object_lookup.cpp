#include "app/runner/object_lookup.h"

#include <vector>

namespace gb::app {

bool ObjectLookup::Matches(const SceneObject& object, std::string_view path) {
  bool anchored = path.starts_with('/');
  if (anchored) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) return false;
  const SceneObject* cur = &object;
  for (size_t i = parts.size(); i-- > 0;) {
    if (!cur || cur->name() != parts[i]) return false;
    if (i > 0) cur = cur->parent();
  }
  return !anchored || !cur->parent();
}

SceneObject* ObjectLookup::Find(const Engine& engine, std::string_view nameOrPath,
                                bool includeInactive) {
  SceneObject* found = nullptr;
  engine.ForEachObject(
      [&](SceneObject& o) {
        if (!Matches(o, nameOrPath)) return true;
        found = &o;
        return false;
      },
      includeInactive);
  return found;
}

}  // namespace gb::app
