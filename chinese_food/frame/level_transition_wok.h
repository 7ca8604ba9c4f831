#pragma once

#include <string>

#include "engine/engine.h"

namespace gb {
class Animator;
}

namespace wok {

// The game's one way to change scenes: close the curtain, block input, wait, load the empty
// "TransitionScene_wok", which loads the target at once; the target opens the curtain with
// ShowScene. Lives on the kept object "Transition" with the curtain "TransitionImageC".
class LevelTransition_wok : public gb::Component {
  GB_CLASS(LevelTransition_wok, gb::Component)
 public:
  static inline gb::Static<gb::Ref<LevelTransition_wok>> Instance;
  static inline gb::Static<std::string> nextLevelName{""};

  gb::Ref<gb::Animator> anim;
  bool bLoadScene = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void HideSceneAndLoadNext(std::string levelName);
  void ShowScene();
  void HideAndShowSceneWithoutLoading();
  void AnimEventHideSceneAnimStarted();
  void AnimEventShowSceneAnimFinished();

  gb::Sequence LoadScene(std::string levelName);
  gb::Sequence WaitHideAndShowScene();

 private:
  void OnSceneLoaded(gb::SceneInfo scene);
  gb::SceneObject* Curtain() const;
  gb::Event<gb::SceneInfo>::Id sceneLoadedId_ = 0;
};

}  // namespace wok
