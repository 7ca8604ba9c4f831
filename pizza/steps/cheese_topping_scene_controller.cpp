/*
 * Takes the player through two panels of one scene, toppings and then cheeses, and puts the chosen
 * item where the pointer is pressed. Update passes the press to putToppingOnPizza or
 * putCheeseOnPizza; each adds a picture under `pizza` and a record to the manager's pizza, and
 * initToppingsIfBackFromBakeScene can redraw the pictures from those records.
 * InitTexturesForPizzaShapes picks the `pizza` object for the chosen shape, so it has to run
 * before anything is placed or redrawn. Switching panels empties the choice of the panel being
 * left and moves the pizza to the one being opened.
 */
#include "pizza/steps/cheese_topping_scene_controller.h"

#include <string>

#include "engine/render/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/topping_size.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/frame/unlock_list.h"
#include "pizza/steps/cheese_controller.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/steps/topping_category_btn.h"
#include "pizza/steps/topping_choose_from_menu_btn.h"
#include "pizza/steps/topping_tutorial.h"

namespace pizza {

using namespace gb;

GB_DEFINE_CLASS(CheeseToppingSceneController) {
  m.Method("makeCategoriesBtns", &CheeseToppingSceneController::makeCategoriesBtns);
  m.Method("InitTexturesForPizzaShapes", &CheeseToppingSceneController::InitTexturesForPizzaShapes);
  m.Method("ChangeToCheesePanel", &CheeseToppingSceneController::ChangeToCheesePanel);
  m.Method("ChangeToToppingsPanel", &CheeseToppingSceneController::ChangeToToppingsPanel);
  m.Method("initCheeses", &CheeseToppingSceneController::initCheeses);
  m.Method("ShowLockADForCheesesThetAreLocked",
           &CheeseToppingSceneController::ShowLockADForCheesesThetAreLocked);
  m.Method("initToppingsIfBackFromBakeScene",
           &CheeseToppingSceneController::initToppingsIfBackFromBakeScene);
  m.Method("forward", &CheeseToppingSceneController::forward);
  m.Method("back", &CheeseToppingSceneController::back);
  GB_FIELD(toppingsCanBePuttedOnPizza);
  GB_FIELD(cheeseCanBePuttedOnPizza);
  GB_FIELD(meatLoaded);
  GB_FIELD(vegeLoaded);
  GB_FIELD(seaLoaded);
  GB_FIELD(tutorialsEnabled);
}

namespace {

void PlayClick2() {
  if (SoundManager_crust* s = SoundManager_crust::Instance()) s->Play_ButtonClick2();
}

void SetScale(SceneObject* o, float s) {
  o->transform().localScale = Vector3(s, s, s);
}

// Used both when a topping is placed and when it is redrawn from its record, so the two scales
// agree. The name must be exactly "egg" to get the larger one.
float ToppingScale(const std::string& name) {
  return name == "egg" ? 3.0f : 1.4f;
}

void KeepAspect(SceneObject* o) {
  if (auto* image = o->GetComponent<Image>()) image->preserveAspect = true;
}

}  // namespace

// An unset panel counts as not shown, and so does an active one under an inactive parent.
bool CheeseToppingSceneController::Shown(const Ref<SceneObject>& panel) const {
  return panel && panel->activeInHierarchy();
}

void CheeseToppingSceneController::Start() {
  GameMenager_crust* manager = Manager();
  // The manager's flag is read here and cleared further down, so the first visit keeps its hints
  // and a later one, finding the flag false, switches both off.
  if (manager && !manager->TutorialEnabledOnCheeseAndToppingsScene) {
    tutorialsEnabled = false;
    if (auto* hint = On<ToppingTutorial>(TutorialTopping)) hint->tuorialInThisSceneEnabled = false;
    if (auto* hint = On<CheeseTutorial>(TutorialCheeses)) hint->tuorialInThisSceneEnabled = false;
  }
  if (manager) manager->pizza.seasoning.clear();
  PlayTransitionOverlay("TransitionHide");
  if (manager && manager->textura)
    if (auto* picture = On<RawImage>(pizza)) picture->texture = manager->textura;
  makeCategoriesBtns();
  InitTexturesForPizzaShapes();
  if (!manager) return;
  manager->TutorialEnabledOnCheeseAndToppingsScene = false;
  // A larger stored index means the player came back from a later scene: 6 opens the cheese panel
  // and redraws the toppings, while 4 starts with an empty pizza. Cheeses are cleared before the
  // redraw, so only toppings reappear. The stored index may be overwritten only after this
  // comparison.
  if (kBuildIndex < manager->indexOfScene) {
    ChangeToCheesePanel();
    manager->pizza.cheeses.clear();
    initToppingsIfBackFromBakeScene();
  } else {
    manager->pizza.toppings.clear();
    manager->pizza.cheeses.clear();
  }
  manager->indexOfScene = kBuildIndex;
}

void CheeseToppingSceneController::makeCategoriesBtns() {
  if (!categoryBtnsToppings || !toppings) return;
  const auto& categories = toppings->toppingsCatgegories;
  // Tabs and categories are paired by position and the shorter row ends the loop. A child without
  // the tab component is skipped but still uses up its category.
  for (int i = 0; i < categoryBtnsToppings->childCount() && i < int(categories.size()); ++i)
    if (auto* tab = categoryBtnsToppings->GetChild(i)->GetComponent<ToppingCategoryBtn>()) {
      tab->topping_category.name = categories[i].name;
      tab->topping_category.toppings = categories[i].toppings;
    }
}

void CheeseToppingSceneController::InitTexturesForPizzaShapes() {
  GameMenager_crust* manager = Manager();
  if (!manager) return;
  const std::string shapeName = EnumText(manager->pizza.shape);
  const Color doughColor = manager->pizza.dough.color;
  for (const Ref<SceneObject>& shape : shapes) {
    // The object's name must equal the enum's text exactly. Without a match, pizzaParent and pizza
    // stay as they were and the lines after the loop work on those.
    if (!shape || shape->name() != shapeName) continue;
    pizzaParent = shape;
    shape->SetActive(true);
    SceneObject* maskImage = shape->GetChild(0);
    if (maskImage && maskImage->GetChild(0)) pizza = maskImage->GetChild(0);
    if (auto* image = shape->GetComponent<Image>()) image->color = doughColor;
    if (auto* picture = On<RawImage>(pizza)) picture->color = doughColor;
  }
  // Has to follow the loop, which may just have pointed `pizza` at another shape's picture. The
  // mask then goes to that picture's parent, and ShapeMask to the shape itself.
  if (auto* picture = On<RawImage>(pizza)) picture->texture = manager->textura;
  if (pizza && pizza->transform().parent())
    if (auto* maskImage = pizza->transform().parent()->gameObject()->GetComponent<Image>())
      maskImage->sprite = manager->mask;
  if (auto* image = On<Image>(pizzaParent)) image->sprite = manager->ShapeMask;
}

void CheeseToppingSceneController::ChangeCategory(const Topping_Category& category) {
  PlayClick2();
  // With no choice left, a press on the pizza places nothing until a topping is picked from the
  // new list.
  currentTopping.reset();
  Ref<SceneObject> lists[] = {scrollMeat, scrollVege, scrollSea};
  // Compared with the catalogue's own category names; any other name falls to the sea list.
  // Renaming a category in the data without changing it here would fill and show the wrong list.
  const int shown = category.name == "蛋肉" ? 0 : category.name == "蔬果" ? 1 : 2;
  for (int k = 0; k < 3; ++k) {
    SceneObject* content = lists[k].get();
    if (!content || !content->transform().parent()) continue;
    // The content's parent is switched, not the content, so each list needs a parent of its own; a
    // list without one is skipped.
    content->transform().parent()->gameObject()->SetActive(k == shown);
  }
  if (SceneObject* content = lists[shown].get()) {
    Vector3 at = content->transform().localPosition;
    // Opening a category puts its list back at x = 345 and keeps y, so a sideways shift from an
    // earlier visit is lost.
    content->transform().localPosition = Vector3(345, at.y, 0);
  }
  if (shown == 0) ChangeCategoryMeat(category);
  if (shown == 1) ChangeCategoryVege(category);
  if (shown == 2) ChangeCategorySea(category);
}

void CheeseToppingSceneController::ChangeCategoryMeat(const Topping_Category& category) {
  FillList(category, scrollMeat, meatLoaded);
}

void CheeseToppingSceneController::ChangeCategoryVege(const Topping_Category& category) {
  FillList(category, scrollVege, vegeLoaded);
}

void CheeseToppingSceneController::ChangeCategorySea(const Topping_Category& category) {
  FillList(category, scrollSea, seaLoaded);
}

void CheeseToppingSceneController::FillList(const Topping_Category& category,
                                            const Ref<SceneObject>& content, bool& loaded) {
  // Each list is built once, because `loaded` refers to the caller's own flag and a second pass
  // would double the buttons. If the content or the prefab is unset, the flag stays false and a
  // later call can still build the list.
  if (loaded || !content || !toppingMenuBtnPrefab) return;
  loaded = true;
  const std::string unlockedList = PlayerPrefs::GetString("toppingsUnlocked", "");
  for (const std::shared_ptr<Topping>& topping : category.toppings) {
    if (!topping) continue;
    SceneObject* button = Instantiate(toppingMenuBtnPrefab.get(), content.get());
    button->SetActive(true);
    button->SetName(topping->name);
    if (auto* chooser = button->GetComponent<ToppingChooseFromMenuBtn>())
      chooser->topping = topping;
    SceneObject* badge = button->GetChild(0);
    if (badge && topping->video_unlocked) badge->SetActive(true);
    if (auto* image = button->GetComponent<Image>()) {
      image->sprite = topping->MenuSprite;
      image->type = Image::Type::Simple;
      image->preserveAspect = true;
    }
    // Whole names: a longer unlocked name that merely contains this one opens nothing.
    if (UnlockListHas(unlockedList, topping->name)) {
      // The button's chooser holds the same shared record, so clearing the flag here opens the
      // topping for it too. The badge was switched on above from the old value and has to be
      // hidden again.
      topping->video_unlocked = false;
      if (badge) badge->SetActive(false);
    }
  }
}

void CheeseToppingSceneController::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  // Toppings are tried first, and at most one item is placed per press. Each panel also needs its
  // own permission flag, and a cheese must have been chosen, which a non-empty name shows.
  if (Shown(toppingsPanel) && toppingsCanBePuttedOnPizza) {
    const Vector3 at = PointerWorld();
    putToppingOnPizza(at.x, at.y, at.z);
  } else if (Shown(cheesesPanel) && cheeseCanBePuttedOnPizza && !currentCheese.name.empty()) {
    Debug::Log("STAVILI SIR");
    const Vector3 at = PointerWorld();
    putCheeseOnPizza(at.x, at.y, at.z);
  }
}

