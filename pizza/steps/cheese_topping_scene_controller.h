#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "pizza/data/cheeses.h"
#include "pizza/data/toppings.h"

namespace pizza {

// The toppings and cheeses step ("CheesesAndToppings"): the pizza of the chosen shape with its
// painted sauce, first with the topping panel (three category lists), then with the cheese
// panel; every press over the pizza puts one picture of the chosen item on it and records it on
// the working pizza.
class CheeseToppingSceneController : public gb::Component {
  GB_CLASS(CheeseToppingSceneController, gb::Component)
 public:
  // None until one is chosen.
  std::shared_ptr<Topping> currentTopping;
  // An empty record (empty name) until one is chosen.
  Cheese currentCheese;
  gb::Ref<gb::SceneObject> pizzaParent;
  // Placed items become its children.
  gb::Ref<gb::SceneObject> pizza;
  bool toppingsCanBePuttedOnPizza = false;
  bool cheeseCanBePuttedOnPizza = false;
  std::shared_ptr<Cheeses> cheeses;
  std::shared_ptr<Toppings> toppings;
  gb::Ref<gb::SceneObject> meatBtnCat;
  gb::Ref<gb::SceneObject> checkedImage;
  gb::Ref<gb::SceneObject> toppingPrefab;
  gb::Ref<gb::SceneObject> toppingsPanel;
  gb::Ref<gb::SceneObject> cheesesPanel;
  gb::Ref<gb::SceneObject> categoryBtnsToppings;
  // A topping button: image, chooser, child 0 the lock badge, child 1's child 0 the label.
  gb::Ref<gb::SceneObject> toppingMenuBtnPrefab;
  gb::Ref<gb::SceneObject> cheesesHolder;
  gb::Ref<gb::SceneObject> scrollMeat;
  gb::Ref<gb::SceneObject> scrollVege;
  gb::Ref<gb::SceneObject> scrollSea;
  bool meatLoaded = false;
  bool vegeLoaded = false;
  bool seaLoaded = false;
  // One per shape, named after it: shape image > mask image > pizza picture.
  std::vector<gb::Ref<gb::SceneObject>> shapes;
  std::vector<gb::Ref<gb::SceneObject>> cheesesOnTable;
  // Child 0 holds the text.
  std::vector<gb::Ref<gb::SceneObject>> cheesesLabelsNames;
  gb::Ref<gb::SceneObject> TutorialTopping;
  gb::Ref<gb::SceneObject> TutorialCheeses;
  bool tutorialsEnabled = true;

  void Start() override;
  // A press of the primary pointer over the pizza places the chosen item.
  void Update() override;

  void makeCategoriesBtns();
  void InitTexturesForPizzaShapes();
  void ChangeCategory(const Topping_Category& category);
  void ChangeCategoryMeat(const Topping_Category& category);
  void ChangeCategoryVege(const Topping_Category& category);
  void ChangeCategorySea(const Topping_Category& category);
  void putToppingOnPizza(float x, float y, float z);
  void putCheeseOnPizza(float x, float y, float z);
  void ChangeToCheesePanel();
  void ChangeToToppingsPanel();
  void initCheeses();
  void ShowLockADForCheesesThetAreLocked();
  void initToppingsIfBackFromBakeScene();
  void forward();
  void back();

  // The build index of "CheesesAndToppings".
  static constexpr int kBuildIndex = 5;

 private:
  void FillList(const Topping_Category& category, const gb::Ref<gb::SceneObject>& content,
                bool& loaded);
  bool Shown(const gb::Ref<gb::SceneObject>& panel) const;
};

}  // namespace pizza
