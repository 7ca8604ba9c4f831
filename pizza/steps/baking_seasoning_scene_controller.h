#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "pizza/data/seasonings.h"

namespace gb {
class Image;
class Slider;
class Sprite;
}  // namespace gb

namespace pizza {

// The oven and seasonings step ("BakeAndSeasonings"): the pizza made so far is laid out again;
// the number of clock steps set before the start decides how it bakes; a second panel lets the
// player tap seasonings onto it.
class Baking_Seasoning_SceneController : public gb::Component {
  GB_CLASS(Baking_Seasoning_SceneController, gb::Component)
 public:
  // Sauce layer tints of the second and the first bake stage.
  gb::Color MoreBaked = gb::Color(0.75f, 0.45f, 0.3f, 1);
  gb::Color afterBake = gb::Color(0.9f, 0.7f, 0.5f, 1);
  // The same catalogue as the manager's.
  std::shared_ptr<Seasonings> seassonings;
  gb::Ref<gb::SceneObject> temperatureBtn;
  gb::Ref<gb::SceneObject> heatersBtn;
  // Its parent carries the ticking sound.
  gb::Ref<gb::SceneObject> clockText;
  gb::Ref<gb::Slider> slider;
  bool timeStarted = false;
  bool stopBaking = false;
  // An empty record (empty name) until one is chosen.
  Seasoning currentSeasoning;
  // The shape object that holds the pizza; it moves between the panels.
  gb::Ref<gb::SceneObject> pizzaParent;
  // The pizza picture that toppings and seasonings are placed under.
  gb::Ref<gb::SceneObject> pizza;
  // The pointer is over the pizza while the seasoning panel is shown.
  bool SeasoningCanBePuttedOnPizza = false;
  gb::Ref<gb::SceneObject> timerArrowForChange;
  // Clock steps set, 0 to 11.
  int timerSet = 0;
  float angle = 0;
  int temperature = 50;
  gb::Ref<gb::SceneObject> toppingPrefab;
  gb::Ref<gb::SceneObject> cheesePrefab;
  gb::Ref<gb::SceneObject> checkedImage;
  gb::Ref<gb::SceneObject> panelSeasoning;
  gb::Ref<gb::SceneObject> panelBaking;
  gb::Ref<gb::SceneObject> forwardBtnBakePanel;
  gb::Ref<gb::SceneObject> startTimeBtn;
  gb::Ref<gb::SceneObject> lamp;
  gb::Ref<gb::SceneObject> timeArrow;
  std::vector<gb::Ref<gb::SceneObject>> posOfHeaters;
  std::vector<gb::Ref<gb::Image>> heatersImages;
  int indexOfPoss = 0;
  // One object per shape, named after it ("圆形", ...): shape image > mask image > sauce layer.
  std::vector<gb::Ref<gb::SceneObject>> shapes;
  std::vector<std::shared_ptr<gb::Sprite>> pizza_shapesBaked;
  std::vector<std::shared_ptr<gb::Sprite>> pizza_shapesMoreBaked;
  std::shared_ptr<gb::Sprite> bakedEggSprite;
  std::vector<gb::Ref<gb::SceneObject>> eggsForBaking;
  gb::Ref<gb::SceneObject> seassoningTutorial;
  gb::Ref<gb::SceneObject> bakingTutorial;
  gb::Ref<gb::SceneObject> popUpVideo;
  // One label per seasoning button; child 0 holds the text.
  std::vector<gb::Ref<gb::SceneObject>> labelsNames;
  bool tutorialsEnabled = true;
  bool timerstartEnabled = true;

  void Start() override;
  // A press of the primary pointer over the pizza places the chosen seasoning.
  void Update() override;

  void ChangeTemperature();
  void Heaters();
  void ChangeHeaters();
  void changeTime();
  void startTime();
  void ChangeToBakePanel();
  void ChangeToSeasonsPanel();
  void NextScene();
  void Back();
  void initPizza();
  void putSeasoningOnPizza(gb::Vector3 pos);

  // The bake: one tick of 0.3 + 1.0 s per clock step; stage 1 from tick 6, stage 2 from tick 9.
  gb::Sequence timeStart();
  // The chosen heater's glow blinks twice.
  gb::Sequence BlinkHeater();

  // The build index of "BakeAndSeasonings".
  static constexpr int kBuildIndex = 6;

 private:
  void ApplyBakeStage(const std::vector<std::shared_ptr<gb::Sprite>>& shapeSprites, gb::Color tint);
};

}  // namespace pizza