void CheeseToppingSceneController::putToppingOnPizza(float x, float y, float z) {
  (void)z;
  Debug::Log("POS: " + std::to_string(x) + "  " + std::to_string(y));
  GameMenager_crust* manager = Manager();
  // The null check comes first because the later tests read the topping. A refused press, such as
  // one at the topping's maximum, ends here without sound, picture or record.
  if (!currentTopping || currentTopping->name.empty() || !Shown(toppingsPanel) || !manager ||
      manager->checkIfMaxNumberOfTopping(currentTopping->name) || !currentTopping->prefab || !pizza)
    return;
  PlayClick2();
  auto* hint = On<ToppingTutorial>(TutorialTopping);
  if (hint) hint->stopTutorial = true;
  SceneObject* piece = currentTopping->prefab.Instantiate(pizza.get());
  if (auto* image = piece->GetComponent<Image>()) image->sprite = currentTopping->OnPizzaSprite;
  piece->transform().SetPosition(Vector3(x, y, 0));
  Topping placed;
  placed.name = currentTopping->name;
  placed.OnPizzaSprite = currentTopping->OnPizzaSprite;
  // Read after the world position is set, which turns the press point into one relative to the
  // pizza. The redraw uses it as a local position, so the item keeps its place on the pizza
  // wherever the pizza stands.
  placed.posOnPizza = piece->transform().localPosition;
  ApplyToppingSize(piece, currentTopping->OnPizzaSprite);
  manager->pizza.toppings.push_back(std::move(placed));
  SetScale(piece, ToppingScale(currentTopping->name));
  KeepAspect(piece);
  if (hint && TutorialTopping->activeInHierarchy()) hint->counter = 0;
}

