#pragma once

#include <string>

#include "engine/engine.h"

namespace gb::app {

// On the main camera of the demo's second scene: counts launches in the preferences (saved at
// once) and visits in a class-wide value (back to 0 in a new app run), asks the host whether to
// show the video button, and offers named methods for scenario calls and buttons.
class DemoMain : public Component {
  GB_CLASS(DemoMain, Component)
 public:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  // Host answers.
  void GetValueOfVideoCallback(std::string value);
  void GetVideoCallback(std::string value);
  // Bound to buttons / reached by messages.
  void ShowPanel();
  void OpenPlayground();
  void ShowVideo();
  // Not saved here: reaches disk when the app saves (quit, pause).
  void AddScore(int points);
  void ShareScore();

  Ref<SceneObject> panel;

  static inline Static<int> visits{0};

 private:
  int score_ = 0;
};

}  // namespace gb::app
