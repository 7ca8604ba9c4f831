#pragma once

// Helpers for the UI tests: fixture objects and real pointer input between frames.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/kit/scene_kit.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace gb::testing {

// Texts in the scope look for these font files (none: they use the built-in bitmap font).
class ScopedFontFiles {
 public:
  explicit ScopedFontFiles(std::vector<std::string> paths) : saved_(FontLibrary::searchPaths()) {
    FontLibrary::SetSearchPaths(std::move(paths));
  }
  ~ScopedFontFiles() { FontLibrary::SetSearchPaths(saved_); }
  ScopedFontFiles(const ScopedFontFiles&) = delete;
  ScopedFontFiles& operator=(const ScopedFontFiles&) = delete;

 private:
  std::vector<std::string> saved_;
};

// An overlay canvas laid out for 1080 x 1920.
inline SceneObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  SceneObject* o = SceneObject::Create(name);
  o->AddComponent<RectTransform>();
  Canvas* c = o->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  o->AddComponent<CanvasScaler>();
  return o;
}

// A UI object centred on its parent's centre plus `position`, of `size`.
inline SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 position,
                             Vector2 size) {
  return kit::UIRect(name, parent, position, size);
}

inline Image* MakeImage(const std::string& name, SceneObject* parent, Vector2 position,
                        Vector2 size, Color color = Color::white()) {
  return kit::Picture(name, parent, position, size, color);
}

// A full-screen see-through image: swallows every touch while it takes hits.
inline Image* MakeFullScreen(const std::string& name, SceneObject* parent) {
  Image* img = kit::StretchedRect(name, parent)->AddComponent<Image>();
  img->color = Color::clear();
  return img;
}

inline Vector2 ScreenPointOf(TestApp& app, SceneObject* o) {
  Vector2 p;
  app.engine().ScreenPointOf(*o, p);
  return p;
}

// Down in one frame, up in the next.
inline void Tap(TestApp& app, Vector2 at, int pointerId = 0) {
  app.gestures().Tap(at, pointerId);
}

}  // namespace gb::testing
