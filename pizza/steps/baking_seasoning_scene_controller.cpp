/*
 * Runs the oven screen, from laying out the saved pizza to seasoning it. Start finds the shape
 * object named after the pizza's shape, fills it with the manager's saved pictures and has
 * initPizza add the loose pieces. The player sets the clock through changeTime, then startTime
 * launches the timeStart coroutine, which calls ApplyBakeStage as ticks pass and ends by showing
 * the forward button. On the second panel, Update turns presses into putSeasoningOnPizza calls.
 * Bake result and seasonings are written to the manager's pizza record, which scenes share, while
 * the clock and dial state belongs to this component and begins afresh with each load.
 */
#include "pizza/steps/baking_seasoning_scene_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "painting/paint_utils.h"
#include "pizza/frame/finger.h"
#include "pizza/frame/game_menager_crust.h"
#include "pizza/frame/scene_helpers.h"
#include "pizza/frame/sound_manager_crust.h"
#include "pizza/frame/topping_size.h"
#include "pizza/frame/transition_overlay.h"
#include "pizza/steps/baking_tutorial.h"
#include "pizza/steps/cheese_tutorial.h"
#include "pizza/steps/seasonings_controller.h"

namespace pizza {

using namespace gb;

// StartCoroutine is given "timeStart" and "BlinkHeater" as strings, so the names registered here
// have to stay in step with those calls.
GB_DEFINE_CLASS(Baking_Seasoning_SceneController) {
  m.Method("ChangeTemperature", &Baking_Seasoning_SceneController::ChangeTemperature);
  m.Method("Heaters", &Baking_Seasoning_SceneController::Heaters);
  m.Method("ChangeHeaters", &Baking_Seasoning_SceneController::ChangeHeaters);
  m.Method("changeTime", &Baking_Seasoning_SceneController::changeTime);
  m.Method("startTime", &Baking_Seasoning_SceneController::startTime);
  m.Method("ChangeToBakePanel", &Baking_Seasoning_SceneController::ChangeToBakePanel);
  m.Method("ChangeToSeasonsPanel", &Baking_Seasoning_SceneController::ChangeToSeasonsPanel);
  m.Method("NextScene", &Baking_Seasoning_SceneController::NextScene);
  m.Method("Back", &Baking_Seasoning_SceneController::Back);
  m.Method("initPizza", &Baking_Seasoning_SceneController::initPizza);
  m.Method("timeStart", &Baking_Seasoning_SceneController::timeStart);
  m.Method("BlinkHeater", &Baking_Seasoning_SceneController::BlinkHeater);
  GB_FIELD(timeStarted);
  GB_FIELD(stopBaking);
  GB_FIELD(SeasoningCanBePuttedOnPizza);
  GB_FIELD(timerSet);
  GB_FIELD(angle);
  GB_FIELD(temperature);
  GB_FIELD(indexOfPoss);
  GB_FIELD(tutorialsEnabled);
  GB_FIELD(timerstartEnabled);
}

namespace {

// Both switches must be 1, so turning the music off also silences the ticking and the bell.
bool ToolSoundsOn() {
  return SoundManager_crust::musicOn == 1 && SoundManager_crust::soundOn == 1;
}

void SetButton(const Ref<SceneObject>& o, bool interactable) {
  if (auto* b = On<Button>(o)) b->interactable = interactable;
}

// Clockwise about the screen axis.
void TurnClockwise(const Ref<SceneObject>& o, float degrees) {
  if (o) o->transform().Rotate(Vector3(0, 0, -degrees));
}

// Shape object > mask image > sauce layer.
SceneObject* SauceLayerOf(SceneObject* shape) {
  // A missing level gives null instead of a failure, and callers test the result before using it.
  SceneObject* maskImage = shape ? shape->GetChild(0) : nullptr;
  return maskImage ? maskImage->GetChild(0) : nullptr;
}

}  // namespace

void Baking_Seasoning_SceneController::Start() {
  GameMenager_crust* manager = Manager();
  // The flag is read here and cleared at the end of Start, so hints belong to the first visit
  // only; later visits switch both hint components off.
  if (manager && !manager->TutorialEnabledOnBakingScene) {
    tutorialsEnabled = false;
    if (auto* hint = On<BakingTutorial>(bakingTutorial)) hint->tuorialInThisSceneEnabled = false;
    if (auto* hint = On<CheeseTutorial>(seassoningTutorial))
      hint->tuorialInThisSceneEnabled = false;
  }
  // This has to come before indexOfScene is overwritten. Arriving from index 5 plays the overlay;
  // coming back from 7, or reloading while the index is already 6, does not.
  if (manager && manager->indexOfScene < kBuildIndex) PlayTransitionOverlay("TransitionHide");
  if (manager) {
    manager->indexOfScene = kBuildIndex;
    // Seasonings placed before a reload are not shown again, so they must not count either.
    manager->pizza.seasoning.clear();
  }
  if (auto* image = On<Image>(pizza); image && manager) image->sprite = manager->sprite;
  eggsForBaking.clear();
  ChangeToBakePanel();
  // This first layout goes onto whatever object `pizza` refers to before a shape is chosen. The
  // call further down repeats it on the sauce layer, so eggsForBaking holds the eggs of both
  // layouts.
  initPizza();
  if (manager) {
    const std::string shapeName = EnumText(manager->pizza.shape);
    const Color doughColor = manager->pizza.dough.color;
    for (const Ref<SceneObject>& shape : shapes) {
      // The shape's enum text must equal the object's name exactly, so renaming a shape object in
      // the scene breaks this match.
      if (!shape || shape->name() != shapeName) continue;
      pizzaParent = shape;
      if (auto* maskImage =
              shape->GetChild(0) ? shape->GetChild(0)->GetComponent<Image>() : nullptr)
        maskImage->sprite = manager->mask;
      // From here on `pizza` means the sauce layer. Toppings and seasonings become its children
      // and therefore travel with the shape when it changes panels.
      pizza = SauceLayerOf(shape.get());
      if (auto* layer = On<RawImage>(pizza)) layer->color = doughColor;
      if (auto* image = shape->GetComponent<Image>()) image->color = doughColor;
      shape->SetActive(true);
    }
    if (auto* layer = On<RawImage>(pizza)) layer->texture = manager->textura;
    if (pizzaParent)
      if (auto* image = pizzaParent->GetComponent<Image>()) image->sprite = manager->ShapeMask;
    initPizza();
  }
  temperature = 50;
  if (manager) manager->TutorialEnabledOnBakingScene = false;
}

// Adds pieces without removing earlier ones, so each further call on the same `pizza` lays out
// another full set. Toppings come first and cheeses after them, which fixes the child order.
// Without a manager, a pizza object or the prefab it does nothing.
void Baking_Seasoning_SceneController::initPizza() {
  GameMenager_crust* manager = Manager();
  if (!manager || !pizza || !toppingPrefab) return;
  for (const Topping& topping : manager->pizza.toppings) {
    SceneObject* piece = Instantiate(toppingPrefab.get(), pizza.get());
    piece->SetActive(true);
    piece->transform().localPosition = topping.posOnPizza;
    if (auto* image = piece->GetComponent<Image>()) image->sprite = topping.OnPizzaSprite;
    if (topping.name == "egg") {
      piece->transform().localScale = Vector3(3, 3, 3);
      // Remembered so that ApplyBakeStage can swap in the baked egg picture later.
      eggsForBaking.push_back(piece);
    } else {
      piece->transform().localScale = Vector3(1.4f, 1.4f, 1.4f);
    }
    // Only toppings get the size rule; cheeses below keep the prefab's own size.
    ApplyToppingSize(piece, topping.OnPizzaSprite);
  }
  for (const Cheese& cheese : manager->pizza.cheeses) {
    SceneObject* piece = Instantiate(toppingPrefab.get(), pizza.get());
    piece->SetActive(true);
    piece->transform().localPosition = cheese.posOnPizza;
    if (auto* image = piece->GetComponent<Image>()) image->sprite = cheese.OnPizzaSprite;
    piece->transform().localScale = Vector3(1.4f, 1.4f, 1.4f);
  }
}

void Baking_Seasoning_SceneController::ChangeTemperature() {
  PlayClick();
  // The dial has five positions, 50 to 250, spaced 60 degrees apart. Four steps turn it 240
  // degrees, and the wrap adds the remaining 120 so that knob and value return to the start
  // together. The bake does not read the temperature.
  if (temperature >= 250) {
    TurnClockwise(temperatureBtn, 120);
    temperature = 50;
  } else {
    TurnClockwise(temperatureBtn, 60);
    temperature += 50;
  }
}

void Baking_Seasoning_SceneController::Heaters() {
  PlayClick();
  const int count = static_cast<int>(posOfHeaters.size());
  indexOfPoss += 1;
  // With an empty marker list the index also falls back to 0, and the range check below then skips
  // the turn.
  if (indexOfPoss >= count) indexOfPoss = 0;
  auto* hint = On<BakingTutorial>(bakingTutorial);
  // While the oven hint plays, the selector still moves but neither blinks nor locks. Otherwise
  // the button stays locked until BlinkHeater unlocks it about two seconds later, which keeps two
  // blinks from overlapping.
  if (!hint || !hint->tutorialPlaying) {
    SetButton(heatersBtn, false);
    StartCoroutine("BlinkHeater");
  }
  if (heatersBtn && indexOfPoss < count && posOfHeaters[static_cast<std::size_t>(indexOfPoss)]) {
    // The knob's up direction points at the chosen marker.
    const Vector3 from = heatersBtn->transform().position();
    const Vector3 to = posOfHeaters[static_cast<std::size_t>(indexOfPoss)]->transform().position();
    // Atan2 measures from the right-hand axis while the knob points up at zero rotation, hence the
    // 90 subtracted: a marker straight to the right gives 0 - 90 = -90, a quarter turn clockwise.
    const float degrees = Mathf::Atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg - 90;
    heatersBtn->transform().SetEulerAngles(Vector3(0, 0, degrees));
  }
}

Sequence Baking_Seasoning_SceneController::BlinkHeater() {
  // The index is taken once, so the same glow is switched throughout, even if indexOfPoss changes
  // during the waits. An index without an image leaves the glow null but still runs to the end,
  // where the button is unlocked.
  const int index = indexOfPoss;
  Image* glow = index >= 0 && index < static_cast<int>(heatersImages.size())
                    ? heatersImages[static_cast<std::size_t>(index)].get()
                    : nullptr;
  Ref<Image> keep = glow;
  co_await WaitForSeconds{0.5f};
  if (keep) keep->SetEnabled(true);
  co_await WaitForSeconds{0.5f};
  // startTime lights the chosen glow for the bake, so this step leaves it on once baking has
  // begun.
  if (keep && !timeStarted) keep->SetEnabled(false);
  co_await WaitForSeconds{0.5f};
  if (keep) keep->SetEnabled(true);
  co_await WaitForSeconds{0.5f};
  if (keep) keep->SetEnabled(false);
  SetButton(heatersBtn, true);
}

void Baking_Seasoning_SceneController::ChangeHeaters() {
  TurnClockwise(heatersBtn, 90);
}

void Baking_Seasoning_SceneController::changeTime() {
  PlayClick();
  timerSet += 1;
  angle -= 30;
  TurnClockwise(timerArrowForChange, 30);
  auto* text = On<Text>(clockText);
  // Both tests pass from step 9 on, so their order matters: the later one overwrites the earlier
  // text. At step 12 the arrow has turned 12 x 30 = 360 degrees, and count, angle and text go back
  // to the no-time state.
  if (timerSet >= 6 && text) text->text = "小火";
  if (timerSet >= 9 && text) text->text = "大火";
  if (timerSet == 12) {
    timerSet = 0;
    angle = 0;
    if (text) text->text = "时间不足";
  }
}

void Baking_Seasoning_SceneController::startTime() {
  // Fewer than six steps would end before the first bake stage, so such a start is ignored without
  // even a click sound. timeStarted is never set back, which limits a visit to one bake.
  if (timeStarted || timerSet < 6) return;
  PlayClick();
  SetActive(lamp, false);
  if (indexOfPoss >= 0 && indexOfPoss < static_cast<int>(heatersImages.size()))
    if (Image* glow = heatersImages[static_cast<std::size_t>(indexOfPoss)].get())
      glow->SetEnabled(true);
  StartCoroutine("timeStart");
  TurnClockwise(startTimeBtn, 15);
}

void Baking_Seasoning_SceneController::ApplyBakeStage(
    const std::vector<std::shared_ptr<Sprite>>& shapeSprites, Color tint) {
  GameMenager_crust* manager = Manager();
  const bool sauced = manager && manager->pizza.putSauceOnPizza;
  // Entries are paired by position, so the sprite lists must follow the order of `shapes`; extra
  // entries on either side are ignored. Every shape is updated, not just the visible one.
  for (std::size_t k = 0; k < shapeSprites.size() && k < shapes.size(); ++k) {
    SceneObject* shape = shapes[k].get();
    if (!shape) continue;
    if (auto* image = shape->GetComponent<Image>()) image->sprite = shapeSprites[k];
    auto* layer = On<RawImage>(Ref<SceneObject>(SauceLayerOf(shape)));
    if (!layer) continue;
    // An unsauced pizza shows the baked crust itself.
    if (!sauced && k < pizza_shapesBaked.size())
      layer->texture = DaubCanvas::PaintUtils::ConvertSpriteToTexture2D(pizza_shapesBaked[k]);
    // A sauced pizza keeps its painted texture and changes only by this tint. An unsauced one
    // takes its crust from pizza_shapesBaked in both stages, so there too the tint tells them
    // apart.
    layer->color = tint;
  }
  for (const Ref<SceneObject>& egg : eggsForBaking)
    if (auto* image = On<Image>(egg)) image->sprite = bakedEggSprite;
}

Sequence Baking_Seasoning_SceneController::timeStart() {
  if (timerSet < 1 || !timerstartEnabled) co_return;
  SetActive(bakingTutorial, false);
  SceneObject* ticking = clockText ? clockText->parent() : nullptr;
  auto* tick = ticking ? ticking->GetComponent<AudioSource>() : nullptr;
  if (tick && ToolSoundsOn()) tick->SetEnabled(true);
  SetButton(Ref<SceneObject>(SceneObject::Find("clock")), false);
  SetButton(temperatureBtn, false);
  // The component itself is disabled here, not just made non-interactable, because a blink still
  // running ends by setting interactable back to true.
  if (auto* button = On<Button>(heatersBtn)) button->SetEnabled(false);
  timeStarted = true;
  timerstartEnabled = false;
  if (slider) slider->SetValue(0);
  int i = 0;
  bool firstStage = false;
  bool secondStage = false;
  // timerSet is read again on each pass, which is why the clock button was locked above. A tick
  // lasts 1.3 s and a stage is tested at its end: tick 6 falls at 7.8 s and tick 9 at 11.7 s, so 8
  // steps stop at 10.4 s with the first stage only.
  while (i < timerSet) {
    co_await WaitForSeconds{0.3f};
    i += 1;
    TurnClockwise(timeArrow, 30);
    co_await WaitForSeconds{1.0f};
    if (i >= 6 && !firstStage) {
      firstStage = true;
      ApplyBakeStage(pizza_shapesBaked, afterBake);
      if (GameMenager_crust* manager = Manager()) manager->pizza.bakedOption = BakedOption::小火;
    }
    if (i >= 9 && !secondStage) {
      secondStage = true;
      ApplyBakeStage(pizza_shapesMoreBaked, MoreBaked);
      if (GameMenager_crust* manager = Manager()) manager->pizza.bakedOption = BakedOption::大火;
    }
  }
  SetActive(lamp, true);
  // Undoes the 15 degree turn made by startTime.
  TurnClockwise(startTimeBtn, -15);
  stopBaking = true;
  SetActive(forwardBtnBakePanel, true);
  if (ToolSoundsOn())
    if (SceneObject* bell = SceneObject::Find("DownSide"))
      if (auto* source = bell->GetComponent<AudioSource>()) source->Play();
  if (tick) tick->SetEnabled(false);
}

void Baking_Seasoning_SceneController::ChangeToBakePanel() {
  SetActive(panelBaking, true);
  SetActive(panelSeasoning, false);
  if (pizzaParent && panelBaking) pizzaParent->SetParent(panelBaking.get(), true);
}

void Baking_Seasoning_SceneController::ChangeToSeasonsPanel() {
  PlayClick();
  SetActive(panelBaking, false);
  SetActive(panelSeasoning, true);
  if (pizzaParent && panelSeasoning) {
    // The same object is moved, not copied, so the baked look and all pieces on it carry over.
    pizzaParent->SetParent(panelSeasoning.get(), true);
    if (SceneObject* point = SceneObject::Find("PointForPizzaSeasonings"))
      pizzaParent->transform().SetPosition(point->transform().position());
  }
  SceneObject* content = SceneObject::Find("SeasoningContent");
  if (content && seassonings) {
    for (int k = 0; k < content->childCount(); ++k) {
      // Button k shows catalogue entry k. Buttons beyond the catalogue are left as the scene made
      // them.
      if (k >= static_cast<int>(seassonings->seasonings.size())) break;
      const std::shared_ptr<Seasoning>& entry =
          seassonings->seasonings[static_cast<std::size_t>(k)];
      SceneObject* button = content->GetChild(k);
      if (!entry || !button) continue;
      if (auto* chooser = button->GetComponent<SeasoningsController>()) chooser->seasoning = entry;
      if (auto* image = button->GetComponent<Image>()) image->sprite = entry->tableSprite;
      // The button's first child is the lock badge, so it must stay at index 0.
      if (SceneObject* badge = button->GetChild(0)) badge->SetActive(entry->video_locked);
      if (k < static_cast<int>(labelsNames.size()) && labelsNames[static_cast<std::size_t>(k)])
        if (SceneObject* label = labelsNames[static_cast<std::size_t>(k)]->GetChild(0))
          if (auto* text = label->GetComponent<Text>()) text->text = entry->name;
    }
  }
  if (seassoningTutorial) {
    seassoningTutorial->transform().SetAsLastSibling();
    if (auto* hint = seassoningTutorial->GetComponent<CheeseTutorial>())
      if (seassoningTutorial->activeInHierarchy()) hint->StartCoroutine("waitFor7sec");
  }
}

void Baking_Seasoning_SceneController::NextScene() {
  SceneManager::LoadScene("checkOrderAndDeliverPizza");
}

void Baking_Seasoning_SceneController::Back() {
  PlayClick();
  // From the oven this returns to the toppings step. From the seasonings it reloads this same
  // scene, where Start empties the seasoning list and the clock is back at zero.
  if (panelBaking && panelBaking->activeSelf())
    SceneManager::LoadScene("CheesesAndToppings");
  else if (panelSeasoning && panelSeasoning->activeSelf())
    SceneManager::LoadScene("BakeAndSeasonings");
}

void Baking_Seasoning_SceneController::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  if (currentSeasoning.name.empty() || !SeasoningCanBePuttedOnPizza) return;
  putSeasoningOnPizza(PointerWorld());
}

