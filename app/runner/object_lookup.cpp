/*
 * Both lookups parse the text into an ObjectPath and leave the matching to it; Find walks the
 * engine's objects with that path and returns null when none of them matches.
 */
#include "app/runner/object_lookup.h"

#include "engine/core/object_path.h"

namespace gb::app {

bool ObjectLookup::Matches(const SceneObject& object, std::string_view path) {
  return ObjectPath::Parse(path).Matches(object);
}

SceneObject* ObjectLookup::Find(const Engine& engine, std::string_view nameOrPath,
                                bool includeInactive) {
  ObjectPath path = ObjectPath::Parse(nameOrPath);
  SceneObject* found = nullptr;
  engine.ForEachObject(
      [&](SceneObject& o) {
        if (!path.Matches(o)) return true;
        found = &o;
        return false;
      },
      includeInactive);
  return found;
}

}  // namespace gb::app
