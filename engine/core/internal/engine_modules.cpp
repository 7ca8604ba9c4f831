#include "engine/core/internal/engine_modules.h"

#include "engine/animation/internal/animation_module.h"
#include "engine/audio/internal/audio_module.h"
#include "engine/particles/internal/particle_module.h"
#include "engine/physics2d/internal/physics2d_module.h"
#include "engine/physics3d/internal/physics3d_module.h"
#include "engine/render/internal/render_module.h"
#include "engine/render/render_pass_registry.h"
#include "engine/tween/internal/tween_module.h"
#include "engine/ui/internal/event_system_module.h"
#include "engine/ui/ui_renderer.h"

namespace gb {

std::vector<std::unique_ptr<EngineModule>> MakeEngineModules() {
  // The UI draws after each camera's sprites; render passes are process-wide, so it joins once.
  static const bool uiPass =
      (RenderPassRegistry::Add(UIRenderer::kPassOrder, &UIRenderer::Draw), true);
  (void)uiPass;

  std::vector<std::unique_ptr<EngineModule>> modules;
  modules.push_back(std::make_unique<Physics2DModule>());
  // The UI answers a tap's screen point before the renderer, which knows only world objects.
  modules.push_back(std::make_unique<EventSystemModule>());
  modules.push_back(std::make_unique<Physics3DModule>());
  modules.push_back(std::make_unique<AnimationModule>());
  modules.push_back(std::make_unique<TweenModule>());
  modules.push_back(std::make_unique<AudioModule>());
  modules.push_back(std::make_unique<ParticleModule>());
  modules.push_back(std::make_unique<RenderModule>());
  return modules;
}

}  // namespace gb
