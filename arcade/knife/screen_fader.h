#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/ui/image.h"

namespace arcade {

// A full-screen picture that fades the screen out before a scene load and back in after it
// (animator triggers "fade_out" and "fade_in"; the faded-out state is "ScreenFader_Out").
class ScreenFader : public gb::Component {
  GB_CLASS(ScreenFader, gb::Component)
 public:
  static inline gb::Static<gb::Ref<ScreenFader>> instance;
  float DURATION = 0.37f;

  // How long each fade takes before its completion runs.
  static constexpr float kFadeTime = 0.37f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Fades out, then loads the scene of that build index.
  void GotoScene(int sceneIndex);
  void FadeOut(std::function<void()> onComplete);
  void FadeIn(std::function<void()> onComplete = nullptr);

 private:
  void OnSceneLoaded(gb::SceneInfo scene);
  gb::Image* image();
  gb::Animator* animator();
};

}  // namespace arcade
