#pragma once

#include <string>
#include <string_view>

#include "chinese_food/dishes/shared/dish_scene_table.h"
#include "engine/engine.h"

namespace gb {
class Animator;
class Graphic;
class ParticleSystem;
}  // namespace gb

namespace wok {

class ItemAction;
class MenuManager_wok;
struct ItemsColors;

// The frame of every dish scene's controller (it sits on the main camera, where the frame's
// drag items, tap actions, pickers and tools send their named messages): the opening with the
// curtain, Home with its are-you-sure pop-up, Yes, No, Next and the completion step, all driven
// by the scene's row of `DishSceneTable`. A controller derives from it, names its scene, and adds
// its own steps through the hooks below and its `NextPhase` / `CNextPhase`.
class DishScene : public gb::Component {
  GB_CLASS(DishScene, gb::Component)
 public:
  // `scene`: the controller's row in `DishSceneTable`.
  explicit DishScene(std::string scene = "") : scene_(std::move(scene)) {}

  int phase = 0;
  gb::Ref<gb::Animator> animButtonNext;
  gb::Ref<gb::ParticleSystem> psLevelCompleted;
  gb::Ref<gb::Transform> PopupAreYouSure;

  void Start() override;

  // Bound to the Home, Yes, No and Next buttons; "ButtonHomeClicked" is also the back-key action.
  virtual void ButtonHomeClicked();
  virtual void ButtonHomeYesClicked();
  virtual void ButtonHomeNoClicked();
  virtual void ButtonNextClicked();
  // The scene's step names; the frame ignores every name.
  virtual void NextPhase(std::string step);

  virtual gb::Sequence Opening();
  gb::Sequence LoadNextScene();

  // Next shown, the level-completed particles, `ActionCompleted`; clicks stay as they are.
  void CompletionStep();

  virtual const DishSceneRow& row() const;
  const std::string& sceneName() const { return scene_; }

 protected:
  // Hooks of the frame, each empty unless the scene adds something there.
  // Opening step 1: the scene's own preparation (props hidden, colours set, permissions).
  virtual void Prepare() {}
  // After the opening's first wait number `i` (0-based).
  virtual void OnOpeningWait(int /*i*/) {}
  // After the ready step.
  virtual void OnReady() {}
  // After the frame's Home and No.
  virtual void OnHome() {}
  virtual void OnNo() {}
  // First thing in Yes and in "LoadNextScene", before either leaves the scene.
  virtual void OnLeave() {}

  // The pop-up manager: on the canvas two levels above the are-you-sure pop-up.
  MenuManager_wok* Menus() const;
  void OpenAreYouSure();
  void CloseAreYouSure();
  void StopLoopingSounds();
  void ReadyStep();
  void ShowNext(bool show);
  // The level-completed particles shown and played.
  void PlayParticles();

 private:
  std::string scene_;
};

// The frame services a dish scene calls, each skipped when the service is missing.
namespace dish {
void Block(bool block);
void UnblockAfterRealTime(float seconds);
void ShowScene();
void LoadScene(const std::string& scene);
// The steps of the dish scenes on their props.
// A tap action takes taps again (its component on, `bEnabled`).
void TapActionOn(ItemAction* action);
// `GameData.selectedColor` where a scene needs a colour: a negative value reads as 1.
int ChosenColour();
// `GameData.selectedFlavor` for the scenes after the dough: a negative value reads as 1.
int ChosenFlavour();
// Tints `graphic` with colour `index` of `colors`; a missing list or colour is logged (naming
// `user`) and leaves the graphic as it was. False then.
bool Tint(gb::Graphic* graphic, const ItemsColors* colors, int index, std::string_view user);
void SetActive(gb::Transform* t, bool active);
void SetActive(gb::Component* c, bool active);
}  // namespace dish

}  // namespace wok
