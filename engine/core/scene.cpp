/*
 * Keeps a scene's list of roots, each storing its own slot so that removal needs no search.
 */
#include "engine/core/scene.h"

#include "engine/core/scene_object.h"

namespace gb {

void Scene::AddRoot(SceneObject* object) {
  object->rootIndex_ = roots_.size();
  roots_.push_back(object);
}

void Scene::RemoveRoot(SceneObject* object) {
  std::size_t i = object->rootIndex_;
  if (i >= roots_.size() || roots_[i] != object) return;
  roots_[i] = nullptr;
  ++holes_;
  // With 40 slots the 21st hole triggers this; with 20 slots, the 17th.
  if (holes_ > 16 && holes_ * 2 > roots_.size()) Compact();
}

void Scene::Compact() const {
  if (holes_ == 0) return;
  std::size_t w = 0;
  for (SceneObject* o : roots_) {
    if (!o || !o->alive()) continue;
    o->rootIndex_ = w;
    roots_[w++] = o;
  }
  roots_.resize(w);
  holes_ = 0;
}

}  // namespace gb