void Baking_Seasoning_SceneController::putSeasoningOnPizza(Vector3 pos) {
  GameMenager_crust* manager = Manager();
  auto* hint = On<CheeseTutorial>(seassoningTutorial);
  // The cap is checked per name before anything is created, so a refused tap leaves neither a
  // piece nor a record.
  if (!currentSeasoning.name.empty() && panelSeasoning && panelSeasoning->activeInHierarchy() &&
      manager && !manager->checkIfMaxNumberOfSeasoning(currentSeasoning.name) &&
      currentSeasoning.prefab && pizza) {
    PlayClick();
    if (hint) hint->stopTutorial = true;
    SceneObject* piece = currentSeasoning.prefab.Instantiate(pizza.get());
    if (auto* image = piece->GetComponent<Image>()) image->sprite = currentSeasoning.OnPizzaSprite;
    piece->transform().SetPosition(Vector3(pos.x, pos.y, 0));
    Seasoning placed;
    placed.name = currentSeasoning.name;
    placed.OnPizzaSprite = currentSeasoning.OnPizzaSprite;
    // Read after SetPosition, so the record holds the place relative to the sauce layer and not
    // the world point that was tapped.
    placed.posOnPizza = piece->transform().localPosition;
    manager->pizza.seasoning.push_back(std::move(placed));
  }
  // Reached for refused taps too: any attempt ends the hint.
  if (hint) hint->stopTutorial = true;
}

}  // namespace pizza