void CheeseToppingSceneController::putCheeseOnPizza(float x, float y, float z) {
  (void)z;
  GameMenager_crust* manager = Manager();
  // The same refusals as for a topping. The choice is a plain record here, so an empty name stands
  // for none chosen.
  if (currentCheese.name.empty() || !Shown(cheesesPanel) || !manager ||
      manager->checkIfMaxNumberOfCheese(currentCheese.name) || !currentCheese.prefab || !pizza)
    return;
  PlayClick2();
  auto* hint = On<CheeseTutorial>(TutorialCheeses);
  if (hint) hint->stopTutorial = true;
  SceneObject* piece = currentCheese.prefab.Instantiate(pizza.get());
  if (auto* image = piece->GetComponent<Image>()) image->sprite = currentCheese.OnPizzaSprite;
  piece->transform().SetPosition(Vector3(x, y, 0));
  Cheese placed;
  placed.name = currentCheese.name;
  placed.OnPizzaSprite = currentCheese.OnPizzaSprite;
  placed.posOnPizza = piece->transform().localPosition;
  manager->pizza.cheeses.push_back(std::move(placed));
  KeepAspect(piece);
  SetScale(piece, 1.4f);
  // The first cheese placed puts the hint away altogether, whereas a placed topping only sets its
  // hint's counter back to 0.
  if (hint && TutorialCheeses->activeInHierarchy()) {
    hint->stopTutorial = true;
    TutorialCheeses->SetActive(false);
  }
}

