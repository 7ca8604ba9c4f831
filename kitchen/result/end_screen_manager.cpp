/*
 * Shows the result of a cooking run and pays for it. Start takes the failed or the finished branch
 * from `failed`; both list the phases recorded by QualityManager, and the finished one also works
 * out percent, stars and reward and starts the filling bar. The reward is paid by TakeReward or,
 * after a video, by PayDoubled, and the shared `rewardPaid` flag lets only one of them pay. The
 * two methods for returning to the restaurant queue a step that runs on the hub's controller once
 * the next scene has loaded.
 */
#include "kitchen/result/end_screen_manager.h"

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "kitchen/data/game_balance.h"
#include "kitchen/data/global_variables.h"
#include "kitchen/frame/kitchen_services.h"
#include "kitchen/frame/menu_manager.h"
#include "kitchen/frame/timer.h"
#include "kitchen/mini_games/quality_manager.h"
#include "kitchen/restaurant/groceries_and_restaurant_manager.h"
#include "kitchen/result/star_fly_to_point.h"

namespace kitchen {

using namespace gb;
namespace {

const char kBar[] = "DishFinished/Score/ProgressBarHolder/ProgressBar";

void SetText(SceneObject* o, const std::string& text) {
  if (o)
    if (Text* t = o->GetComponent<Text>()) t->SetText(text);
}

// Runs `step` on the hub's controller once, at the next completed scene load.
void OnNextLoad(std::function<void(GroceriesAndRestaurantManager&)> step) {
  // The handler must remove itself, but its id is known only after Add returns, so the id lives in
  // shared storage that the handler reads when it runs.
  auto id = std::make_shared<Event<SceneInfo>::Id>(0);
  *id = SceneManager::sceneLoaded().Add([id, step](SceneInfo) {
    // Removed before anything else, so the step is used up even when the loaded scene has no hub.
    SceneManager::sceneLoaded().Remove(*id);
    SceneObject* o = SceneObject::Find("GroceriesAndRestaurantManager");
    auto* hub = o ? o->GetComponent<GroceriesAndRestaurantManager>() : nullptr;
    if (!hub) {
      Debug::Log("No GroceriesAndRestaurantManager in the scene loaded");
      return;
    }
    step(*hub);
  });
}

}  // namespace

GB_DEFINE_CLASS(EndScreenManager) {
  m.Method("LoadDishMenuWhenReturnedToRestaurantScene",
           &EndScreenManager::LoadDishMenuWhenReturnedToRestaurantScene);
  m.Method("LoadMenuPickerWhenreturnedToRestaurantScene",
           &EndScreenManager::LoadMenuPickerWhenreturnedToRestaurantScene);
  m.Method("TakeReward", &EndScreenManager::TakeReward);
  m.Method("DoubleReward", &EndScreenManager::DoubleReward);
  GB_FIELD(failed);
  GB_FIELD(reward);
  GB_FIELD(rewardPaid);
}

Dish* EndScreenManager::dish() const {
  return GlobalVariables::dishInCreation;
}

SceneObject* EndScreenManager::Find(const std::string& path) const {
  return canvas ? canvas->FindChild(path) : nullptr;
}

void EndScreenManager::LoadDishMenuWhenReturnedToRestaurantScene() {
  OnNextLoad([](GroceriesAndRestaurantManager& hub) {
    // The dish is read when the scene has loaded, not when this step was queued.
    hub.OpenDishInformationScreen(GlobalVariables::dishInCreation);
  });
}

void EndScreenManager::LoadMenuPickerWhenreturnedToRestaurantScene() {
  OnNextLoad(
      [](GroceriesAndRestaurantManager& hub) { hub.OpenChooseMenuScreenFocusLastUnlocked(); });
}

void EndScreenManager::Start() {
  // Must come first: Find looks below `canvas` and returns null while it is unset, which would
  // silently skip the steps that follow.
  canvas = Ref<SceneObject>(SceneObject::Find("Canvas"));
  PlaceStars();
  if (SceneObject* bar = Find(kBar))
    if (Image* fill = bar->GetComponent<Image>()) fill->fillAmount = 0;
  SceneObject* failedPanel = Find("DishFailed");
  if (failed) {
    if (failedPanel) failedPanel->SetActive(true);
    ShowFailed();
  } else {
    if (failedPanel) failedPanel->SetActive(false);
    ShowFinished();
    PlaceStars();
  }
  CallShowAds();
}

// Puts each star marker on the bar at 6.67 units per percent of its goal, so a goal of 60 stands
// at x = 400.2. The markers are also kept in star1 to star3 for FillBar; without a dish they are
// kept but not moved.
void EndScreenManager::PlaceStars() {
  const char* names[] = {"1Star", "2Star", "3Star"};
  Ref<SceneObject>* fields[] = {&star1, &star2, &star3};
  Dish* d = dish();
  int goals[] = {d ? d->goals.goal1Star : 0, d ? d->goals.goal2Star : 0,
                 d ? d->goals.goal3Star : 0};
  for (int i = 0; i < 3; ++i) {
    SceneObject* marker = Find(std::string(kBar) + "/" + names[i]);
    *fields[i] = Ref<SceneObject>(marker);
    if (!marker || !d) continue;
    if (auto* r = marker->GetComponent<RectTransform>()) {
      Vector3 p = r->anchoredPosition3D();
      r->SetAnchoredPosition3D({static_cast<float>(goals[i]) * 6.67f, p.y, p.z});
    }
  }
}

void EndScreenManager::ListRows(const std::string& list, const std::string& title) {
  QualityManager::NormalizeQualities();
  SceneObject* content = Find(list);
  if (content && content->childCount() > 0) {
    // The first child serves as the pattern for the rows. It is removed after the copies are made,
    // so a run without records leaves none of it behind.
    SceneObject* templateRow = content->GetChild(0);
    for (const QualityOfPhase& record : QualityManager::qualities.get()) {
      SceneObject* row = Instantiate(templateRow, content, false);
      row->SetName(record.phaseName);
      SetText(row->FindChild("NameOfPhase"), record.phaseName);
      if (SceneObject* holder = row->FindChild("QualityTextHolder"))
        if (SceneObject* label = holder->GetChild(static_cast<int>(record.quality) - 1))
          label->SetActive(true);
    }
    Destroy(templateRow);
  }
  if (Dish* d = dish()) SetText(Find(title), d->name);
}

void EndScreenManager::ShowFailed() {
  if (SceneObject* ok = Find("TopUI/ButtonOK")) ok->SetActive(true);
  ListRows("DishFailed/DishHolder/Scroll View/Viewport/Content",
           "DishFailed/DishHolder/TitleHolder/Title");
}

void EndScreenManager::ShowFinished() {
  if (SceneObject* ok = Find("TopUI/ButtonOK")) ok->SetActive(false);
  // Read before ListRows, which normalizes the records.
  float finalQuality = QualityManager::FinalQuality();
  ListRows("DishFinished/DishHolder/Scroll View/Viewport/Content",
           "DishFinished/DishHolder/TitleHolder/Title");
  Dish* d = dish();
  if (d)
    if (SceneObject* icon = Find("DishFinished/DishHolder/DishIconHolder/Icon"))
      if (Image* image = icon->GetComponent<Image>()) image->sprite = d->sprite;
  int percent = PercentOf(finalQuality);
  SetText(Find("DishFinished/Score/PercentText"), std::to_string(percent) + "%");
  int reached = 0;
  if (d) {
    reached = StarsFor(percent, d->goals);
    // With no star reached the reward is the dish's cost. Without a dish `reward` keeps its
    // earlier value.
    reward = reached == 3   ? d->earnings3Star
             : reached == 2 ? d->earnings2Star
             : reached == 1 ? d->earnings1Star
                            : d->Cost();
  }
  SetText(Find("DishFinished/Reward/CoinsText"), std::to_string(reward));
  if (d) {
    int best = d->Stars();
    if (best < reached) {
      // Only the improvement is added to the star total: a best of 1 and a result of 3 add 2. An
      // equal or worse result changes nothing.
      if (auto* instance = GameBalance::Instance->get()) instance->AddStars(reached - best);
      d->SetStars(reached);
    }
  }
  Ref<EndScreenManager> self(this);
  if (SceneObject* o = Find("DishFinished/Reward/DoubleRewardButton"))
    if (Button* b = o->GetComponent<Button>())
      b->onClick.AddListener([self] {
        if (self) self->DoubleReward();
      });
  if (SceneObject* o = Find("DishFinished/Reward/TakeRewardButton"))
    if (Button* b = o->GetComponent<Button>())
      b->onClick.AddListener([self] {
        if (self) self->TakeReward();
      });
  StartCoroutine(FillBar(finalQuality));
}

// Fills the bar from 0 to the final quality in steps of a hundredth, 0.03 s apart, about 3 s in
// all after the opening wait. A star pops when the fill passes its goal: with a final quality of
// 0.8 and a goal of 60, that is once `a` exceeds 0.75.
Sequence EndScreenManager::FillBar(float finalQuality) {
  co_await WaitForSeconds{2.5f};
  float a = 0;
  co_await WaitForSeconds{0.03f};
  Dish* d = dish();
  float goals[] = {d ? static_cast<float>(d->goals.goal1Star) : 0,
                   d ? static_cast<float>(d->goals.goal2Star) : 0,
                   d ? static_cast<float>(d->goals.goal3Star) : 0};
  SceneObject* barObject = Find(kBar);
  Ref<Image> bar(barObject ? barObject->GetComponent<Image>() : nullptr);
  while (true) {
    a += 0.01f;
    Ref<SceneObject>* markers[] = {&star1, &star2, &star3};
    for (int n = 0; n < 3; ++n) {
      SceneObject* marker = markers[n]->get();
      if (!marker || !(finalQuality * a > goals[n] / 100.0f)) continue;
      if (SceneObject* popped = marker->GetChild(0)) popped->SetActive(true);
      if (auto* fly = marker->GetComponent<StarFlyToPoint>()) fly->Fly();
    }
    if (bar) bar->fillAmount = finalQuality * a;
    // Tested after the fill is written, so the last value written has `a` at 1 or just above it.
    if (!(a < 1)) break;
    co_await WaitForSeconds{0.03f};
  }
}

void EndScreenManager::SetRewardButtonsOff() {
  for (const char* path :
       {"DishFinished/Reward/DoubleRewardButton", "DishFinished/Reward/TakeRewardButton"})
    if (SceneObject* o = Find(path))
      if (Button* b = o->GetComponent<Button>()) b->interactable = false;
}

void EndScreenManager::TakeReward() {
  if (rewardPaid) return;
  // Set before paying, so a second tap or a video that ends later finds the reward already paid.
  rewardPaid = true;
  if (auto* instance = GameBalance::Instance->get()) instance->Add(reward);
  SetRewardButtonsOff();
}

// Pays nothing itself: it makes PayDoubled the video reward listener and then asks for the video.
// The listener goes in first, so it is in place when the video ends.
void EndScreenManager::DoubleReward() {
  Ref<EndScreenManager> self(this);
  ReplaceVideoRewardListeners([self] {
    if (self) self->PayDoubled();
  });
  CallVideo(12);
}

void EndScreenManager::PayDoubled() {
  // A doubled reward pays in place of the reward, once.
  if (rewardPaid) return;
  rewardPaid = true;
  if (auto* instance = GameBalance::Instance->get()) instance->Add(SaturatingAdd(reward, reward));
  SetRewardButtonsOff();
  if (SceneObject* back = Find("TopUI/BackButton")) back->SetActive(false);
  Ref<EndScreenManager> self(this);
  // The component, its canvas or the menu manager may be gone by the time these callbacks run, so
  // each holds a Ref and tests it. The hub is loaded from the message's own callback, not when the
  // half second is over.
  Timer::Schedule(this, 0.5f, [self] {
    if (!self || !self->canvas) return;
    auto* menus = self->canvas->GetComponent<MenuManager>();
    if (!menus) return;
    Ref<MenuManager> m(menus);
    menus->ShowPopUpMessage("双倍奖励", "  恭喜获得 \n 双倍奖励", [m] {
      if (m) m->LoadSceneWithComingTransitionAndInterstitial("GroceriesAndRestaurant");
    });
  });
}

}  // namespace kitchen
