#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector2.h"

namespace gb {

class SceneObject;
class Texture;

// An engine service that takes part in the frame (physics, UI events, animation, audio, ...).
// Every engine makes one of each, in the order of MakeEngineModules (engine_modules.h).
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  virtual void FixedStep(float /*dt*/) {}                 // each physics step, after FixedUpdate
  virtual void ProcessInput() {}                          // input dispatch
  virtual void Animate(float /*dt*/, float /*unscaledDt*/) {}  // after Update
  virtual void EndFrame() {}                              // after LateUpdate
  virtual void OnObjectDestroying(SceneObject& /*object*/) {}
  virtual void OnSceneLoaded() {}
  // Where a tap on the object lands, in screen pixels, when this module can tell.
  virtual bool ScreenPointOf(SceneObject& /*object*/, Vector2& /*out*/) { return false; }
  // The uploaded texture the object shows, when this module can tell.
  virtual const Texture* ShownTexture(SceneObject& /*object*/) { return nullptr; }
};

}  // namespace gb