void CheeseToppingSceneController::ChangeToCheesePanel() {
  ShowLockADForCheesesThetAreLocked();
  SetActive(toppingsPanel, false);
  SetActive(cheesesPanel, true);
  // An empty record has an empty name, which putToppingOnPizza refuses just as it refuses no
  // record.
  currentTopping = std::make_shared<Topping>();
  // Under the toppings panel, hidden just above, the pizza would vanish with it. The true argument
  // keeps its place in the world through the change of parent.
  if (pizzaParent && cheesesPanel) pizzaParent->SetParent(cheesesPanel.get(), true);
  initCheeses();
  if (SceneObject* hint = TutorialCheeses.get()) {
    // Last among its siblings, the hint is drawn over them. Its waiting coroutine is started only
    // if the hint is active.
    hint->transform().SetAsLastSibling();
    if (auto* cheeseHint = hint->GetComponent<CheeseTutorial>();
        cheeseHint && hint->activeInHierarchy())
      cheeseHint->StartCoroutine("waitFor7sec");
  }
}

void CheeseToppingSceneController::ShowLockADForCheesesThetAreLocked() {
  if (!cheeses || !cheesesHolder) return;
  for (int i = 0; i < int(cheeses->cheeses.size()); ++i) {
    const std::shared_ptr<Cheese>& cheese = cheeses->cheeses[i];
    // video_unlocked is true while the cheese is still locked behind a video. Open and null
    // entries are passed over but still count, so button i always stands for catalogue entry i.
    if (!cheese || !cheese->video_unlocked) continue;
    // A catalogue longer than the row of buttons: the surplus is not offered.
    if (i >= cheesesHolder->childCount()) break;
    SceneObject* button = cheesesHolder->GetChild(i);
    if (SceneObject* badge = button->GetChild(0)) badge->SetActive(true);
    if (auto* chooser = button->GetComponent<CheeseController>(); chooser && chooser->cheese)
      chooser->cheese->video_unlocked = true;
  }
}

void CheeseToppingSceneController::ChangeToToppingsPanel() {
  SetActive(toppingsPanel, true);
  SetActive(cheesesPanel, false);
  // Drops the chosen cheese, so a later return to the cheese panel needs a new choice before a
  // press places one.
  currentCheese = Cheese{};
  if (pizzaParent && toppingsPanel) pizzaParent->SetParent(toppingsPanel.get(), true);
}

