#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace arcade {

// The walker's game-over panel: the score against the best before this run, the video and
// rating buttons, and sharing a screenshot.
class GameOverPanel : public gb::Component {
  GB_CLASS(GameOverPanel, gb::Component)
 public:
  gb::Ref<gb::Component> service;
  gb::Ref<gb::Text> score;
  gb::Ref<gb::Text> highScore;
  gb::Ref<gb::Text> ScoreTittle;
  gb::Ref<gb::Text> BestTittle;
  gb::Ref<gb::Text> GameOver;
  gb::Ref<gb::SceneObject> Cm;
  gb::Ref<gb::SceneObject> Video;
  // The app's store page, named in the share text (scene data).
  std::string storePageAddress;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnClickVideo();
  void OnClickCm();
  void OnBack();
  void ShareAndroid();
  void ScreenshotSaved(const std::string& path);
  gb::Sequence SaveScreenshot();

 private:
  gb::Event<const std::string&>::Id savedListener_ = 0;
};

}  // namespace arcade
