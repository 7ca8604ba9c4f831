#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/internal/engine_module.h"
#include "engine/core/internal/live_list.h"
#include "engine/render/render_texture.h"

namespace gb {

class Camera;
class Renderer;

// The rendering side of the engine: keeps the screen buffer and says where world objects
// appear on the screen (taps of the scenario runner). Objects with a rect transform are the UI
// module's to answer.
class RenderModule : public EngineModule {
 public:
  static RenderModule* Get();  // of the current engine

  // The renderers enabled on active objects (they join and leave themselves).
  LiveList<Renderer>& renderers() { return renderers_; }

  // World objects (no rect transform): the main camera's WorldToScreenPoint of the object's
  // position, or of its 2D or 3D collider's centre.
  bool ScreenPointOf(SceneObject& object, Vector2& out) override;
  // A renderer's main texture: its material's "_MainTex".
  const Texture* ShownTexture(SceneObject& object) override;

  // Resized to the Screen on each call.
  RenderTexture& screenBuffer();
  // A depth buffer of that many pixels, every value as far as can be.
  float* ClearedDepth(int width, int height);

  // Whether an enabled camera that draws the renderer's layer has its bounds inside its view
  // volume now (cameras looked up once a frame).
  bool SeenByACamera(const Renderer& renderer);

 private:
  std::shared_ptr<RenderTexture> screen_;
  LiveList<Renderer> renderers_;
  std::vector<float> depth_;
  std::vector<Ref<Camera>> cameras_;
  uint64_t camerasFrame_ = ~uint64_t{0};
};

}  // namespace gb