void CheeseToppingSceneController::initCheeses() {
  if (!cheeses) return;
  // Catalogue, table buttons and labels are matched by index, and the shorter of the first two
  // ends the loop. Labels may be fewer: a button without one still gets its cheese and picture. A
  // null cheese leaves the picture and text alone, and its button then chooses nothing.
  for (int i = 0; i < int(cheeses->cheeses.size()) && i < int(cheesesOnTable.size()); ++i) {
    const std::shared_ptr<Cheese>& cheese = cheeses->cheeses[i];
    if (auto* chooser = On<CheeseController>(cheesesOnTable[i])) chooser->cheese = cheese;
    if (auto* image = On<Image>(cheesesOnTable[i]); image && cheese)
      image->sprite = cheese->MenuSprite;
    if (i >= int(cheesesLabelsNames.size()) || !cheesesLabelsNames[i]) continue;
    SceneObject* label = cheesesLabelsNames[i].get();
    label->SetActive(true);
    if (SceneObject* text = label->GetChild(0); text && cheese)
      if (auto* t = text->GetComponent<Text>()) t->text = cheese->name;
  }
}

void CheeseToppingSceneController::initToppingsIfBackFromBakeScene() {
  GameMenager_crust* manager = Manager();
  if (!manager || !pizza || !toppingPrefab) return;
  // Draws one picture from a record, with toppingPrefab for toppings and cheeses alike, because
  // the records made on placing carry no prefab. Existing children are not removed, so a caller
  // must empty the pizza first or the pictures would double.
  auto place = [&](const Vector3& at, const std::shared_ptr<Sprite>& sprite) {
    SceneObject* piece = Instantiate(toppingPrefab.get(), pizza.get());
    piece->SetActive(true);
    piece->transform().localPosition = at;
    if (auto* image = piece->GetComponent<Image>()) image->sprite = sprite;
    return piece;
  };
  for (const Topping& topping : manager->pizza.toppings) {
    SceneObject* piece = place(topping.posOnPizza, topping.OnPizzaSprite);
    SetScale(piece, ToppingScale(topping.name));
    ApplyToppingSize(piece, topping.OnPizzaSprite);
  }
  // Cheeses come after the toppings and so become later children, drawn on top of them.
  for (const Cheese& cheese : manager->pizza.cheeses)
    SetScale(place(cheese.posOnPizza, cheese.OnPizzaSprite), 1.4f);
}

void CheeseToppingSceneController::forward() {
  // Two steps in one button: the first press moves on to the cheese panel, the next one loads the
  // baking scene.
  if (Shown(toppingsPanel)) {
    PlayClick();
    ChangeToCheesePanel();
  } else if (Shown(cheesesPanel)) {
    PlayClick();
    SceneManager::LoadScene("BakeAndSeasonings");
  }
}

void CheeseToppingSceneController::back() {
  if (Shown(toppingsPanel)) {
    PlayClick();
    SceneManager::LoadScene("PaintWithSauce");
    return;
  }
  if (!Shown(cheesesPanel)) return;
  PlayClick();
  if (checkedImage && toppingsPanel && toppingsPanel->transform().parent()) {
    // Choosing a cheese hung the check mark on that cheese's button. It is taken out to the
    // panels' common level and set as first sibling, behind the others.
    checkedImage->SetParent(toppingsPanel->transform().parent()->gameObject(), true);
    checkedImage->transform().SetAsFirstSibling();
  }
  SetActive(toppingsPanel, true);
  SetActive(cheesesPanel, false);
  if (pizza)
    for (int i = pizza->childCount() - 1; i >= 0; --i) Destroy(pizza->GetChild(i));
  // Cleared before the redraw, which would otherwise bring the toppings back as pictures; the
  // recorded cheeses are what it draws here.
  if (GameMenager_crust* manager = Manager()) manager->pizza.toppings.clear();
  initToppingsIfBackFromBakeScene();
  ChangeToToppingsPanel();
}

}  // namespace pizza
